/*
 * Runs the follow list and follower list scenes, from loading to the actions of their rows.
 * Initialize gets the players through the derived class's RequestList and ReadList, stores them in
 * cellItemList, then sorts, filters and fades in. A tapped row reports a friend search code, which
 * is looked up in cellItemList; a successful request changes that entry, and ShowRows redraws from
 * it. currentStatus gates the sort, filter, follow and card taps, which act only in Select.
 */
#include "App/Friend/FriendListSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/Friend.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Friend
{

namespace
{

// The same list goes to the load and to the queued unload in Initialize, so a package added here
// takes part in both.
const std::vector<Package> LoadPackageList{Package::TextureCard, Package::TextureTitle};

}

// Loading

Routine FriendListSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    // Input stays off through the waits below and comes back once the fade-in has ended.
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    co_await packageDataManager->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    // RequestList reports its outcome through this flag, as awaiting it yields no value. Shared
    // ownership keeps the flag alive for as long as the request's coroutine holds it.
    const auto isSucceeded = std::make_shared<bool>(false);
    co_await RequestList(isSucceeded);
    if (!*isSucceeded)
    {
        currentStatus = Status::End; // The request's notice takes over.
        co_return;
    }
    cardMst = apiRequestManager->Get<Api::CardMst>();
    titleMst = apiRequestManager->Get<Api::TitleMst>();
    std::vector<std::string> sortLabels;
    for (const auto& [type, key] : FriendConst::SortCategory)
        sortLabels.push_back(languageManager->LocalizeText(key));
    sortModalController->Initialize(sortLabels);

    // ReadList returns its vector by value, so the players can be moved out without emptying the
    // stored response.
    for (Api::OtherUserStatus& info : ReadList())
        cellItemList.Add(std::move(info));
    // Must come before the first ExecSort, which already draws rows: they read the titles through
    // the pointer set here.
    SetUpRows();
    // sortType and filterType already hold these values, so the first pass is forced; later picks
    // from the buttons are not.
    ExecSort(FriendConst::SortType::LastLoginDesc, true);
    ExecFilter(FriendConst::FilterType::All, true);
    UpdateFollowCount();
    sortButton->onClick.Add(Bind(this, &FriendListSceneController::OnClickSortButton));
    filterButton->onClick.Add(Bind(this, &FriendListSceneController::OnClickFilterButton));
    sortButton->Owner()->SetActive(!cellItemList.empty());
    filterButton->Owner()->SetActive(!cellItemList.empty());

    systemSoundManager->PlayBgm(Common::Const::BgmSoundCd::FriendList);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(GetKind().sceneTitle));
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter();
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
    // Set only after the fade-in, so that a tap during loading finds another status and is
    // dropped.
    currentStatus = Status::Select;
    if (GetKind().isNoFollowModal && cellItemList.empty())
        textModal->ShowMessage(
            ModalSize::Small,
            languageManager->LocalizeText(FriendFollowListSceneController::LocalizeKey::NoFollowModalTitle),
            languageManager->LocalizeText(FriendFollowListSceneController::LocalizeKey::NoFollowModalMessage));
}

void FriendListSceneController::SetUpRows()
{
    // The rows keep a pointer to this field, not a copy of the titles, so the field must outlive
    // their use of it.
    rows->titleMst = &titleMst;
    // unblock and profile are left empty: a row ignores a tap without an action, except on the
    // avatar, which then opens the profile.
    rows->actions = {
        .follow = Guard(this, [this](const std::string& code) { OnClickRequestButton(code); }),
        .unfollow = Guard(this, [this](const std::string& code) { OnClickCancelButton(code); }),
        .removeFollower = Guard(this, [this](const std::string& code) { OnClickFollowerCancelButton(code); }),
        .leaderCard = Guard(this,
                            [this](const std::string& code) {
                                if (const FriendEntry* entry = cellItemList.Find(code))
                                    ShowCardSimpleModal(entry->info.leader_card_info);
                            }),
    };
}

// Hands the rows pointers into cellItemList, so entries must stay where they are while rows show
// them. Initialize adds all players before the first call.
void FriendListSceneController::ShowRows()
{
    rows->SetEntries(cellItemList.Shown());
}

// Sort and filter

void FriendListSceneController::ExecSort(FriendConst::SortType type, bool isForce)
{
    FriendListSort::ExecSort(type, sortType, cellItemList, scrollRect, isForce);
    ShowRows();
    // Reads the label from sortType rather than from the argument, so the button names the sort
    // that is in force after the call.
    sortButtonText->SetText(
        FriendConst::SortButtonLabel(languageManager->LocalizeText(FriendConst::SortLabelKey(sortType))));
}

void FriendListSceneController::ExecFilter(FriendConst::FilterType type, bool isForce)
{
    FriendListSort::ExecFilter(type, filterType, cellItemList, scrollRect, isForce);
    ShowRows();
    filterButtonText->SetText(languageManager->LocalizeText(FriendConst::FilterLabelKey(filterType)));
    // Comes after the filter has run, since the notice depends on which entries are shown.
    UpdateCaution();
}

// Turns the notice on when no entry is shown. That covers an empty list, for which none_of is
// true, as well as a filter that leaves, say, 0 of 5 players.
void FriendListSceneController::UpdateCaution()
{
    cautionObject->SetActive(std::ranges::none_of(cellItemList, &FriendEntry::isShown));
}

void FriendListSceneController::OnClickSortButton()
{
    if (currentStatus != Status::Select)
        return;
    sortModalController->Setup(languageManager->LocalizeText(FriendConst::LocalizeKey::SortModalTitle),
                               static_cast<int>(sortType),
                               Bind(this, &FriendListSceneController::OnSelectSortCategory));
    sortModalController->Show();
}

// The index is a position in SortCategory, the order in which Initialize built the labels. With 4
// categories, 0 to 3 are applied, while -1 or 4 changes nothing.
void FriendListSceneController::OnSelectSortCategory(int index)
{
    if (index >= 0 && index < std::ssize(FriendConst::SortCategory))
        ExecSort(FriendConst::SortCategory[static_cast<std::size_t>(index)].first, false);
}

void FriendListSceneController::OnClickFilterButton()
{
    if (currentStatus != Status::Select)
        return;
    // A two-way switch: All becomes Mutal, and whatever else is set goes back to All.
    ExecFilter(filterType == FriendConst::FilterType::All ? FriendConst::FilterType::Mutal
                                                          : FriendConst::FilterType::All,
               false);
}

// Counts

void FriendListSceneController::UpdateFollowCount()
{
    // Read afresh on each call, so callers that have sent a request must wait for its success
    // first.
    const auto status = apiRequestManager->Get<Api::UserStatus>();
    followCountText->SetText(FriendConst::CountText(status.follow_count, status.max_follow_count));
    // Only the follower list has this text, so it may be unset.
    if (followerCountText)
        followerCountText->SetText(FriendConst::CountText(status.follower_count, status.max_follower_count));
}

// Rows

void FriendListSceneController::OnClickRequestButton(const std::string& friendSearchCode)
{
    if (currentStatus == Status::Select)
        StartRoutine(Follow(friendSearchCode, true));
}

void FriendListSceneController::OnClickCancelButton(const std::string& friendSearchCode)
{
    if (currentStatus == Status::Select)
        StartRoutine(Follow(friendSearchCode, false));
}

// Takes the code by value because the caller's string belongs to a row cell, which may be given
// another player while the request is under way. The filter is not run again afterwards, so a
// player unfollowed under Mutal is not filtered out by this step.
Routine FriendListSceneController::Follow(std::string friendSearchCode, bool isFollow)
{
    commonUIManager->InputNG();
    FriendConst::FollowCall call = FriendConst::SendFollow(isFollow, friendSearchCode);
    // Only the routine is moved out; call.request stays in this coroutine and is read for the
    // outcome below.
    co_await std::move(call.routine);
    if (call.request.IsSucceeded())
    {
        if (FriendEntry* entry = cellItemList.Find(friendSearchCode))
            entry->info.SetFollowFlg(isFollow);
        // The row still shows the same player, so this updates its follow flags and keeps its
        // pictures.
        ShowRows();
        UpdateFollowCount();
        commonUIManager->InputOK();
    }
    else if (call.request.IsRecoverable() && isFollow)
        FriendConst::ShowFollowErrorModal(&call.request.RecoverableError(),
                                          Guard(this, [this] { commonUIManager->InputOK(); }));
    else if (call.request.IsRecoverable())
        commonUIManager->InputOK();
    else
        OnError();
}

void FriendListSceneController::OnClickFollowerCancelButton(const std::string& friendSearchCode)
{
    ShowFollewerCancelModal(friendSearchCode);
}

// Asks before removing. The callback copies the code, since the row's own string may change while
// the modal is open.
void FriendListSceneController::ShowFollewerCancelModal(const std::string& friendSearchCode)
{
    using Key = FriendFollowerListSceneController::LocalizeKey;
    textModal->ShowMessageTwoButton(
        ModalSize::Middle, languageManager->LocalizeText(Key::FollwerCancelModalTitle),
        languageManager->LocalizeText(Key::FollwerCancelModalMessage),
        languageManager->LocalizeText(Key::FollwerCancelModalPositive),
        languageManager->LocalizeText(Key::FollwerCancelModalNegative),
        Guard(this, [this, friendSearchCode] { StartRoutine(RemoveFollower(friendSearchCode)); }));
}

Routine FriendListSceneController::RemoveFollower(std::string friendSearchCode)
{
    commonUIManager->InputNG();
    Api::FriendDeleteRequest request;
    co_await request.Request(friendSearchCode);
    if (request.IsSucceeded())
    {
        if (FriendEntry* entry = cellItemList.Find(friendSearchCode))
        {
            // The entry stays in the list; this mark makes its row drop the removal button and
            // take the height that goes without it.
            entry->isFollowerRemoved = true;
            entry->info.SetFollowerFlg(false);
        }
        ShowRows();
        UpdateFollowCount();
        commonUIManager->InputOK();
    }
    else if (request.IsRecoverable())
        commonUIManager->InputOK();
    else
        OnError();
}

// Shows nothing when the card code is not in the card master, as the lookup then gives null.
void FriendListSceneController::ShowCardSimpleModal(const Api::OtherUserStatus::CardInfo& leader)
{
    if (currentStatus != Status::Select)
        return;
    if (const auto* card = cardMst.GetByCardCd(leader.card_cd))
        cardSimpleDetailModal->Show(*card, static_cast<std::int32_t>(leader.parameter), leader.ChangeIllustFlg());
}

// Leaving Select makes the gated taps do nothing from here on.
void FriendListSceneController::OnError()
{
    currentStatus = Status::Error;
    commonUIManager->FadeOut();
}

// The two lists

const FriendListSceneController::Kind& FriendFollowListSceneController::GetKind() const
{
    // Static, so the reference returned stays valid after the call.
    static constexpr Kind kind{CellType::List, LocalizeKey::SceneTitle, true};
    return kind;
}

// Must finish with success before ReadList is called, which takes the list from what
// ApiRequestManager holds.
Routine FriendFollowListSceneController::RequestList(std::shared_ptr<bool> isSucceeded)
{
    Api::FriendFollowListRequest request;
    co_await request.Request();
    *isSucceeded = request.IsSucceeded();
}

std::vector<Api::OtherUserStatus> FriendFollowListSceneController::ReadList() const
{
    // Resolved here because the base class keeps its injected manager private.
    return Resolve<ApiRequestManager>().Get<Api::FriendFollowList>().friend_list;
}

const FriendListSceneController::Kind& FriendFollowerListSceneController::GetKind() const
{
    static constexpr Kind kind{CellType::FollowerList, LocalizeKey::SceneTitle, false};
    return kind;
}

Routine FriendFollowerListSceneController::RequestList(std::shared_ptr<bool> isSucceeded)
{
    Api::FriendFollowerListRequest request;
    co_await request.Request();
    *isSucceeded = request.IsSucceeded();
}

std::vector<Api::OtherUserStatus> FriendFollowerListSceneController::ReadList() const
{
    return Resolve<ApiRequestManager>().Get<Api::FriendFollowerList>().friend_list;
}

}
