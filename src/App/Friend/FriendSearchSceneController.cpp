/*
 * Runs the screen where a player finds others to follow, either from the server's recommendations
 * or by typing a friend code. Initialize loads the data, wires the buttons and opens the screen
 * last; until then currentStatus is not Select and the tap handlers return early. Taps that need
 * the server start a routine that blocks input, awaits its request and then either hands input
 * back or leaves the Select state. One player can be on show twice, as a recommended row and as
 * the search result, so a follow change goes through ApplyFollowFlg to reach both.
 */
#include "App/Friend/FriendSearchSceneController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/SocialRequests.h"
#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Sns.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Navigation/Friend.h"
#include "App/Navigation/Navigation.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Platform/Clipboard.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::Friend
{

namespace
{

const std::vector<Package> LoadPackageList{Package::TextureCard, Package::TextureTitle};

// Read afresh on each call, so the label, the copy button and the own-code check in SearchId share
// one source.
std::string OwnCode()
{
    return Vestra::User::UserConfig::GetFrinendSearchCode("");
}

}

bool FriendSearchSceneController::IsWellFormedCode(std::string_view code)
{
    // Not the locale's letters, which may reach beyond ASCII: a code is made of these alone.
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // all_of is true for an empty range, so emptiness needs its own test. "Ab12" passes, "ab-1"
    // fails at the hyphen and "" fails at the first test.
    return !code.empty() && std::ranges::all_of(code, isLetterOrDigit);
}

// Loading

Routine FriendSearchSceneController::Initialize()
{
    // Input stays off and the status stays short of Select until the end of this routine, so
    // handlers attached midway cannot act on a half-built screen.
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    co_await packageDataManager->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    Api::FriendSearchListRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End; // The request's notice takes over.
        co_return;
    }
    // The master data is read only after the request has succeeded. The cards are kept in a member
    // because leader-card taps look them up long after this routine has ended.
    cardMst = apiRequestManager->Get<Api::CardMst>();
    Container::Current().Bind<Api::SnsMst>(std::make_shared<Api::SnsMst>(apiRequestManager->Get<Api::SnsMst>()), this);
    titleMst = apiRequestManager->Get<Api::TitleMst>();
    // Labels follow the order of SortCategory, so the index the picker returns can be used on that
    // table directly in OnSelectSortCategory.
    std::vector<std::string> sortLabels;
    for (const auto& [type, key] : FriendConst::SortCategory)
        sortLabels.push_back(languageManager->LocalizeText(key));
    sortModalController->Initialize(sortLabels);
    // The rows get the address of the member, not a copy, so titleMst has to be filled before
    // UpdateRecommendList hands them entries.
    recommendRows->titleMst = &titleMst;
    // Rows report a friend code rather than a position, so a callback still reaches the right
    // player after a sort has changed the order.
    recommendRows->actions = {
        .follow = Guard(this, [this](const std::string& code) { OnFriendFollowRequestButton(code); }),
        .unfollow = Guard(this, [this](const std::string& code) { OnFriendFollowCancelButton(code); }),
        .leaderCard = Guard(this,
                            [this](const std::string& code) {
                                // Find gives null for a code that is not in the list, and the card
                                // lookup may give null as well; in both cases the tap does
                                // nothing. The Select check is left to ShowCardSimpleModal.
                                const FriendEntry* entry = recommendCellItemList.Find(code);
                                const auto* leader = entry ? &entry->info.leader_card_info : nullptr;
                                if (const auto* card = leader ? cardMst.GetByCardCd(leader->card_cd) : nullptr)
                                    ShowCardSimpleModal(*card, leader->parameter, leader->ChangeIllustFlg());
                            }),
    };
    UpdateRecommendList();
    ExecSort(FriendConst::SortType::LastLoginDesc, true);

    searchCellItem->Owner()->SetActive(false);
    searchErrorText->Owner()->SetActive(false);
    userIdText->SetText(OwnCode());
    // The field starts without a search to make, so the button is off until valueChanged reports
    // some text. Any non-empty text enables it; the form of the code is checked later, in
    // SearchId.
    searchIdButton->SetInteractable(false);
    searchIdInputField->valueChanged.Add(
        Guard(this, [this](const std::string& text) { searchIdButton->SetInteractable(!text.empty()); }));
    // The code is read from the cell at the time of the tap, not captured here, because the same
    // cell is filled again by each successful search.
    searchCellItem->requestButton->onClick.Add(
        Guard(this, [this] { OnFriendFollowRequestButton(searchCellItem->FriendSearchCode()); }));
    searchCellItem->cancelButton->onClick.Add(
        Guard(this, [this] { OnFriendFollowCancelButton(searchCellItem->FriendSearchCode()); }));
    searchCellItem->avatarImageButton->onClick.Add(Guard(this, [this] { OnFriendProfileButton(searchCellItem); }));
    searchCellItem->leaderCardThumbnailButton->onClick.Add(
        Guard(this, [this] { OnFriendShowCardSimpleModal(searchCellItem); }));
    searchIdButton->onClick.Add(Bind(this, &FriendSearchSceneController::OnSearchIdButton));
    userIdCopyButton->onClick.Add(Bind(this, &FriendSearchSceneController::OnUserIdCopyButton));

    tabButtonGroup->Setup(std::vector<CommonUI::ToggleButtonGroup::GroupButtonItem>{
        {tabRecommendButton, {recommendParent, recommendSubContentObject}}, {tabSearchButton, {searchParent}}});
    // The first tab is chosen before the tab handlers are attached. They would return early here
    // anyway, as the status is not yet Select.
    tabButtonGroup->SetSelect(0);
    recommendCautionObject->SetActive(recommendCellItemList.empty());
    tabRecommendButton->onClick.Add(Bind(this, &FriendSearchSceneController::OnClickTabRecommendButton));
    tabSearchButton->onClick.Add(Bind(this, &FriendSearchSceneController::OnClickTabSearchButton));
    sortButton->onClick.Add(Bind(this, &FriendSearchSceneController::OnClickSortButton));
    updateButton->onClick.Add(Bind(this, &FriendSearchSceneController::OnClickUpdateButton));
    UpdateFollowCount();

    systemSoundManager->PlayBgm(Common::Const::BgmSoundCd::FriendSearch);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle));
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter();
    // The status turns to Select only after the fade has finished and input is back on. From that
    // point the handlers attached above take effect.
    co_await commonUIManager->FadeInAndWait();
    commonUIManager->InputOK();
    currentStatus = Status::Select;
}

// The recommended list

void FriendSearchSceneController::UpdateRecommendList()
{
    recommendParent->SetActive(false);
    // The new records may tell the same players otherwise, so no row keeps what it showed.
    recommendRows->DestroyCells();
    recommendCellItemList.Clear();
    for (Api::OtherUserStatus& info : apiRequestManager->Get<Api::FriendRecommendList>().friend_list)
        recommendCellItemList.Add(std::move(info));
    // The type is the one already in force, so isForce is set to have the new records sorted
    // although the choice has not changed.
    ExecSort(sortType, true);
    recommendParent->SetActive(true);
}

// The one place that orders the recommended list: it sorts the entries, hands the rows the new
// order and renames the sort button, so the three stay in step.
void FriendSearchSceneController::ExecSort(FriendConst::SortType type, bool isForce)
{
    FriendListSort::ExecSort(type, sortType, recommendCellItemList, recommendScrollRect, isForce);
    recommendRows->SetEntries(recommendCellItemList.Shown());
    // The label is taken from the member after the sort, not from the argument, so it names the
    // order now in force.
    sortButtonText->SetText(
        FriendConst::SortButtonLabel(languageManager->LocalizeText(FriendConst::SortLabelKey(sortType))));
}

void FriendSearchSceneController::OnClickSortButton()
{
    if (!IsSelect())
        return;
    // The picker receives the current sort as the integer value of its enum, while the choice
    // comes back as a position in SortCategory.
    sortModalController->Setup(languageManager->LocalizeText(FriendConst::LocalizeKey::SortModalTitle),
                               static_cast<int>(sortType),
                               Bind(this, &FriendSearchSceneController::OnSelectSortCategory));
    sortModalController->Show();
}

void FriendSearchSceneController::OnSelectSortCategory(int index)
{
    // std::ssize is signed, so a negative index is compared as such: -1 fails the first test and
    // never reaches the cast to size_t. An index past the end is ignored too.
    if (index >= 0 && index < std::ssize(FriendConst::SortCategory))
        ExecSort(FriendConst::SortCategory[static_cast<std::size_t>(index)].first, false);
}

void FriendSearchSceneController::OnClickUpdateButton()
{
    if (IsSelect())
        StartRoutine(ReloadRecommendList());
}

Routine FriendSearchSceneController::ReloadRecommendList()
{
    commonUIManager->InputNG();
    Api::FriendRecommendListRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        // Input is not given back on this path and the status leaves Select, so the screen's
        // handlers stay inactive.
        currentStatus = Status::End;
        co_return;
    }
    UpdateRecommendList();
    // The button goes off before input comes back, so a second tap cannot start another reload.
    // The wait runs in a routine of its own, which leaves the rest of the screen usable meanwhile.
    updateButton->SetInteractable(false);
    StartRoutine(ReActivateUpdateButton());
    commonUIManager->InputOK();
}

Routine FriendSearchSceneController::ReActivateUpdateButton()
{
    co_await Seconds(UpdateButtonReActiveTimer);
    updateButton->SetInteractable(true);
}

// Tabs

void FriendSearchSceneController::OnClickTabRecommendButton()
{
    if (!IsSelect())
        return;
    recommendScrollRect->SetVerticalNormalizedPosition(1);
    recommendCautionObject->SetActive(recommendCellItemList.empty());
    updateButton->Owner()->SetActive(true);
    sortButton->Owner()->SetActive(true);
}

void FriendSearchSceneController::OnClickTabSearchButton()
{
    if (!IsSelect())
        return;
    searchScrollRect->SetVerticalNormalizedPosition(1);
    // Refreshing and sorting concern the recommended list alone, so both buttons are hidden here
    // and brought back by the recommend tab's handler.
    updateButton->Owner()->SetActive(false);
    sortButton->Owner()->SetActive(false);
}

// The search by code

void FriendSearchSceneController::OnSearchIdButton()
{
    const std::string code = searchIdInputField->GetText();
    if (IsSelect() && !code.empty())
        StartRoutine(SearchId(code));
}

// The code is taken by value because the routine outlives its caller: a reference to the handler's
// local string would dangle after the first suspension.
Routine FriendSearchSceneController::SearchId(std::string code)
{
    commonUIManager->InputNG();
    // The two local checks come before the request, so the player's own code or a malformed one
    // costs no round trip. Both end in SearchIdCatchError, which turns input back on.
    if (code == OwnCode())
    {
        SearchIdCatchError(languageManager->LocalizeText(LocalizeKey::IdSearchError1));
        co_return;
    }
    if (!IsWellFormedCode(code))
    {
        SearchIdCatchError(languageManager->LocalizeText(LocalizeKey::IdSearchError2));
        co_return;
    }
    Api::FriendStatusRequest request;
    co_await request.Request(code, Api::FriendStatusRequest::StatusType::Search);
    if (request.IsSucceeded())
    {
        searchCellItem->Owner()->SetActive(true);
        searchCellItem->Setup(apiRequestManager->Get<Api::FriendStatus>(), &titleMst);
        searchErrorText->Owner()->SetActive(false);
        commonUIManager->InputOK();
    }
    else if (request.IsRecoverable())
        SearchIdCatchError(languageManager->LocalizeText(LocalizeKey::IdSearchError2));
    else
        currentStatus = Status::End;
}

// Shared ending for a search without a result. It hides the cell, so the player found earlier does
// not stay beside the error, and it restores the input that SearchId blocked.
void FriendSearchSceneController::SearchIdCatchError(const std::string& text)
{
    searchCellItem->Owner()->SetActive(false);
    searchErrorText->SetText(text);
    searchErrorText->Owner()->SetActive(true);
    commonUIManager->InputOK();
}

void FriendSearchSceneController::OnUserIdCopyButton()
{
    if (!IsSelect())
        return;
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::IdCopyEndModalTitle),
                           languageManager->LocalizeText(LocalizeKey::IdCopyEndModalMessage));
    Resolve<Platform::IClipboard>().SetText(OwnCode());
}

// Rows

void FriendSearchSceneController::OnFriendProfileButton(Ref<FriendListCellItem> cell)
{
    if (!IsSelect() || !Navigation::CheckAvailable(SceneConst::Name::FriendProfileScene))
        return;
    // Leaving Select before the scene change makes any further tap fail IsSelect, so the change is
    // asked for once.
    currentStatus = Status::End;
    Navigation::FriendProfile::ChangeScene(cell->FriendSearchCode());
}

void FriendSearchSceneController::OnFriendShowCardSimpleModal(Ref<FriendListCellItem> cell)
{
    if (!IsSelect() || !cell->FriendStatus())
        return;
    // The leader may be null, and so may the card looked up from its code; the modal opens only
    // when both exist.
    const auto* leader = cell->FriendStatus()->GetLeaderCardInfo();
    const auto* card = leader ? cardMst.GetByCardCd(leader->card_cd) : nullptr;
    if (card)
        ShowCardSimpleModal(*card, leader->parameter, leader->ChangeIllustFlg());
}

void FriendSearchSceneController::ShowCardSimpleModal(const Api::CardMst::Card& card, std::int64_t charm,
                                                      bool isChangeIllust)
{
    if (IsSelect())
        cardSimpleDetailModal->Show(card, static_cast<std::int32_t>(charm), isChangeIllust);
}

void FriendSearchSceneController::OnFriendFollowRequestButton(const std::string& friendSearchCode)
{
    if (IsSelect())
        StartRoutine(Follow(friendSearchCode, true));
}

void FriendSearchSceneController::OnFriendFollowCancelButton(const std::string& friendSearchCode)
{
    if (IsSelect())
        StartRoutine(Follow(friendSearchCode, false));
}

void FriendSearchSceneController::ApplyFollowFlg(const std::string& friendSearchCode, bool isFollow)
{
    // The record is changed first and the rows are then given the entries again to show it. A
    // player found only by search has no entry here, and this step is skipped.
    if (FriendEntry* entry = recommendCellItemList.Find(friendSearchCode))
    {
        entry->info.SetFollowFlg(isFollow);
        recommendRows->SetEntries(recommendCellItemList.Shown());
    }
    // The search cell counts only while it is visible, since a hidden one may still hold the
    // player of an earlier search.
    if (searchCellItem->Owner()->IsActive() && searchCellItem->FriendSearchCode() == friendSearchCode)
        searchCellItem->ApplyFollowFlg(isFollow);
}

// Sends a follow or an unfollow and settles one of four outcomes. Success updates both copies and
// the count; a recoverable failure to follow opens a modal whose callback restores input; a
// recoverable failure to unfollow restores input at once; anything else sets Error and fades the
// screen out. The code is held by value because it is needed again after the wait.
Routine FriendSearchSceneController::Follow(std::string friendSearchCode, bool isFollow)
{
    commonUIManager->InputNG();
    FriendConst::FollowCall call = FriendConst::SendFollow(isFollow, friendSearchCode);
    // The outcome is read from call.request only after this wait; before it, the request has no
    // result to judge.
    co_await std::move(call.routine);
    const Api::AbstractApiRequestBase& outcome = call.request;
    if (outcome.IsSucceeded())
    {
        ApplyFollowFlg(friendSearchCode, isFollow);
        UpdateFollowCount();
        commonUIManager->InputOK();
    }
    else if (outcome.IsRecoverable() && isFollow)
        FriendConst::ShowFollowErrorModal(&outcome.RecoverableError(),
                                          Guard(this, [this] { commonUIManager->InputOK(); }));
    else if (outcome.IsRecoverable())
        commonUIManager->InputOK();
    else
    {
        currentStatus = Status::Error;
        commonUIManager->FadeOut();
    }
}

void FriendSearchSceneController::UpdateFollowCount()
{
    const auto status = apiRequestManager->Get<Api::UserStatus>();
    followCountText->SetText(FriendConst::CountText(status.follow_count, status.max_follow_count));
}

}
