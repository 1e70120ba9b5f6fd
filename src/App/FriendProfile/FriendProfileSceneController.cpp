/*
 * Fetches another player's profile by search code, fills the scene from the answer and serves its
 * buttons. Initalize runs as one coroutine in a fixed order: packages, profile request, stored
 * answers, pictures, texts, fade-in, tutorial check. The methods share friendStatus, which the
 * follow, like and blacklist routines change after the server agrees, and from which the counters
 * are redrawn. currentStatus gates the profile's buttons: their handlers do nothing until
 * CheckTutorial sets Select, and nothing again once OnError has replaced it. Routines that wait
 * for the server turn input off first and hand it back after success.
 */
#include "App/FriendProfile/FriendProfileSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/AppUnixTime.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/FriendList/FriendBlacklistDeleteModalController.h"
#include "App/CommonUI/FriendList/FriendConst.h"
#include "App/CommonUI/FriendList/FriendMessageModalController.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/ProfileAvatar/ProfileAvatarController.h"
#include "App/CommonUI/ProfileWidgets/ProfileFullView.h"
#include "App/CommonUI/ProfileWidgets/StoryStatusModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/LikeList/LikeSending.h"
#include "App/Navigation/Minigame.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::FriendProfile
{

namespace
{

using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageTextureTitle;
using Common::Tutorial::FirstTutorialType;
using LikeList::LikeSending;
using SetIconType = SetTitleFrame::SetIconType;

// One list serves both the load in Initalize and the unload in OnDestroyed, so the two stay
// matched when a package is added or removed.
const std::vector<Package> LoadPackageList{Package::TextureCard, Package::TextureItem, Package::TextureTitle};

// A texture of zero width counts as no picture, just like a null one; SetTitles then passes null
// to the frame.
bool HasPicture(const TexturePtr& texture)
{
    return texture && texture->Width() > 0;
}

/// The slot of a server position, or none when the scene has no such slot.
template <class T>
std::optional<std::size_t> SlotOf(int position, const std::vector<T>& slots)
{
    // Server positions start at 1. With four slots, 1 to 4 become indexes 0 to 3, while 0, 5 and
    // negative numbers give none. std::ssize is signed, so a negative position is compared as a
    // negative number.
    if (position < 1 || position > std::ssize(slots))
        return std::nullopt;
    return static_cast<std::size_t>(position - 1);
}

}

// At 100 of 100 followers a follow stays at 100, and at 0 an unfollow stays at 0; 41 with a delta
// of 1 gives 42. The upper bound is raised to at least 0 because std::clamp requires that it is
// not below the lower one.
int FriendProfileSceneController::ShiftedFollowerCount(int count, int delta, int maxCount)
{
    return std::clamp(count + delta, 0, std::max(maxCount, 0));
}

// The status is compared by its characters, so an empty or unknown code also takes the second
// message.
const char* FriendProfileSceneController::BlacklistAddErrorKey(std::string_view status)
{
    return status == "0303" ? LocalizeKey::BlacklistAddErrorMessage01 : LocalizeKey::BlacklistAddErrorMessage02;
}

void FriendProfileSceneController::OnDestroyed()
{
    // The manager is tested first, so destruction without one skips the unload.
    if (packageDataManager)
        packageDataManager->UnloadPackage(LoadPackageList, /*isQueue=*/true);
}

// Loading

Routine FriendProfileSceneController::Initalize()
{
    // Until CheckTutorial sets Select, the IsSelect test turns the button handlers away, even
    // though they are bound earlier than that.
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    commonUIManager->FadeOut();
    co_await appSceneManager->UnloadScenes();
    // The packages must be in before SetTitles and SetDeck, which look them up with FindPackage
    // and go without pictures when one is not found.
    co_await packageDataManager->LoadPackageCoroutine(LoadPackageList);
    // Without an argument sceneParam keeps its default value, and the request below goes out with
    // that search code.
    if (const auto param = appSceneManager->GetArgument<SceneParam>())
        sceneParam = *param;

    Api::FriendProfileRequest request;
    co_await request.Request(sceneParam.friendSearchCode);
    if (!request.IsSucceeded())
    {
        // Select is never reached on this path, so the profile's buttons stay without effect.
        currentStatus = Status::End;
        if (request.IsRecoverable())
            ShowBlacklistError(); // "0321", the only code it hands back.
        co_return;                // Anything else: the request's notice takes over.
    }

    // These reads come after the request has succeeded, because they take the data from the
    // request manager rather than from the request itself. They are held as members since the
    // button handlers need them long after this coroutine has ended.
    cardMst = apiRequestManager->Get<Api::CardMst>();
    charaMst = apiRequestManager->Get<Api::CharaMst>();
    titleMst = apiRequestManager->Get<Api::TitleMst>();
    friendStatus = apiRequestManager->Get<Api::FriendStatus>();
    // A player with no story status gets a default one, so the dialog can still be initialised.
    const auto storyStatus =
        apiRequestManager->GetUserClassData<Api::StoryStatus>(Api::UserCache::No).value_or(Api::StoryStatus{});
    blacklistList = apiRequestManager->Get<Api::BlacklistList>();

    co_await friendProfileAvatarController->InitializeFriendAvatar();
    co_await friendProfileAvatarController->LoadAvatar();
    co_await storyStatusModal->Initialize(charaMst, storyStatus);
    // The pointer is shared with the loading routine, which writes the texture through it; the
    // result is then kept for the like effect in LikeSend.
    const auto gold = std::make_shared<TexturePtr>();
    co_await LikeSending::LoadGoldThumbnail(gold);
    goldThumbnail = *gold;
    co_await LikeSending::LaunchEventBanner();

    // Titles and deck are awaited before the fade-in, so their pictures are in place when the
    // screen appears.
    co_await SetTitles();
    co_await SetDeck();
    SetTexts();
    BindButtons();
    uiSwitchToggle->Select(uiOffButton->Owner());
    // A friend who has already been liked starts with the button off, the same state LikeSend
    // leaves behind.
    likeButton->SetInteractable(!friendStatus.LikeFlg());
    systemSoundManager->PlayBgm(Common::Const::BgmSoundCd::Profile);
    SetHeader();
    // The tutorial check waits for the end of the fade, so its dialog does not open over a dark
    // screen.
    co_await commonUIManager->FadeInAndWait();
    co_await CheckTutorial();
}

// There is no profile to show in this case, so closing the message leaves the scene through Back.
void FriendProfileSceneController::ShowBlacklistError()
{
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::BlacklistErrorTitle),
                           languageManager->LocalizeText(LocalizeKey::BlacklistErrorMessage),
                           Guard(this, [this] { Back(); }));
}

// Walks the server's entries rather than the frames, so a frame that no entry names is not
// touched. Pictures load one after another, since each load is awaited before the next entry.
Routine FriendProfileSceneController::SetTitles()
{
    const auto titles = packageDataManager->FindPackage<PackageTextureTitle>();
    for (const auto& entry : friendStatus.set_title_info)
    {
        // A position that the profile has no frame for is left out.
        const auto slot = SlotOf(entry.position, setTitleFrameList);
        if (!slot)
            continue;
        const Ref<SetTitleFrame> frame = setTitleFrameList[*slot];
        // An empty code skips the master lookup, and a null title then skips the load below, so
        // both cases end in an empty frame.
        const auto* title = entry.title_cd.empty() ? nullptr : titleMst.GetByTitleCd(entry.title_cd);
        TexturePtr picture;
        // A title that the master lacks gets the empty frame.
        if (title && titles)
            co_await titles->LoadImage([&picture](TexturePtr texture) { picture = std::move(texture); },
                                       title->image_filename);
        // The picture is tested before it is moved from, as the condition of ?: is evaluated
        // first. A failed load leaves it null.
        frame->Set(HasPicture(picture) ? std::move(picture) : nullptr, {}, SetIconType::None, false, false);
    }
}

// Fills the card slots by position and gives the filled ones a click handler. A slot without a
// usable card is cleared and hidden, and gets no handler.
Routine FriendProfileSceneController::SetDeck()
{
    const auto cards = packageDataManager->FindPackage<PackageTextureCard>();
    for (const auto& entry : friendStatus.deck_card_info)
    {
        const auto slot = SlotOf(entry.position, deckViewCardList);
        if (!slot)
            continue;
        const Ref<ViewCardBase> view = deckViewCardList[*slot];
        const auto* card = entry.card_cd.empty() ? nullptr : cardMst.GetByCardCd(entry.card_cd);
        if (!card)
        {
            // No card, or one that the master lacks: the slot stays empty.
            view->SetFriend(nullptr, nullptr, nullptr);
            // The view is switched off as well as cleared; the branch for a found card switches it
            // on again.
            view->Owner()->SetActive(false);
            continue;
        }
        // Without the texture package the picture stays null, yet the card is still shown with its
        // other data.
        TexturePtr picture;
        if (cards)
            co_await cards->LoadThumbnail([&picture](TexturePtr texture) { picture = std::move(texture); },
                                          entry.card_cd, entry.ChangeIllustFlg());
        view->SetFriend(picture, card, &entry);
        view->Owner()->SetActive(true);
        // The handler copies the code and the numbers instead of keeping entry, because a click
        // comes long after this loop and LikeSend replaces friendStatus as a whole. The card is
        // looked up again at the click. The slot was checked against deckViewCardList, so
        // deckViewButtonList must be at least as long.
        deckViewButtonList[*slot]->onClick.Add(
            Guard(this, [this, cardCd = entry.card_cd, charm = static_cast<int>(entry.parameter),
                         changed = entry.ChangeIllustFlg()] {
                if (const auto* found = cardMst.GetByCardCd(cardCd))
                    ShowCardSimpleModal(*found, charm, changed);
            }));
    }
}

// Writes the labels from friendStatus and sets both button pairs, through UpdateFollowStatus and
// ShowBlacklisted. It must run after Initalize has read friendStatus and blacklistList.
void FriendProfileSceneController::SetTexts()
{
    nameText->SetText(friendStatus.nickname);
    clearAwardIcon->SetClearCount(friendStatus.clear_chara_count);
    friendSearchCodeText->SetText(friendStatus.friend_search_code);
    // The first term is widened before the addition, so the sum is formed in 64 bits:
    // 2,000,000,000 and 1,000,000,000 give 3,000,000,000, which a 32-bit int cannot hold.
    charmText->SetText(
        languageManager->Format(LocalizeKey::NumComma, std::int64_t{friendStatus.avatar_p} + friendStatus.deck_p));
    UpdateFollowStatus();
    friendshipText->SetText(languageManager->Format(LocalizeKey::NumComma, friendStatus.minigame_p));
    lastLoginText->SetText(Common::Utility::AppUnixTime::GetLastLoginTime(friendStatus.last_login));
    introductionText->SetText(friendStatus.introduction);
    likeCountText->SetText(languageManager->Format(LocalizeKey::NumComma, friendStatus.total_received_like_count));
    ShowBlacklisted(blacklistList.Exists(friendStatus.friend_search_code));
}

// Redraws the icon, the button pair and the follower count from friendStatus, so a caller must
// change friendStatus first and call this afterwards.
void FriendProfileSceneController::UpdateFollowStatus()
{
    followStatusIcon->SetStatus(friendStatus.PlayerFollowStatus());
    // The pair offers the opposite of the present state: a followed player gets the cancel button,
    // any other the request button.
    followButtonSwitchToggle->Select(friendStatus.FollowFlg() ? followCancelButton->Owner()
                                                              : followRequestButton->Owner());
    followerCountText->SetText(languageManager->Format(LocalizeKey::NumSeparator, friendStatus.follower_count,
                                                       friendStatus.max_follower_count));
}

// Switches the button pair and nothing else; blacklistList keeps what Initalize read.
void FriendProfileSceneController::ShowBlacklisted(bool isBlacklisted)
{
    blacklistButtonSwitchToggle->Select(isBlacklisted ? blacklistDeleteButton->Owner() : blacklistAddButton->Owner());
}

// Binding ahead of the fade-in does no harm, because these handlers test IsSelect themselves. A
// new handler added here needs the same test.
void FriendProfileSceneController::BindButtons()
{
    storyStatusButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnStoryStatus));
    blacklistAddButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnBlackListAdd));
    blacklistDeleteButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnBlackListDelete));
    followRequestButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnFollowRequest));
    followCancelButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnFollowCancel));
    likeButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnLikeSend));
    messageButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnMessageSend));
    // Both buttons share one handler, which flips the view whichever of them is pressed.
    uiOnButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnAvatarDisplayFullOnOff));
    uiOffButton->onClick.Add(Bind(this, &FriendProfileSceneController::OnAvatarDisplayFullOnOff));
}

void FriendProfileSceneController::SetHeader()
{
    // The help button reopens the tutorial message, so that dialog can appear at any later time
    // and not just on the first visit.
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle),
                                    {.backButtonCb = Bind(this, &FriendProfileSceneController::Back),
                                     .helpCb = Bind(this, &FriendProfileSceneController::ShowFirstTutorialInfoModal)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
}

Routine FriendProfileSceneController::CheckTutorial()
{
    // The check has to finish before IsWillShow is asked below.
    co_await tutorialFirstInfoManager->ShowCheck(FirstTutorialType::FriendProfile);
    // From here on the button handlers respond. When the tutorial opens, input is not handed back
    // here but by SaveTutorial, after the player has confirmed.
    currentStatus = Status::Select;
    if (tutorialFirstInfoManager->IsWillShow())
        ShowFirstTutorialInfoModal();
    else
        commonUIManager->InputOK();
}

void FriendProfileSceneController::ShowFirstTutorialInfoModal()
{
    textModal->ShowMessageOneButton(ModalSize::Middle, languageManager->LocalizeText(LocalizeKey::TutorialTitle),
                                    languageManager->LocalizeText(LocalizeKey::TutorialMessage),
                                    languageManager->LocalizeText(LocalizeKey::Yes),
                                    Guard(this, [this] { StartRoutine(SaveTutorial()); }));
}

Routine FriendProfileSceneController::SaveTutorial()
{
    // Input may be on at this point, since the help button leads here too, so it is turned off for
    // the time of the save.
    commonUIManager->InputNG();
    co_await tutorialFirstInfoManager->Save(FirstTutorialType::FriendProfile);
    commonUIManager->InputOK();
}

// Looks at the scene history entry and compares its name; an empty history counts as not coming
// from the rental scene.
bool FriendProfileSceneController::IsFromCardRental() const
{
    const auto newest = appSceneManager->GetCurrentSceneHistory();
    return newest && newest->sceneName == SceneConst::Name::MinigameCardRentalScene;
}

void FriendProfileSceneController::Back()
{
    if (!IsFromCardRental())
        return headerController->DefaultBack();
    // The parameter that came with the scene goes back to the rental scene, which gets a default
    // one if there was none.
    Navigation::Minigame::ChangeCardRentalScene(
        sceneParam.minigameSceneParameter.value_or(Navigation::Minigame::MinigameSceneParameter{}), false);
}

// Buttons

void FriendProfileSceneController::OnStoryStatus()
{
    if (IsSelect())
        storyStatusModal->Show();
}

void FriendProfileSceneController::OnFollowRequest()
{
    if (IsSelect())
        StartRoutine(Follow());
}

// The shown state changes after the server has agreed, so a refused follow needs no undoing. On a
// recoverable error input returns when the error dialog calls back; any other failure ends in
// OnError.
Routine FriendProfileSceneController::Follow()
{
    commonUIManager->InputNG();
    Api::FriendFollowRequest request;
    co_await request.Request(friendStatus.friend_search_code);
    if (request.IsSucceeded())
    {
        friendStatus.SetFollowFlg(true);
        // The new count is worked out here instead of being read from the server, and is held at
        // the maximum the profile came with.
        friendStatus.follower_count =
            ShiftedFollowerCount(friendStatus.follower_count, 1, friendStatus.max_follower_count);
        UpdateFollowStatus();
        commonUIManager->InputOK();
    }
    else if (request.IsRecoverable())
        FriendConst::ShowFollowErrorModal(&request.RecoverableError(),
                                          Guard(this, [this] { commonUIManager->InputOK(); }));
    else
        OnError();
}

void FriendProfileSceneController::OnFollowCancel()
{
    if (IsSelect())
        StartRoutine(Unfollow());
}

// Mirrors Follow with a delta of -1, but a recoverable error opens no dialog and just returns
// input.
Routine FriendProfileSceneController::Unfollow()
{
    commonUIManager->InputNG();
    Api::FriendCancelRequest request;
    co_await request.Request(friendStatus.friend_search_code);
    if (request.IsSucceeded())
    {
        friendStatus.SetFollowFlg(false);
        friendStatus.follower_count =
            ShiftedFollowerCount(friendStatus.follower_count, -1, friendStatus.max_follower_count);
        UpdateFollowStatus();
        commonUIManager->InputOK();
    }
    else if (request.IsRecoverable())
        commonUIManager->InputOK(); // "0115": not followed after all.
    else
        OnError();
}

void FriendProfileSceneController::OnLikeSend()
{
    if (IsSelect())
        StartRoutine(LikeSend());
}

Routine FriendProfileSceneController::LikeSend()
{
    commonUIManager->InputNG();
    // The sound plays before the request goes out, so the press is answered at once and not after
    // the server's reply.
    LikeSending::PlaySendSe();
    Api::LikeSendRequest request;
    co_await request.Request(friendStatus.friend_search_code);
    // Anything but Sent stops here, before the button and the count are touched; Failed also puts
    // the scene into its error state.
    if (const auto outcome = LikeSending::Settle(request); outcome != LikeSending::Outcome::Sent)
    {
        if (outcome == LikeSending::Outcome::Failed)
            OnError();
        co_return;
    }
    // The whole status is taken anew, so the like count shown below is the stored one and not a
    // local plus one.
    friendStatus = apiRequestManager->Get<Api::FriendStatus>();
    likeButton->SetInteractable(false);
    likeCountText->SetText(languageManager->Format(LocalizeKey::NumComma, friendStatus.total_received_like_count));
    LikeSending::LaunchLikeModeless(goldThumbnail);
    co_await LikeSending::LaunchEventBanner();
    commonUIManager->InputOK();
}

void FriendProfileSceneController::OnMessageSend()
{
    if (!IsSelect())
        return;
    // Messages need a follow in both directions; otherwise the modal shows its own error and no
    // picture is loaded.
    if (friendStatus.PlayerFollowStatus() != Api::BaseUserStatus::FollowStatus::Mutual)
        return friendMessageModal->ShowMutualError();
    // Input stays off until the thumbnail arrives, so a second press cannot start another load
    // meanwhile.
    commonUIManager->InputNG();
    thumbnailLoader->LoadTexture2DSimple(
        Common::Const::ThumbnailSmallUrlPath, friendStatus.friend_search_code, Guard(this, [this](TexturePtr texture) {
            commonUIManager->InputOK();
            // The loader's dummy texture stands for no picture and is passed on as null.
            OpenMessage(texture == thumbnailLoader->dummyTexture ? nullptr : std::move(texture));
        }));
}

void FriendProfileSceneController::OpenMessage(TexturePtr avatarTexture)
{
    friendMessageModal->Show(friendStatus.friend_search_code, friendStatus.nickname, std::move(avatarTexture),
                             friendStatus.introduction);
}

void FriendProfileSceneController::OnBlackListAdd()
{
    if (!IsSelect())
        return;
    // The dialog is put together between SetupBegin and Show. Cancel closes it directly, while OK
    // leaves the closing to AddToBlacklist, which does so in each of its three outcomes.
    textModal->SetupBegin(ButtonLayout::TwoN1P1, languageManager->LocalizeText(LocalizeKey::BlacklistAddTitle));
    textModal->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::Cancel),
                                   Guard(this, [this] { textModal->Close(); }));
    // The dialog stays open while the request runs.
    textModal->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::BlacklistAddOk),
                                   Guard(this, [this] { StartRoutine(AddToBlacklist()); }));
    textModal->SetupViewContent(ModalSize::Large, languageManager->LocalizeText(LocalizeKey::BlacklistAddMessage),
                                {.alignment = TextAnchor::MiddleLeft, .isFit = true});
    textModal->Show();
}

Routine FriendProfileSceneController::AddToBlacklist()
{
    commonUIManager->InputNG();
    Api::BlacklistAddRequest request;
    co_await request.Request(friendStatus.friend_search_code);
    if (request.IsSucceeded())
    {
        // Three follow fields are taken over, since blacklisting can change the follow in both
        // directions; the rest of friendStatus keeps its values.
        const auto other = apiRequestManager->Get<Api::FriendStatus>();
        friendStatus.follow_flg = other.follow_flg;
        friendStatus.follower_flg = other.follower_flg;
        friendStatus.follower_count = other.follower_count;
        ShowBlacklisted(true);
        UpdateFollowStatus();
        // The finish message uses the same textModal as the question, so it waits for the callback
        // that follows the closing.
        textModal->Close(Guard(this, [this] {
            commonUIManager->InputOK();
            textModal->ShowMessageOneButton(ModalSize::Small,
                                            languageManager->LocalizeText(LocalizeKey::BlacklistAddFinishTitle),
                                            languageManager->LocalizeText(LocalizeKey::BlacklistAddFinishMessage),
                                            languageManager->LocalizeText(LocalizeKey::Decide));
        }));
    }
    else if (request.IsRecoverable())
        textModal->Close(Guard(this, [this, error = request.RecoverableError()] {
            // error is a copy because request belongs to the coroutine, which may have ended by
            // the time the dialog has closed.
            commonUIManager->InputOK();
            ShowBlacklistAddError(error);
        }));
    else
    {
        // No callback is needed here, as OnError fades the scene out and no further message
        // follows.
        textModal->Close();
        OnError();
    }
}

void FriendProfileSceneController::ShowBlacklistAddError(const Vestra::HTTPCommunication::WWWRecoverableError& error)
{
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::BlacklistAddErrorTitle),
                           languageManager->LocalizeText(BlacklistAddErrorKey(error.status)));
}

void FriendProfileSceneController::OnBlackListDelete()
{
    if (!IsSelect())
        return;
    // The modal carries out the removal; its callback just brings the add button back.
    blacklistDeleteModal->ConfShow(friendStatus.friend_search_code, Guard(this, [this] { ShowBlacklisted(false); }));
}

void FriendProfileSceneController::OnAvatarDisplayFullOnOff()
{
    if (!IsSelect())
        return;
    // The view object is a temporary, made anew for each press from the panel, the switch and its
    // two buttons.
    CommonUI::ProfileWidgets::ProfileFullView{uiPanel, uiSwitchToggle, uiOnButton->Owner(), uiOffButton->Owner()}
        .Toggle(*commonUIManager);
}

// The deck buttons call this without a test of their own, so the Select test sits here.
void FriendProfileSceneController::ShowCardSimpleModal(const Api::CardMst::Card& card, int charm, bool canIllustChange)
{
    if (IsSelect())
        cardSimpleDetailModal->Show(card, charm, canIllustChange);
}

// Nothing sets Select again after this, so the profile's buttons stay dead and the screen stays
// dark until another scene takes over.
void FriendProfileSceneController::OnError()
{
    currentStatus = Status::Error;
    commonUIManager->FadeOut();
}

}
