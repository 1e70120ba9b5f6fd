/*
 * Runs a mission scene from entry to exit: it requests the current mission, fills the shared
 * context, loads packages, stacks the views for that kind of mission and fades in. The first-time
 * explanation then runs as a chain of routines and modal callbacks, which can end in OnTutorialEnd
 * on the views. showStartScreen and isTutorial choose the links of that chain, so both must be set
 * before StartTutorial is called. When no mission is found, or there would be nothing to show, the
 * scene goes on to the story list.
 */
#include "App/MissionScene/MissionSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Prompts/FirstUseBonusModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/MissionScene/AvatarMissionController.h"
#include "App/MissionScene/CurrentMission.h"
#include "App/MissionScene/MissionStartController.h"
#include "App/MissionScene/ParameterMissionController.h"
#include "App/Navigation/Story.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::MissionScene
{

namespace
{

using Self = MissionSceneController;
using Common::ResourceDataRequest::PackageVoiceAvatar;
using Common::ResourceDataRequest::PackageVoiceBase;
using Common::ResourceDataRequest::PackageVoiceStory;
using Vestra::Missions::MissionGroupCd;

// AddVoiceCueSheet looks up the voice packages and ShowTutorialPoint the item textures, so those
// steps depend on this list.
const std::vector<Package> PackageList{Package::TextureItem, Package::TextureMission, Package::TextureChara,
                                       Package::VoiceAvatar, Package::VoiceStory};

/// The words and voice of one kind's first-time explanation.
struct Tutorial
{
    // This key, announce and message are localized before use; the remaining fields are passed on
    // as they stand.
    const char* title;
    const char* announce;
    const char* message;
    const char* charaCd;
    const char* voiceCd;
    // Used with helpTitle by OnClickHelpButton, for the header's help button as well as for the
    // explanation.
    const char* helpUrl;
    const char* helpTitle;
};

using Key = MissionSceneController::LocalizeKey;

// The values are matched to the fields of Tutorial by position. All of them are plain strings, so
// a swapped pair would still compile.
constexpr Tutorial ParameterTutorial{Key::ParameterTutorialModalTitle,
                                     Key::ParameterTutorialModalAnnounce,
                                     Key::ParameterTutorialModalMessage,
                                     MissionSceneController::ParameterTutorialCharaCd,
                                     MissionSceneController::ParameterTutorialVoiceCd,
                                     UrlConst::Name::TutorialStoryMissionParameterUrl,
                                     Key::ParameterHelpModalTitle};
constexpr Tutorial AvatarTutorial{Key::AvatarTutorialModalTitle,
                                  Key::AvatarTutorialModalAnnounce,
                                  Key::AvatarTutorialModalMessage,
                                  MissionSceneController::AvatarTutorialCharaCd,
                                  MissionSceneController::AvatarTutorialVoiceCd,
                                  UrlConst::Name::TutorialStoryMissionAvatarUrl,
                                  Key::AvatarHelpModalTitle};

}

// Only an entry that bears this scene's name is dropped, so another scene's entry stays in the
// history.
void MissionSceneController::LeaveForTheStoryList()
{
    // This scene shows nothing in this case, so going back from the story list must not come here again only to be
    // sent on to the story list once more: the history skips it.
    if (const auto current = sceneManager->GetCurrentSceneHistory();
        current && current->sceneName == SceneConst::Name::MissionScene)
        sceneManager->DeleteLastSceneHistory();
    Navigation::Story::ChangeScene();
}

Routine MissionSceneController::Initialize()
{
    sceneParam = sceneManager->GetArgument<SceneParam>();
    co_await sceneManager->UnloadScenes();

    ui->HideHeaderFooter();
    currentMission = Owner()->AddComponent<CurrentMission>();
    co_await currentMission->Request();
    if (!currentMission->IsSucceeded || !currentMission->Mission)
        co_return LeaveForTheStoryList();

    FillContext();
    co_await packages->LoadPackageCoroutine(PackageList, {.isAutoUnload = true});
    // Recorded after the load, so a visit that left for the story list before it gives OnDestroyed
    // an empty list to unload.
    packageList = PackageList;

    // Has to follow FillContext: without a context TutorialType falls back to the parameter
    // mission and the wrong explanation would be checked.
    co_await CheckTutorial();
    BuildViews();
    // The start screen is a view of its own, so a visit that asks for it goes on even when the
    // mission's kind has no view.
    if (controllerList.empty() && !(sceneParam && sceneParam->isStartScreen))
    {
        // A mission of another kind has nothing to show here; the story list tells of it.
        Log::Warning("Mission {} of group {} has no view", context->Mission.mission_cd,
                     static_cast<int>(context->MissionGroupCd));
        co_return LeaveForTheStoryList();
    }
    co_await Until([this] { return std::ranges::all_of(controllerList, [](const auto& v) { return v->IsReady(); }); });

    // Kept in a member because the parameter's flag is cleared below, while the help page and the
    // appeal still branch on it later.
    showStartScreen = sceneParam && sceneParam->isStartScreen;
    if (showStartScreen)
    {
        const auto start = Instantiate(startScreenTemplate, missionPanelParent);
        start->SetStartCloseCallback(Bind(this, &Self::CloseStartScreen));
        // Added after the mission's view, which puts it on top of the stack.
        AddView(start, missionPanelParent);
        // Coming back through the history must not show it again.
        sceneParam->isStartScreen = false;
        if (IsParameterMission())
            Vestra::User::UserConfig::SetParameterMissionCanClearCheck(context->CharaCode, context->Mission.mission_cd);
        co_await EndOfFrame();
    }
    else
        StartTutorial();

    // The view added last is the topmost. A mission view under the start screen gives index 1; a
    // mission view alone gives 0.
    currentControllerIndex = static_cast<int>(controllerList.size()) - 1;
    if (currentControllerIndex >= 0)
        controllerList[currentControllerIndex]->OnBecomeVisible();
    co_await ui->FadeInAndWait();
    // With a start screen the music waits for CloseStartScreen, and StartTutorial turns input on
    // if no explanation is due.
    if (!showStartScreen)
    {
        PlayBgm();
        ui->InputOK();
    }
}

// Copies the request's answer into a separate component, so views can update points and status
// there without changing what CurrentMission holds.
void MissionSceneController::FillContext()
{
    context = Owner()->AddComponent<MissionSceneContext>();
    const CurrentMission& found = *currentMission;
    MissionSceneContext& c = *context;
    c.Mission = *found.Mission;
    c.MissionGroupCd = found.Mission->type;
    c.CharaCode = found.CharaCode;
    c.ChapterCode = found.ChapterCode;
    c.TicketCode = found.TicketCode;
    c.Route = found.Route;
    c.LovePointA = found.LovePointA;
    c.LovePointB = found.LovePointB;
    c.MiniGamePoint = found.MiniGamePoint;
    c.MissionMiniGamePointBase = found.MissionMiniGamePointBase;
    c.StaminaPoint = found.StaminaPoint;
    c.TicketNo = found.TicketOrderNo;
    c.ShopItemMst = found.ShopItemMst;
    c.ItemMst = found.ItemMst;
    // An unknown code ends like an empty one, in a default Voice, so views get a value and need no
    // null check.
    const auto voiceOf = [&](const std::string& voiceCd) {
        // A mission without a line has none to look up.
        const auto* voice = voiceCd.empty() ? nullptr : found.VoiceMst.GetByVoiceCd(voiceCd);
        return voice ? *voice : Api::VoiceMst::Voice();
    };
    // These checks read the group code set above, so that assignment must come first. An avatar
    // mission gets only the success voice.
    if (IsParameterMission() || IsAvatarMission())
        c.SuccessVoice = voiceOf(c.Mission.success_voice_cd);
    if (IsParameterMission())
        c.FailureVoice = voiceOf(c.Mission.failure_voice_cd);
    c.EventStatus = found.EventStatusResponse;
    c.UserStatus = found.UserStatus;
    c.Timestamp = found.Timestamp;
}

// Adds at most one view. Another kind of mission leaves the list and the title empty but still
// gets the header and footer; Initialize then decides whether to leave.
void MissionSceneController::BuildViews()
{
    std::string title;
    if (IsParameterMission())
    {
        AddView(Instantiate(parameterMissionTemplate, missionPanelParent), missionPanelParent);
        title = language->LocalizeText(LocalizeKey::ParameterTitle);
        AddVoiceCueSheet(Package::VoiceStory);
    }
    else if (IsAvatarMission())
    {
        // It covers the whole scene, not only the panel area.
        AddView(Instantiate(avatarMissionTemplate, Owner()), missionPanelParent);
        title = language->LocalizeText(LocalizeKey::AvatarTitle);
        AddVoiceCueSheet(Package::VoiceAvatar);
    }
    SetupHeaderFooter(title);
}

// Wires the view before it joins the list, because OnBecomeVisible and OnTutorialEnd reach views
// through the list and may need the context. The order of calls is the order of the stack. The
// parent is only handed to the view; it does not move the view there.
Ref<MissionController> MissionSceneController::AddView(Ref<MissionController> view, Ref<SceneObject> parent)
{
    view->Owner()->SetActive(true);
    view->SetController(this);
    view->SetContext(context);
    view->SetPanelParent(std::move(parent));
    view->SetCloseCallback(Bind(this, &Self::OnControllerClose));
    controllerList.push_back(view);
    return view;
}

// The sheet name comes through the shared base class, but the manager needs the concrete package
// type as a template argument, so it is chosen here. Without a matching voice package nothing is
// added.
void MissionSceneController::AddVoiceCueSheet(Package voicePackage) const
{
    const auto voices = packages->FindPackage(voicePackage).As<PackageVoiceBase>();
    if (!voices)
        return;
    if (voicePackage == Package::VoiceAvatar)
        packages->AddVoicesToCueSheet<PackageVoiceAvatar>(voices->GetSheetName());
    else
        packages->AddVoicesToCueSheet<PackageVoiceStory>(voices->GetSheetName());
}

void MissionSceneController::SetupHeaderFooter(const std::string& title)
{
    // Passing false lets a parameter mission's help page close without announcing the end of a
    // tutorial.
    header->SetUpHeaderUI(title, {.helpCb = Guard(this, [this] { OnClickHelpButton(false); })});
    footer->SetUp(Common::Chrome::FooterController::SelectType::None);
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false});
}

void MissionSceneController::OnDestroyed()
{
    packages->UnloadPackage(packageList, /*isQueue=*/true);
    sound->RemoveAllCueSheet();
}

// Both kind checks are false until FillContext has made the context, so callers need no null check
// of their own.
bool MissionSceneController::IsParameterMission() const
{
    return context && context->MissionGroupCd == MissionGroupCd::Parameter;
}

bool MissionSceneController::IsAvatarMission() const
{
    return context && context->MissionGroupCd == MissionGroupCd::Avatar;
}

FirstTutorialType MissionSceneController::TutorialType() const
{
    return IsAvatarMission() ? FirstTutorialType::AvatarMission : FirstTutorialType::ParameterMission;
}

void MissionSceneController::PlayBgm(bool isRestart)
{
    // Other kinds leave the current music as it is.
    if (IsParameterMission() || IsAvatarMission())
        sound->PlayBgm(Common::Const::BgmSoundCd::MyPage, isRestart);
}

// The view stack

void MissionSceneController::OnControllerClose()
{
    // Views close from the top down and stay in the list; only the index moves. From 1 it goes to
    // 0 and the mission view is told; the next close gives -1 and no view is.
    --currentControllerIndex;
    if (currentControllerIndex >= 0 && currentControllerIndex < std::ssize(controllerList))
        controllerList[currentControllerIndex]->OnBecomeVisible();
}

// Takes up what Initialize put off for the start screen: the music, the header and footer, and the
// explanation.
void MissionSceneController::CloseStartScreen()
{
    PlayBgm();
    ui->ShowHeaderFooter({}, {.isFooterBgShow = false});
    StartTutorial();
}

// A call through a member pointer still dispatches virtually, so each view runs its own override.
void MissionSceneController::ForEachView(void (MissionController::*operation)())
{
    for (const Ref<MissionController>& view : controllerList)
        if (view)
            (view.Get()->*operation)();
}

// The first-time explanation

Routine MissionSceneController::CheckTutorial()
{
    co_await tutorialFirstInfo->ShowCheck(TutorialType());
    // Nothing is shown yet. The answer stays set for the whole visit, even after the explanation
    // is saved, because the appeal reads it to decide whether the gems follow.
    isTutorial = tutorialFirstInfo->IsWillShow();
}

void MissionSceneController::StartTutorial()
{
    if (!isTutorial)
    {
        // Input goes on first, since the appeal turns it off again when it opens its modal.
        ui->InputOK();
        return SetAvatarMissionAppealModal();
    }
    StartRoutine(RunStartTutorial());
}

Routine MissionSceneController::RunStartTutorial()
{
    // Checks afresh: the answer from Initialize only led here, and this one decides whether the
    // explanation is shown.
    co_await tutorialFirstInfo->ShowCheck(TutorialType());
    if (!tutorialFirstInfo->IsWillShow())
    {
        ui->InputOK();
        co_return SetAvatarMissionAppealModal();
    }
    if (IsParameterMission() || IsAvatarMission())
        co_await ShowFirstTutorial();
}

Routine MissionSceneController::ShowFirstTutorial()
{
    const Tutorial& tutorial = IsAvatarMission() ? AvatarTutorial : ParameterTutorial;
    co_await tutorialInfoModal->Init();
    // Captured by reference, which holds after this routine has ended because tutorial refers to a
    // constant of the file and not to a local.
    const auto offerGuide = Guard(this, [this, &tutorial] {
        textModal->ShowMessageTwoButton(ModalSize::Middle, language->LocalizeText(tutorial.title),
                                        language->LocalizeText(tutorial.message), language->LocalizeText(Key::Look),
                                        language->LocalizeText(Key::Skip), Bind(this, &Self::OnTutorialLook),
                                        Bind(this, &Self::OnTutorialSkip));
    });
    tutorialInfoModal->SetUpToShow({language->LocalizeText(tutorial.title), language->LocalizeText(tutorial.announce),
                                    tutorial.charaCd, tutorial.voiceCd},
                                   offerGuide);
}

// Input goes off before the wait, so nothing can be pressed during the save. The action runs only
// afterwards, because the gems step reads what the save granted. Input is not turned on again
// here; that is left to the steps that follow.
Routine MissionSceneController::SaveTutorialThen(Action then)
{
    ui->InputNG();
    co_await tutorialFirstInfo->Save(TutorialType());
    Invoke(then);
}

void MissionSceneController::OnTutorialLook()
{
    StartRoutine(SaveTutorialThen(Guard(this, [this] { OnClickHelpButton(true); })));
}

void MissionSceneController::OnTutorialSkip()
{
    StartRoutine(SaveTutorialThen(Guard(this, [this] {
        // An avatar mission still has the appeal or the gems ahead, and those steps announce the
        // end themselves; announcing it here too would tell the views twice.
        if (IsAvatarMission())
            return SetAvatarMissionAppealModal();
        ui->InputOK();
        ForEachView(&MissionController::OnTutorialEnd);
    })));
}

// What follows the page depends on kind and moment. A parameter mission announces the tutorial's
// end, but only when the page came from the explanation. An avatar mission goes on to the appeal
// while showStartScreen is set, and otherwise to the gems if it came from the explanation. In the
// remaining cases the closing action stays empty.
void MissionSceneController::OnClickHelpButton(bool fromTutorial)
{
    const Tutorial& tutorial = IsAvatarMission() ? AvatarTutorial : ParameterTutorial;
    Action onClosed;
    if (IsParameterMission())
    {
        if (fromTutorial)
            onClosed = Guard(this, [this] { ForEachView(&MissionController::OnTutorialEnd); });
    }
    else if (showStartScreen)
        onClosed = Bind(this, &Self::SetAvatarMissionAppealModal);
    else if (fromTutorial)
        onClosed = Bind(this, &Self::GainTutorialPoint);
    webViewModal->ShowSitePage(tutorial.helpUrl, tutorial.helpTitle, std::move(onClosed));
}

// The avatar mission's appeal and its first-time gems

void MissionSceneController::SetAvatarMissionAppealModal()
{
    // Parameter missions pass through here as well: after the start screen their views are told
    // that they are visible, and no modal opens.
    if (!IsAvatarMission())
    {
        if (showStartScreen)
            ForEachView(&MissionController::OnBecomeVisible);
        return;
    }
    // Without a start screen there is no appeal, so the gems follow at once if the explanation was
    // due.
    if (!showStartScreen)
    {
        if (isTutorial)
            GainTutorialPoint();
        return;
    }
    ui->InputNG();
    modalFrame->SetupBegin(ButtonLayout::None, "",
                           {.showCloseButton = true, .closeEndAction = Guard(this, [this] {
                                                         // Cleared on closing, so the help page no longer
                                                         // leads back to the appeal.
                                                         showStartScreen = false;
                                                         // The gems step announces the tutorial's end itself,
                                                         // hence the return before the loop.
                                                         if (isTutorial)
                                                             return GainTutorialPoint();
                                                         ForEachView(&MissionController::OnTutorialEnd);
                                                     })});
    modalFrame->SetupViewContent(ModalSize::Middle, avatarMissionAppealContent);
    modalFrame->Show();
}

// A plain void wrapper, so the routine can be bound as a closing action.
void MissionSceneController::GainTutorialPoint()
{
    StartRoutine(ShowTutorialPoint());
}

Routine MissionSceneController::ShowTutorialPoint()
{
    ui->InputNG();
    const auto* granted = tutorialFirstInfo->GetPresentInfo(FirstTutorialType::AvatarMission);
    if (!granted)
    {
        // Nothing was granted, so there is nothing to tell of.
        ui->InputOK();
        ForEachView(&MissionController::OnTutorialEnd);
        co_return;
    }
    // Copied before the wait below, so the values do not depend on the manager's pointer while the
    // picture loads.
    const auto present = *granted;
    // Stays empty when the item package is not found; the modal is shown all the same.
    TexturePtr picture;
    if (const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureItem>())
        co_await pictures->LoadThumbnail([&picture](TexturePtr texture) { picture = std::move(texture); },
                                         context->ItemMst.GetImageFilename(present.item_cd));
    firstUseBonusModal->Init({.picture = picture,
                              .title = language->LocalizeText(LocalizeKey::AvatarTutorialPointModalTitle),
                              .guideText = language->LocalizeText(LocalizeKey::AvatarTutorialPointModalGuideMessage),
                              .itemName = language->LocalizeText(LocalizeKey::Gem),
                              .before = present.before,
                              .after = present.after},
                             Guard(this, [this] { ForEachView(&MissionController::OnTutorialEnd); }));
    firstUseBonusModal->Show();
    // The save that granted the gems brought the status that counts them.
    context->UserStatus = tutorialFirstInfo->UserStatus();
}

}
