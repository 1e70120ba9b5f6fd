/*
 * Runs a two-button dialog that asks for an app review while a voice line plays. Init has to
 * complete first, as it loads the packages and adds the voices to the cue sheet that CallVoice
 * plays from. SetUpToShowTwoButton then fills and shows the frame and starts the voice. Close
 * closes the frame and, if asked, takes back what Init loaded.
 */
#include "App/CommonUI/Prompts/StoreReviewModalController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Vestra/Sounds/MiddlewareCueInfo.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::CommonUI::Prompts
{

using namespace Common::ResourceDataRequest;
using namespace Vestra::Sounds;

namespace
{

constexpr char VoiceSheet[] = "VOICE_COMMON";
// Init and Close share this list, so that what is unloaded matches what was loaded.
const std::vector UsePackageList{Package::VoiceCommon, Package::TextureChara};

namespace LocalizeKey
{
constexpr char StoreReviewModalTitle[] = "STORE_REVIEW_MODAL_TITLE";
constexpr char StoreReviewModalMessage[] = "STORE_REVIEW_MODAL_MESSAGE";
constexpr char StoreReviewModalPositive[] = "STORE_REVIEW_MODAL_POSITIVE";
constexpr char StoreReviewModalNegative[] = "STORE_REVIEW_MODAL_NEGATIVE";
}

}

void StoreReviewModalController::OnStart()
{
    ui->InputNG();
}

Routine StoreReviewModalController::Init(Action onComplete)
{
    co_await packages->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});
    co_await Until([this] { return packages->IsCompleted(); });
    packages->AddVoicesToCueSheet<PackageVoiceCommon>(VoiceSheet);
    Invoke(onComplete);
}

void StoreReviewModalController::SetUpToShowTwoButton(const std::string& charaCd, const std::string& voiceCd,
                                                      Action buttonPositiveAction, Action buttonNegativeAction)
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::StoreReviewModalTitle));
    // Stored before CallVoice runs, which builds the cue from it; OnVoicePlayEnd compares against
    // it later.
    voiceTagName = voiceCd;

    const auto content = frame->SetupViewContent(ModalSize::Middle, modalContent);
    // Without the package the dialog still opens, only with no picture loaded. The load runs as
    // its own routine, so showing the dialog does not wait for it.
    if (const auto pictures = packages->FindPackage<PackageTextureChara>())
        StartRoutine(pictures->LoadTutorialThumbnail(content->thumbnail, charaCd));
    content->mainText->SetText(language->LocalizeText(LocalizeKey::StoreReviewModalMessage));

    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(LocalizeKey::StoreReviewModalPositive),
                               std::move(buttonPositiveAction));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::StoreReviewModalNegative),
                               std::move(buttonNegativeAction));
    frame->Show();
    CallVoice();
}

void StoreReviewModalController::CallVoice()
{
    auto& sound = MiddlewareManager::Instance().Sound();
    sound.Stop(SoundChannelKind::Voice);
    // Removes every handler on the shared sound object, so a repeated call does not stack them.
    // The new one is added before Play, so that the end of the cue cannot be missed.
    sound.completionDelegate.Clear();
    voiceEnd = sound.completionDelegate.Add(Bind(this, &StoreReviewModalController::OnVoicePlayEnd));
    sound.Play(SoundChannelKind::Voice, MiddlewareCueInfo::CreateCueInfoName(VoiceSheet, voiceTagName));
}

void StoreReviewModalController::OnVoicePlayEnd(const std::string& tag)
{
    // The end of another cue leaves the subscription in place.
    if (tag == voiceTagName)
        voiceEnd.Dispose();
}

void StoreReviewModalController::Close(Action action, bool isUnloadPackage)
{
    frame->Close(std::move(action));
    if (!isUnloadPackage)
        return;
    packages->UnloadPackage(UsePackageList, true);
    packages->RemoveVoiceToCueSheet<PackageVoiceCommon>(VoiceSheet);
}

}
