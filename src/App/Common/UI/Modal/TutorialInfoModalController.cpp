/*
 * Shows tutorial pages in the shared dialog frame: a portrait, a balloon of text and a spoken
 * line. Init loads the packages and registers the common voices; a set-up then begins the frame,
 * fills the content, adds buttons and ends in Open, which shows the frame and plays the voice.
 * Close and ForAwardClose both unload the packages, so a further page needs Init again. The voice
 * fields written by SetUpPage are what CallVoice and OnVoicePlayEnd read later.
 */
#include "App/Common/UI/Modal/TutorialInfoModalController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Vestra/Sounds/MiddlewareCueInfo.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Common::UI
{

namespace
{

using namespace ResourceDataRequest;
using Vestra::Sounds::MiddlewareSoundSubSystem;
using Vestra::Sounds::SoundChannelKind;

// Init registers the common voices under this name, cue names are built from it and Close removes
// it, so all three must use the same one.
constexpr char CommonVoiceSheet[] = "VOICE_COMMON";
constexpr char TutorialGoToNext[] = "TUTORIAL_GO_TO_NEXT";

// Init loads this list and CloseFrame unloads it; sharing it keeps the two in balance.
PackageDataManager::Packages UsePackageList()
{
    return {Package::VoiceCommon, Package::TextureChara, Package::VoiceMypage};
}

Node ContentLayout(TutorialInfoModalContent& c)
{
    const Node portrait = Theme::Thumbnail(190).Into(c.thumbnail);
    const Node text = Theme::Paragraph({}, {.align = TextAnchor::MiddleLeft}).MinHeight(150).Into(c.mainText);
    return Theme::DialogContent(portrait, Theme::Panel(PanelKind::Balloon, text));
}

}

Node TutorialInfoModalController::Make()
{
    return Build<TutorialInfoModalController>(
        [](TutorialInfoModalController& c) { return Node().Template(c.modalContent, Build(ContentLayout)); });
}

void TutorialInfoModalController::OnStart()
{
    commonUIManager->InputNG();
}

Routine TutorialInfoModalController::Init(Action onComplete)
{
    // Every caller opens a page once its pictures are in; a tap on the screen meanwhile would leave the page to open
    // over whatever that tap led to, or a flow without its next step. The page's frame gives input back as it stands.
    commonUIManager->InputNG();
    co_await packageDataManager->LoadPackageCoroutine(UsePackageList(), {.isAutoUnload = true});
    // The voices come from a loaded package, so registering them and calling onComplete wait until
    // the manager reports that it is done.
    co_await Until([this] { return packageDataManager->IsCompleted(); });
    packageDataManager->AddVoicesToCueSheet<PackageVoiceCommon>(CommonVoiceSheet);
    Invoke(onComplete);
}

void TutorialInfoModalController::SetUpToShow(const TutorialPage& page, Action buttonAction,
                                              const std::string& buttonText)
{
    // The frame gives the back key the button of a page that has no other way out.
    frame->SetupBegin(ButtonLayout::OneP1, page.title);
    SetUpPage(page, CommonVoiceSheet, Portrait::Tutorial);
    SetUpCenterButton(buttonText, Bind(this, &TutorialInfoModalController::Close, std::move(buttonAction)));
    Open();
}

void TutorialInfoModalController::SetUpToShowCloseButton(const TutorialPage& page, const std::string& voiceSheet,
                                                         Action buttonAction, const std::string& buttonText)
{
    // Wraps an action so that it is handed to the closing dialog. The close button gets an empty
    // one: it closes the same way but does not run buttonAction.
    const auto close = [this](Action action) {
        return Bind(this, &TutorialInfoModalController::ForAwardClose, action);
    };
    frame->SetupBegin(ButtonLayout::OneP1, page.title, {.showCloseButton = true, .closeAction = close({})});
    // Must come before Open, which plays a cue from this sheet at once.
    packageDataManager->AddVoicesToCueSheet<PackageVoiceMypage>(voiceSheet);
    SetUpPage(page, voiceSheet, Portrait::Common);
    SetUpCenterButton(buttonText, close(std::move(buttonAction)));
    Open();
}

void TutorialInfoModalController::SetUpToShowTwoButton(const TutorialPage& page, Action buttonPositiveAction,
                                                       const std::string& buttonPositiveText,
                                                       Action buttonNegativeAction,
                                                       const std::string& buttonNegativeText)
{
    const auto close = [this](Action action) { return Bind(this, &TutorialInfoModalController::Close, action); };
    frame->SetupBegin(ButtonLayout::TwoN1P1, page.title);
    SetUpPage(page, CommonVoiceSheet, Portrait::Tutorial);
    frame->SetupPositiveButton(ButtonPos::Right, buttonPositiveText, close(std::move(buttonPositiveAction)));
    // The frame gives the back key the left button.
    frame->SetupNegativeButton(ButtonPos::Left, buttonNegativeText, close(std::move(buttonNegativeAction)));
    Open();
}

void TutorialInfoModalController::SetUpPage(const TutorialPage& page, std::string_view voiceSheet, Portrait portrait)
{
    // Two forms of the same voice: the bare code is compared with the tag of a finished voice, the
    // combined name is what Play takes.
    voiceTagName = page.voiceCd;
    voiceSheetAndCue = Vestra::Sounds::MiddlewareCueInfo::CreateCueInfoName(voiceSheet, page.voiceCd);

    const auto view = frame->SetupViewContent(ModalSize::Middle, modalContent);
    view->mainText->SetText(page.text);
    // By kind, which also finds it while another package loads.
    if (const auto pictures = packageDataManager->FindPackage(Package::TextureChara).As<PackageTextureChara>())
    {
        // Without the package the page still opens with its text and voice; only the portrait is
        // not loaded.
        StartRoutine(portrait == Portrait::Common ? pictures->LoadCommonThumbnail(view->thumbnail, page.charaCd)
                                                  : pictures->LoadTutorialThumbnail(view->thumbnail, page.charaCd));
    }
}

void TutorialInfoModalController::SetUpCenterButton(const std::string& text, Action onClick)
{
    frame->SetupPositiveButton(ButtonPos::Center, text.empty() ? languageManager->LocalizeText(TutorialGoToNext) : text,
                               std::move(onClick));
}

void TutorialInfoModalController::Open()
{
    frame->Show();
    CallVoice();
}

// Stops the voice still playing, drops the old listeners and subscribes before Play, so that the
// end of the new voice cannot be missed. Clear removes all listeners of the sound system's
// delegate, not only this dialog's. A second call replays the page's voice, as the cue name is
// kept.
void TutorialInfoModalController::CallVoice()
{
    MiddlewareSoundSubSystem& sound = middlewareManager->Sound();
    sound.Stop(SoundChannelKind::Voice);
    sound.completionDelegate.Clear();
    voiceEnd = sound.completionDelegate.Add(Bind(this, &TutorialInfoModalController::OnVoicePlayEnd));
    sound.Play(SoundChannelKind::Voice, voiceSheetAndCue);
}

// The end of a voice with another tag leaves the subscription in place; only the page's own voice
// gives it up.
void TutorialInfoModalController::OnVoicePlayEnd(const std::string& tag)
{
    if (tag == voiceTagName)
        voiceEnd.Dispose();
}

// The action travels with the frame, while the packages and the cue sheet are given up as soon as
// the frame's Close returns.
void TutorialInfoModalController::Close(Action action)
{
    CloseFrame(std::move(action));
    if (middlewareManager)
        middlewareManager->Sound().RemoveCueSheet(CommonVoiceSheet);
}

void TutorialInfoModalController::ForAwardClose(Action action)
{
    CloseFrame(std::move(action));
    // This also takes out the sheet that SetUpToShowCloseButton filled, whose name is not kept on
    // its own.
    if (middlewareManager)
        middlewareManager->Sound().RemoveAllCueSheet();
}

void TutorialInfoModalController::CloseFrame(Action action)
{
    frame->Close(std::move(action));
    if (packageDataManager)
        packageDataManager->UnloadPackage(UsePackageList(), true);
}

}
