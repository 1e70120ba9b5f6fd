/*
 * Runs the avatar top screen from loading to the first visit's explanation, and keeps a chain of
 * voice lines going. Initialize fetches likes, items and resources, then LoadAvatar calls
 * OnAvatarLoaded, which gathers the lines, fades in and sets the status to Select; most entry
 * clicks do nothing before that. Each line that ends starts a wait, and the wait plays the next
 * line. The chain shares allVoiceList, the index voiceAvatar into it, and voiceGeneration, which
 * tells a current wait from an outdated one.
 */
#include "App/Avatar/AvatarTopSceneController.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Response/Sns.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Sns/SnsPosting.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Common/Voice/HardCodeVoice.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/Avatar.h"
#include "App/Navigation/LikeList.h"
#include "App/Navigation/Navigation.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Utilities/IEnumerableExtension.h"
#include "Vestra/Utilities/UnixTime.h"

#include <limits>
#include <numeric>

namespace App::Avatar
{

namespace
{
using Common::Tutorial::FirstTutorialType;
using Kind = AvatarTopSceneController::VoiceAvatar::Kind;
namespace AvatarConst = Common::Avatar::AvatarConst;

// Initialize loads and OnDestroyed unloads through this same list, so a package added here is also
// released.
const std::vector<Package> UsePackageList{Package::VoiceAvatar};
constexpr char GoldThumbnailCode[] = "gold_001";
constexpr char PartSwitchSeCd[] = "2501";
}

// Finds the lowest order and its lines in one pass: a lower order empties the list and starts it
// again. Unplayed item lines with the orders 3, 1, 1 give the indexes 1 and 2; once both are
// played, index 0 follows. A character's own lines are skipped here, whatever their order.
std::vector<std::size_t> AvatarTopSceneController::VoiceCandidates(const std::vector<VoiceAvatar>& voices)
{
    std::vector<std::size_t> candidates;
    int lowest = std::numeric_limits<int>::max();
    for (std::size_t index = 0; index < voices.size(); ++index)
    {
        const VoiceAvatar& voice = voices[index];
        if (!voice.IsVoiceAvatar() || voice.IsPlayed)
            continue;
        if (voice.Data.order_no < lowest)
        {
            lowest = voice.Data.order_no;
            candidates.clear();
        }
        if (voice.Data.order_no == lowest)
            candidates.push_back(index);
    }
    // No unplayed item line is left, or there was none, so every line may be drawn, played ones
    // and the character's own included. The result is empty only when the list itself is empty.
    if (candidates.empty())
    {
        for (std::size_t index = 0; index < voices.size(); ++index)
            candidates.push_back(index);
    }
    return candidates;
}

const std::vector<Api::AvatarMst::Voice>& AvatarTopSceneController::ItemVoicesAt(const Api::AvatarMst::Avatar& master,
                                                                                 std::int64_t now)
{
    // The result is a reference, so the empty case needs a list that outlives the call. Otherwise
    // the reference points into the master and is good only as long as that is.
    static const std::vector<Api::AvatarMst::Voice> none;
    return Vestra::Utilities::UnixTime::IsPeriodCheck(now, master.start, master.end) ? master.voice_list : none;
}

// Start

Routine AvatarTopSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();

    commonUIManager->FadeOut();
    Init({}, false, false);
    // The share picture is what the player sees.
    favoriteCaptureController->SetCamera(Camera::Main());
    Api::LikeReceiveRequest likeRequest;
    // Started without waiting, so the resources load while the like request is under way. Both are
    // awaited before anything else goes on.
    const RoutineHandle resources = StartRoutine(avatarResourceLoadManager->LoadResource());
    co_await likeRequest.Request();
    co_await resources;

    RoutineHandle goldIcon;
    // The icon for the like toast loads beside the voice package and is awaited further down,
    // before the avatars are loaded, so the toast finds it ready. Without the item package there
    // is no icon to load.
    if (const auto items = packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureItem>())
        goldIcon =
            StartRoutine(items->LoadThumbnail(Guard(this, [this](TexturePtr texture) { goldThumbnail = texture; }),
                                              Common::Const::GetThumbnailName(GoldThumbnailCode)));
    co_await packageDataManager->LoadPackageCoroutine(UsePackageList);

    if (!likeRequest.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    // Kept in a member because the toast needs it long after this routine has moved on to other
    // requests.
    likeReceive = apiRequestManager->Get<Api::LikeReceive>();
    Api::MyAvatarListRequest listRequest;
    // Likes that brought gold changed the player's status.
    if (likeReceive.get_gold > 0)
        co_await listRequest.RequestForceUserStatus();
    else
        co_await listRequest.Request();
    co_await goldIcon;
    // SetAvatarData is reached only when the list request succeeded. If either fails, the status
    // goes to End, no avatar is loaded and the entries that check for Select stay without effect.
    if (!listRequest.IsSucceeded() || !SetAvatarData())
    {
        currentStatus = Status::End;
        co_return;
    }
    userEventStatus = apiRequestManager->Get<Api::UserEventStatus>();
    // The share button reads it.
    Container::Current().Bind<Api::SnsMst>(std::make_shared<Api::SnsMst>(apiRequestManager->Get<Api::SnsMst>()), this);
    charmValueText->SetText(languageManager->Format("NUM_COMMA", avatarDataManager->userStatus->avatar_p));
    likeListBadge->SetText(likeReceive.badge_count);
    likeListBadge->SetVisibility(likeReceive.badge_count > 0);
    uiOnButton->onClick.Add(Bind(this, &AvatarTopSceneController::SetButtonVisible));
    uiOffButton->onClick.Add(Bind(this, &AvatarTopSceneController::SetButtonVisible));
    // Matches isAction, which starts as true: the buttons are visible, so the switch offers to
    // hide them.
    uiSwitchToggle->Select(uiOffButton->Owner());

    StartRoutine(LoadAvatar(Bind(this, &AvatarTopSceneController::OnAvatarLoaded)));
    systemSoundManager->PlayBgm(BgmSoundCd::Avatar);
}

void AvatarTopSceneController::OnAvatarLoaded()
{
    // The lines must be gathered before PlayVoice further down, which draws from this list and
    // stores an index into it.
    CreateVoiceList();
    headerController->SetUpHeaderUI(
        languageManager->Format("AVATAR_TOP_TITLE", avatarDataManager->userStatus->nickname),
        {.helpCb = Bind(this, &AvatarTopSceneController::OnHelpButton)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
    // The tutorial check, and with it the toasts, waits for the end of the fade; the first voice
    // does not.
    commonUIManager->FadeIn(Guard(this, [this] {
        Common::Utility::TimeLog::End(Common::Utility::TimeLog::EventKey::AvatarTop);
        StartTutorial();
    }));
    PlayVoice();
    currentStatus = Status::Select;
}

void AvatarTopSceneController::OnDestroyed()
{
    // The sound manager is looked up with TryResolve and the package manager is tested, so that
    // either may be absent when the scene is torn down.
    if (auto* middleware = TryResolve<Vestra::Sounds::MiddlewareManager>())
        middleware->Sound().RemoveAllCueSheet();
    if (packageDataManager)
        packageDataManager->UnloadPackage(UsePackageList, /*isQueue=*/true);
}

// Voices

void AvatarTopSceneController::AddItemVoices(const UserAvatarItemList& items, VoiceAvatar::Kind kind)
{
    // One timestamp serves the whole list, so all items are judged by the same moment.
    const std::int64_t now = apiRequestManager->Timestamp();
    for (const UserAvatarItemPtr& item : items)
    {
        // An item without a master entry has no lines and is passed over.
        const Api::AvatarMst::Avatar* master = avatarDataManager->avatarMst.GetByAvatarItemCd(item->avatarItemCd);
        if (!master)
            continue;
        for (const Api::AvatarMst::Voice& voice : ItemVoicesAt(*master, now))
            allVoiceList.emplace_back(voice, kind);
    }
}

void AvatarTopSceneController::CreateVoiceList()
{
    allVoiceList.clear();
    // Without a selected character, both its own lines and those of the partner's items are left
    // out. Room items and the player's own items still speak.
    if (avatarDataManager->IsSelectedChara())
    {
        const std::string charaCd = avatarDataManager->SelectedCharaCode();
        for (const HardCodeVoiceKind kind : TopPageVoiceKinds)
        {
            for (const Api::VoiceMst::Voice& voice : HardCodeVoice::FindAllVoices(kind, charaCd))
                allVoiceList.emplace_back(voice, Kind::Normal);
        }
        AddItemVoices(avatarDataManager->GetEquipPartnerAvatar(), Kind::Partner);
    }
    AddItemVoices(avatarDataManager->GetEquipRoomAvatar(), Kind::Room);
    AddItemVoices(avatarDataManager->GetEquipMyAvatar(), Kind::My);
    // Registers the sheet of every gathered line up front, since any of them may be drawn later.
    for (const VoiceAvatar& entry : allVoiceList)
        packageDataManager->AddVoicesToCueSheet<Common::ResourceDataRequest::PackageVoiceAvatar>(
            entry.Data.voice_sheet);
}

void AvatarTopSceneController::PlayVoice()
{
    // With nobody to speak and nothing to say, the method leaves before it touches the playing
    // state.
    if (!avatarDataManager->IsSelectedChara() && allVoiceList.empty())
    {
        voicePanel->SetActive(false);
        return;
    }
    voiceTimer = 0;
    // Makes every wait that is still running outdated, so it cannot start a second voice on top of
    // this one.
    ++voiceGeneration;
    isVoicePlaying = true;
    const std::vector<std::size_t> candidates = VoiceCandidates(allVoiceList);
    std::optional<std::size_t> chosen;
    if (!candidates.empty())
    {
        // The first line is drawn from all candidates. Later the last index is left out: with the
        // candidates 0, 2 and 5 and a last index of 2, the draw is between 0 and 5.
        if (!voiceAvatar)
            chosen = Vestra::Utilities::IEnumerableExtension::Sample(candidates);
        else if (std::ranges::any_of(candidates, [this](std::size_t index) { return index != *voiceAvatar; }))
            chosen = Vestra::Utilities::IEnumerableExtension::SampleWithout(candidates, *voiceAvatar);
        else
        {
            // The last line is already marked as played, so it can be the sole candidate only when
            // the list holds nothing else. The draw then repeats that one line.
            std::vector<std::size_t> all(allVoiceList.size());
            std::iota(all.begin(), all.end(), std::size_t{0});
            chosen = Vestra::Utilities::IEnumerableExtension::Sample(all);
        }
    }
    if (!chosen)
    {
        // The voice stays marked as playing: no voice is tried again while the scene lasts.
        voicePanel->SetActive(false);
        return;
    }
    // Set before the call below, because a line without sound ends within that call and its end is
    // checked against this index.
    voiceAvatar = chosen;
    OnPlayVoiceAvatar(allVoiceList[*chosen]);
    allVoiceList[*chosen].SetPlayedFlg();
}

void AvatarTopSceneController::OnPlayVoiceAvatar(const VoiceAvatar& entry)
{
    const std::string voiceCd = entry.Data.voice_cd;
    // The earlier voice is stopped first, so two lines do not overlap.
    systemSoundManager->StopVoice();
    // A line whose sound is not available is still shown as text. Its end is reported at once,
    // which starts the wait for the next line, so the chain does not break.
    if (Resolve<Vestra::Sounds::MiddlewareManager>().Sound().IsSoundAvailable(entry.Data.SoundName()))
        systemSoundManager->PlayVoice(voiceCd, entry.Data.SoundName(),
                                      Guard(this, [this](const std::string& cue) { OnAvatarTopVoicePlayEnd(cue); }));
    else
        OnAvatarTopVoicePlayEnd(voiceCd);
    voicePanel->SetActive(true);
    voiceMessage->SetText(entry.Data.message_text);
    // Decides whether a tap on the balloon does anything. Every line begins with its first part,
    // and the glyph shows only if a second one exists.
    isSplitMessage = !entry.Data.message_text_over.empty();
    isTextOver = false;
    voiceSplitIconObject->SetActive(isSplitMessage);
}

void AvatarTopSceneController::OnAvatarTopVoicePlayEnd(const std::string& cueName)
{
    // An end report for a cue other than the current line is dropped. Otherwise a late report from
    // a stopped voice would mark the new one as finished.
    if (!voiceAvatar || cueName != allVoiceList[*voiceAvatar].Data.voice_cd)
        return;
    isVoicePlaying = false;
    StartRoutine(WaitForNextVoice(voiceGeneration));
}

Routine AvatarTopSceneController::WaitForNextVoice(int generation)
{
    co_await Seconds(AvatarConst::VoiceInterval - voiceTimer);
    // Tested after the wait, since things may have changed meanwhile. A wait begun in generation 4
    // does nothing once PlayVoice has raised the number to 5.
    if (generation == voiceGeneration && !isVoicePlaying && currentStatus == Status::Select)
        PlayVoice();
}

void AvatarTopSceneController::OnClickNextSplitMessage()
{
    if (!isSplitMessage || !voiceAvatar)
        return;
    const Api::AvatarMst::Voice& data = allVoiceList[*voiceAvatar].Data;
    // Taps go back and forth between the two parts: isTextOver still describes the text shown
    // before this tap, and is flipped afterwards. The glyph is visible on the first part only.
    voiceMessage->SetText(isTextOver ? data.message_text : data.message_text_over);
    isTextOver = !isTextOver;
    voiceSplitIconObject->SetActive(!isTextOver);
    systemSoundManager->PlaySe(PartSwitchSeCd);
}

// Entries

void AvatarTopSceneController::OnClickMyClothes()
{
    if (currentStatus == Status::Select)
        Navigation::Avatar::ChangeToMyAvatarClothesScene();
}

void AvatarTopSceneController::OnClickPartnerClothes()
{
    if (currentStatus == Status::Select)
        Navigation::Avatar::ChangeToPartnerAvatarClothesScene();
}

void AvatarTopSceneController::OnClickRoomClothes()
{
    if (currentStatus == Status::Select)
        Navigation::Avatar::ChangeToRoomAvatarClothesScene();
}

void AvatarTopSceneController::OnClickCloset()
{
    if (currentStatus == Status::Select)
        Navigation::Avatar::ChangeToClosetScene(SceneConst::Name::AvatarClosetScene);
}

void AvatarTopSceneController::OnClickSell()
{
    if (currentStatus == Status::Select)
        Navigation::Avatar::ChangeToClosetScene(SceneConst::Name::AvatarSellScene);
}

void AvatarTopSceneController::OnClickLikeList()
{
    if (currentStatus == Status::Select)
        Navigation::LikeList::ChangeScene();
}

void AvatarTopSceneController::OnClickFavorite()
{
    Navigation::Avatar::ChangeToFavoriteScene();
}

void AvatarTopSceneController::OnClickShare()
{
    // The overlay is active while the picture is made, and the picture must be handed over before
    // the posting is started.
    shareOverlay->SetActive(true);
    shareSnsPosting->SetShareImage(favoriteCaptureController->CreateShareImage());
    shareSnsPosting->OnClickSnsButton();
    shareOverlay->SetActive(false);
}

void AvatarTopSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModal->ShowSitePage("TUTORIAL_AVATAR_URL", "AVATAR_TOP_HELP_MODAL_TITLE");
}

void AvatarTopSceneController::SetButtonVisible()
{
    if (currentStatus != Status::Select)
        return;
    // Both switch buttons end up here, so the method flips the state instead of being told which
    // one was pressed. Entries, header, footer and the offered button change together and have to
    // stay in step with isAction.
    isAction = !isAction;
    buttons->SetActive(isAction);
    if (isAction)
    {
        commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
        uiSwitchToggle->Select(uiOffButton->Owner());
    }
    else
    {
        commonUIManager->HideHeaderFooter();
        uiSwitchToggle->Select(uiOnButton->Owner());
    }
}

// Toasts and the first visit

void AvatarTopSceneController::LaunchLikeModeless()
{
    if (likeReceive.get_gold > 0)
        commonModelessController->Launch(likeReceive.title, likeReceive.message, goldThumbnail);
}

void AvatarTopSceneController::LaunchToasts()
{
    // The title toast starts from the callback of the panel challenge toast, so these two come one
    // after the other. The like toast is launched without waiting for them.
    StartRoutine(panelChallengeModelessController->Launch(
        Guard(this, [this] { StartRoutine(titleModelessController->Launch()); })));
    LaunchLikeModeless();
}

void AvatarTopSceneController::LaunchToastsWithHelp()
{
    // Unlike the plain start, no title toast: the help page is what follows the explanation.
    StartRoutine(panelChallengeModelessController->Launch());
    OnHelpButton();
    LaunchLikeModeless();
}

void AvatarTopSceneController::StartTutorial()
{
    auto& tutorials = Resolve<Common::Tutorial::TutorialFirstInfoManager>();
    tutorials.ShowCheck(
        FirstTutorialType::AvatarTop, Guard(this, [this, &tutorials] {
            // With nothing to explain, the InputNG from Initialize is answered here with InputOK
            // and the toasts start at once.
            if (!tutorials.IsWillShow())
            {
                commonUIManager->InputOK();
                return LaunchToasts();
            }
            // The explanation is a chain of callbacks: the info modal is initialised, then set up
            // and shown, and its own callback opens the text modal with the two answers. Each step
            // starts the next, so a step that does not call back ends the chain.
            StartRoutine(tutorialInfoModal->Init(Guard(this, [this] {
                tutorialInfoModal->SetUpToShow(
                    {.title = languageManager->LocalizeText("AVATAR_TOP_TUTORIAL_MODAL_TITLE"),
                     .text = languageManager->LocalizeText("AVATAR_ROOM_AVATAR_TUTORIAL_INFO_MODAL_MESSAGE"),
                     .charaCd = TutorialInfoModalCharaCd,
                     .voiceCd = TutorialInfoModalVoiceCd},
                    Guard(this, [this] {
                        textModal->SetupBegin(ButtonLayout::TwoN1P1,
                                              languageManager->LocalizeText("AVATAR_TOP_TUTORIAL_MODAL_TITLE"));
                        textModal->SetupViewContent(ModalSize::Middle,
                                                    languageManager->LocalizeText("AVATAR_TOP_TUTORIAL_MODAL_MESSAGE"));
                        textModal->SetupNegativeButton(
                            ButtonPos::Left, languageManager->LocalizeText("SKIP"),
                            Bind(this, &AvatarTopSceneController::OnTutorialAnswered, false));
                        textModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("LOOK"),
                                                       Bind(this, &AvatarTopSceneController::OnTutorialAnswered, true));
                        textModal->Show();
                    }));
            })));
        }));
}

void AvatarTopSceneController::OnTutorialAnswered(bool isLook)
{
    textModal->Close(Guard(this, [this, isLook] {
        // Input is held back while the visit is being saved and given back in the callback of
        // Save.
        commonUIManager->InputNG();
        Resolve<Common::Tutorial::TutorialFirstInfoManager>().Save(FirstTutorialType::AvatarTop,
                                                                   Guard(this, [this, isLook] {
                                                                       commonUIManager->InputOK();
                                                                       // Only the answer to look leads on to the help page
                                                                       // and the toasts; after a skip nothing more is
                                                                       // launched.
                                                                       if (isLook)
                                                                           LaunchToastsWithHelp();
                                                                   }));
    }));
}

}
