/*
 * Runs the like list screen: it loads the lists, fills three tabs with rows, and sends likes to
 * one player or to those left in the open tab. Init loads step by step and ends in CheckTutorial,
 * which sets Status::Select; until then the handlers guarded by IsSelect do nothing. A like passes
 * through CheckChengeDate, then LikeSend, then RefreshLists, which rereads the list held by
 * ApiRequestManager. The sending routines turn input off first, and each way out settles whether
 * it comes back.
 */
#include "App/LikeList/LikeListSceneController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/UserRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/LikeList/LikeConst.h"
#include "App/LikeList/LikeSending.h"
#include "App/Navigation/FriendProfile.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::LikeList
{

namespace
{

namespace UnixTime = Vestra::Utilities::UnixTime;
using Common::Tutorial::FirstTutorialType;

const std::vector<Package> LoadPackageList{Package::TextureCard, Package::TextureItem, Package::TextureTitle};
constexpr char UpdateSeCd[] = "2501";

// Returns a reference into `list`, so the list must outlive its use; UpdateAllList passes the
// member likeList.
const std::vector<Api::LikeUserStatus>& UsersOf(const Api::LikeList& list, LikeListCellItem::Type type)
{
    switch (type)
    {
    case LikeListCellItem::Type::Received: return list.received_like_user_list;
    case LikeListCellItem::Type::Send: return list.send_like_user_list;
    case LikeListCellItem::Type::MutualFollow: break;
    }
    return list.mutual_follow_list;
}

}

// Rules

bool LikeListSceneController::IsDayChanged(std::int64_t listTime, std::int64_t now, std::int64_t timeZoneOffset)
{
    // Moving both times back by DayChangeTime hours lets plain calendar dates be compared. With
    // the hour and the offset at 0, 86399 and 86400 fall on 1 and 2 January 1970, so one second
    // apart is already a change. With an hour of 4, 03:59 would still belong to the day before.
    const auto dayOf = [timeZoneOffset](std::int64_t time) {
        return UnixTime::FromUnixTime(time, timeZoneOffset).AddHours(-DayChangeTime).Date();
    };
    return dayOf(listTime) != dayOf(now);
}

std::vector<std::string> LikeListSceneController::AllLikeCodes(const std::vector<Api::LikeUserStatus>& rows, Type type)
{
    std::vector<std::string> codes;
    // From A, B (already liked) and C, the received tab gives C, A and the other tabs give A, C.
    for (const auto& user : rows)
        if (!user.SendLikeFlg())
            codes.push_back(user.friend_search_code);
    if (type == Type::Received)
        std::ranges::reverse(codes);
    return codes;
}

LikeListSceneController::ListType LikeListSceneController::ListTypeOf(Type type)
{
    switch (type)
    {
    case Type::Received: return ListType::Receive;
    case Type::Send: return ListType::Send;
    case Type::MutualFollow: break;
    }
    return ListType::Mutual;
}

const char* LikeListSceneController::NoTargetStatus(const Api::LikeList& list)
{
    // With 3 of 10 likes used the answer is "0331", at 10 of 10 it is "0325". It makes sense only
    // once AllLikeCodes has come back empty.
    return list.daily_send_like_count < list.max_daily_send_like_count ? "0331" : "0325";
}

void LikeListSceneController::OnDestroyed()
{
    if (packageDataManager)
        packageDataManager->UnloadPackage({Package::TextureCard}, /*isQueue=*/true);
}

// Loading

Routine LikeListSceneController::Init()
{
    currentStatus = Status::Initalize;
    // The row templates are hidden here, and AddRow switches each copy on.
    for (const Tab& tab : tabs)
        tab.rowBase->Owner()->SetActive(false);
    commonUIManager->InputNG();
    co_await appSceneManager->UnloadScenes();
    co_await packageDataManager->LoadPackageCoroutine(LoadPackageList);
    packageDataManager->UnloadPackage(LoadPackageList, /*isQueue=*/true);

    Api::LikeListRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End; // The request's notice takes over.
        co_return;
    }
    // The masters must be in place before UpdateAllList, because each row's Setup is given a
    // pointer to titleMst.
    cardMst = apiRequestManager->Get<Api::CardMst>();
    titleMst = apiRequestManager->Get<Api::TitleMst>();
    UpdateAllList();
    const auto gold = std::make_shared<TexturePtr>();
    co_await LikeSending::LoadGoldThumbnail(gold);
    goldThumbnail = *gold;
    co_await LikeSending::LaunchEventBanner();

    std::vector<ToggleButtonGroup::GroupButtonItem> items;
    // The group's index, the Type value and the position in `tabs` must share one numbering,
    // because SelectedType and TabOf cast between them.
    for (const Tab& tab : tabs)
        items.push_back({tab.button, {tab.panel}});
    tabButtonGroup->Setup(std::move(items));
    tabButtonGroup->SetSelect(static_cast<int>(Type::Received));
    UpdateCaution();
    tabs[0].button->onClick.Add(Bind(this, &LikeListSceneController::OnClickTabLikeReceivedButton));
    tabs[1].button->onClick.Add(Bind(this, &LikeListSceneController::OnClickTabLikeSendButton));
    tabs[2].button->onClick.Add(Bind(this, &LikeListSceneController::OnClickTabMutualFollowButton));
    allLikeButton->onClick.Add(Bind(this, &LikeListSceneController::OnAllLikeSendButton));

    UpdateCounts();
    systemSoundManager->PlayBgm(Common::Const::BgmSoundCd::LikeList);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle),
                                    {.helpCb = Bind(this, &LikeListSceneController::OnHelpButton)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter();
    co_await commonUIManager->FadeInAndWait();
    co_await CheckTutorial();
}

// The lists

void LikeListSceneController::UpdateAllList()
{
    // The list and its time are taken together, as CheckChengeDate later judges the list by
    // listLastTimestamp. Call this right after an answer that carries the list, before another
    // request moves Timestamp() on.
    likeList = apiRequestManager->Get<Api::LikeList>();
    listLastTimestamp = apiRequestManager->Timestamp();
    for (const Type type : {Type::Received, Type::Send, Type::MutualFollow})
        UpdateList(type, UsersOf(likeList, type));
    TabOf(Type::Send).scrollRect->SetVerticalNormalizedPosition(1);
}

void LikeListSceneController::UpdateList(Type type, const std::vector<Api::LikeUserStatus>& users)
{
    Tab& tab = TabOf(type);
    // Covers the first call and also a tab that has stayed empty, which can therefore gain rows on
    // a later refresh.
    if (tab.rows.empty())
        return BuildRows(type, users);
    if (type == Type::Send)
    {
        // The sent tab is rebuilt in full, so whoever the new list names appears at once and in
        // its order. The row objects are destroyed before the entries that lead to them are
        // cleared.
        for (const auto& [code, row] : tab.rows)
            if (row)
                Destroy(row->Owner());
        tab.rows.clear();
        return BuildRows(type, users);
    }
    // Only the rows already shown are refreshed: newcomers wait for the next visit, and those who left stay.
    for (const auto& user : users)
    {
        // Matched by friend code and not by position, as the new list can be longer, shorter or in
        // another order.
        const auto found =
            std::ranges::find_if(tab.rows, [&](const auto& entry) { return entry.first == user.friend_search_code; });
        if (found != tab.rows.end() && found->second)
            found->second->Setup(user, type, &titleMst);
    }
}

void LikeListSceneController::BuildRows(Type type, const std::vector<Api::LikeUserStatus>& users)
{
    const Ref<SceneObject> panel = TabOf(type).panel;
    // The panel is hidden while rows are added and then put back as it was, so building a tab that
    // is not open does not show it.
    const bool wasShown = panel->IsActive();
    panel->SetActive(false);
    for (const auto& user : users)
        AddRow(type, user);
    panel->SetActive(wasShown);
}

void LikeListSceneController::AddRow(Type type, const Api::LikeUserStatus& user)
{
    Tab& tab = TabOf(type);
    // A player whom the server lists twice gets one row.
    if (std::ranges::any_of(tab.rows, [&](const auto& entry) { return entry.first == user.friend_search_code; }))
        return;
    const Ref<LikeListCellItem> row = Instantiate(tab.rowBase, tab.rowParent);
    row->Owner()->SetActive(true);
    // The handlers outlive `user`, which refers to a list entry that the next refresh replaces.
    // The avatar handler therefore copies the code, while the other two keep the row and read its
    // userInfo at the click.
    row->likeSendButton->onClick.Add(Guard(this, [this, row] { OnLikeSendButton(row); }));
    row->AvatarImageButton()->onClick.Add(Guard(this, [this, code = user.friend_search_code] {
        if (IsSelect())
            Navigation::FriendProfile::ChangeScene(code);
    }));
    row->PartnerImageButton()->onClick.Add(Guard(this, [this, row] {
        const auto& leader = row->userInfo.leader_card_info;
        if (const auto* card = leader.card_cd.empty() ? nullptr : cardMst.GetByCardCd(leader.card_cd))
            ShowCardSimpleModal(*card, static_cast<int>(leader.parameter), leader.ChangeIllustFlg());
    }));
    tab.rows.emplace_back(user.friend_search_code, row);
    row->Setup(user, type, &titleMst);
}

void LikeListSceneController::RefreshLists()
{
    UpdateAllList();
    UpdateCounts();
    UpdateCaution();
}

void LikeListSceneController::UpdateCounts()
{
    likeReceivedCountText->SetText(languageManager->Format(LocalizeKey::DayCount, likeList.daily_received_like_count));
    likeSendCountText->SetText(languageManager->Format(LocalizeKey::DayCount, likeList.daily_send_like_count));
    totalLikeCountText->SetText(languageManager->Format(LocalizeKey::NumComma, likeList.total_received_like_count));
}

// Tabs

LikeListSceneController::Type LikeListSceneController::SelectedType() const
{
    // A negative index means that no tab is selected, and the received tab stands in.
    const int index = tabButtonGroup->GetSelectIndex();
    return index < 0 ? Type::Received : static_cast<Type>(index);
}

void LikeListSceneController::UpdateCaution()
{
    // Judged by the rows and not by likeList: a received or mutual tab whose players have all left
    // the list keeps its rows, and so shows no caution.
    cautionObject->SetActive(TabOf(SelectedType()).rows.empty());
}

void LikeListSceneController::OnClickTab(Type)
{
    if (IsSelect())
        UpdateCaution();
}

void LikeListSceneController::OnClickTabLikeReceivedButton()
{
    OnClickTab(Type::Received);
}

void LikeListSceneController::OnClickTabLikeSendButton()
{
    OnClickTab(Type::Send);
}

void LikeListSceneController::OnClickTabMutualFollowButton()
{
    OnClickTab(Type::MutualFollow);
}

// The first visit and help

Routine LikeListSceneController::CheckTutorial()
{
    co_await tutorialFirstInfoManager->ShowCheck(FirstTutorialType::LikeList);
    // With the modal up, input is left off here and SaveTutorial turns it on after either answer.
    // Status::Select is set in both cases, since OnHelpButton, which SaveTutorial calls for Look,
    // does nothing without it.
    if (tutorialFirstInfoManager->IsWillShow())
        ShowFirstTutorialInfoModal();
    else
        commonUIManager->InputOK();
    currentStatus = Status::Select;
}

void LikeListSceneController::ShowFirstTutorialInfoModal()
{
    textModal->ShowMessageTwoButton(
        ModalSize::Middle, languageManager->LocalizeText(LocalizeKey::TutorialTitle),
        languageManager->LocalizeText(LocalizeKey::TutorialMessage), languageManager->LocalizeText(LocalizeKey::Look),
        languageManager->LocalizeText(LocalizeKey::Skip), Guard(this, [this] { StartRoutine(SaveTutorial(true)); }),
        Guard(this, [this] { StartRoutine(SaveTutorial(false)); }));
}

Routine LikeListSceneController::SaveTutorial(bool isLook)
{
    commonUIManager->InputNG();
    co_await tutorialFirstInfoManager->Save(FirstTutorialType::LikeList);
    commonUIManager->InputOK();
    if (isLook)
        OnHelpButton();
}

void LikeListSceneController::OnHelpButton()
{
    if (IsSelect())
        basicWebViewModal->ShowSitePage(LocalizeKey::HelpUrl, LocalizeKey::HelpTitle);
}

void LikeListSceneController::ShowCardSimpleModal(const Api::CardMst::Card& card, int charm, bool canIllustChange)
{
    if (IsSelect())
        cardSimpleDetailModal->Show(card, charm, canIllustChange);
}

// Likes

Routine LikeListSceneController::CheckChengeDate(std::shared_ptr<bool> isStale, std::shared_ptr<bool> isFailed)
{
    Api::UserAccessRequest request;
    // This request brings the present time: Timestamp() is read only after it has answered, while
    // listLastTimestamp still dates the list on show. On failure isStale keeps the caller's false,
    // so callers have to look at isFailed too.
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        *isFailed = true;
        co_return;
    }
    *isStale = IsDayChanged(listLastTimestamp, apiRequestManager->Timestamp(), apiRequestManager->TimeZoneOffset());
}

void LikeListSceneController::OnLikeSendButton(Ref<LikeListCellItem> row)
{
    if (IsSelect() && row)
        StartRoutine(LikeOne(row->userInfo.friend_search_code));
}

// The code is taken by value because the routine goes on across waits, during which the row can
// disappear.
Routine LikeListSceneController::LikeOne(std::string friendSearchCode)
{
    commonUIManager->InputNG();
    const auto isStale = std::make_shared<bool>(false), isFailed = std::make_shared<bool>(false);
    co_await CheckChengeDate(isStale, isFailed);
    // Nothing is sent on either path. UpdateListModalShow turns input on again, while OnError
    // leaves it off.
    if (*isFailed || *isStale)
    {
        if (*isFailed)
            OnError();
        else
            UpdateListModalShow();
        co_return;
    }
    co_await LikeSend({std::move(friendSearchCode)}, ListType::None, false);
}

void LikeListSceneController::OnAllLikeSendButton()
{
    if (IsSelect())
        StartRoutine(AllLikeSend());
}

Routine LikeListSceneController::AllLikeSend()
{
    commonUIManager->InputNG();
    const auto isStale = std::make_shared<bool>(false), isFailed = std::make_shared<bool>(false);
    co_await CheckChengeDate(isStale, isFailed);
    if (*isFailed || *isStale)
    {
        if (*isFailed)
            OnError();
        else
            UpdateListModalShow();
        co_return;
    }
    const Type type = SelectedType();
    std::vector<Api::LikeUserStatus> shown;
    // The targets come from the rows on show and not from likeList, so a player who has no row yet
    // is not liked unseen.
    for (const auto& [code, row] : TabOf(type).rows)
        if (row)
            shown.push_back(row->userInfo);
    std::vector<std::string> codes = AllLikeCodes(shown, type);
    if (codes.empty())
    {
        // Input was turned off at the top, so closing the message has to turn it on.
        LikeConst::ShowLikeSendErrorModal(NoTargetStatus(likeList),
                                          Guard(this, [this] { commonUIManager->InputOK(); }));
        co_return;
    }
    co_await LikeSend(std::move(codes), ListTypeOf(type), true);
}

Routine LikeListSceneController::LikeSend(std::vector<std::string> codes, ListType listType, bool isAll)
{
    LikeSending::PlaySendSe();
    Api::LikeSendRequest request;
    co_await request.Request(codes, listType);
    // Input is already off when this routine starts, and each way out settles it: a refusal's
    // message turns it on when closed, a failure leaves it off through OnError, and success turns
    // it on after the banner.
    if (const auto outcome = LikeSending::Settle(request); outcome != LikeSending::Outcome::Sent)
    {
        if (outcome == LikeSending::Outcome::Failed)
            OnError();
        co_return;
    }
    // No second list request is made. The refresh comes before the toast, so rows and counts are
    // up to date when it appears.
    RefreshLists();
    LikeSending::LaunchLikeModeless(goldThumbnail);
    if (isAll)
        Common::Advertising::AdUtility::TrackLikeAll();
    co_await LikeSending::LaunchEventBanner();
    commonUIManager->InputOK();
}

// The like that led here is dropped; after the reload the player has to tap again.
void LikeListSceneController::UpdateListModalShow()
{
    systemSoundManager->PlaySe(UpdateSeCd);
    commonUIManager->InputOK();
    textModal->ShowMessageOneButton(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::UpdateTitle),
                                    languageManager->LocalizeText(LocalizeKey::UpdateMessage),
                                    languageManager->LocalizeText(LocalizeKey::Decide),
                                    Guard(this, [this] { StartRoutine(ReloadList()); }));
}

Routine LikeListSceneController::ReloadList()
{
    commonUIManager->InputNG();
    Api::LikeListRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
    {
        OnError();
        co_return;
    }
    RefreshLists();
    commonUIManager->InputOK();
}

void LikeListSceneController::OnError()
{
    // Leaving Status::Select closes the IsSelect guards, so the guarded handlers do nothing during
    // the fade-out.
    currentStatus = Status::Error;
    commonUIManager->FadeOut();
}

}
