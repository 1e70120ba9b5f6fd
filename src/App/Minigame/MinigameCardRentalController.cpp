#include "App/Minigame/MinigameCardRentalController.h"

#include "App/Common/Api/Request/MinigameRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/EventKind.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Minigame/MinigameRules.h"
#include "App/Navigation/FriendProfile.h"
#include "Engine/Core/Stream.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Minigame
{

using Self = MinigameCardRentalController;
using Api::MinigameType;
using Common::ResourceDataRequest::Package;
using FriendListCellItem = CommonUI::FriendList::FriendListCellItem;
using SkillEventType = Api::CardMst::SkillEventType;

namespace
{

const std::vector<Package> PackageList{Package::TextureCard};

namespace LocalizeKey
{
constexpr char SceneTitle[] = "MINIGAME_CARD_RENTAL_TITLE";
constexpr char ListFilter[] = "DECK_EDIT_FILTER";
constexpr char ListFilterAll[] = "DECK_EDIT_FILTER_ALL";
constexpr char ListFilterMulti[] = "DECK_EDIT_FILTER_MULTI";
constexpr char FollowCaution[] = "MINIGAME_CARD_RENTAL_FOLLOW_CAUTION";
constexpr char GuestCaution[] = "MINIGAME_CARD_RENTAL_GUEST_CAUTION";
constexpr char ErrorModalTitle[] = "MINIGAME_CARD_RENTAL_ERROR_MODAL_TITLE";
constexpr char ErrorModalMessage[] = "MINIGAME_CARD_RENTAL_ERROR_MODAL_MESSAGE";
}

int FirstCodeValue(const std::vector<std::string>& codes)
{
    if (codes.empty())
        return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(codes.front().data(), codes.front().data() + codes.front().size(), value);
    return error == std::errc() ? value : 0;
}

}

// Entering

Routine Self::Initialize()
{
    _currentStatus = Status::Initalize;
    timers = Subscription::For(this);
    if (const auto argument = sceneManager->GetArgument<Navigation::Minigame::MinigameSceneParameter>())
        _param = *argument;
    rowTemplate->Owner()->SetActive(false);
    commonUIManager->InputNG();
    co_await sceneManager->UnloadScenes();

    const RoutineHandle loading =
        StartRoutine(packageDataManager->LoadPackageCoroutine(PackageList, {.isAutoUnload = true}));
    packageDataManager->UnloadPackage(PackageList, /*isQueue=*/true);
    const bool isParty = _param.minigameType == MinigameType::PartyEvent;
    const std::string rentalEventCd = isParty ? partyEventManager->eventCd : std::string();
    Api::MinigameCardRentalRequest request;
    co_await request.Request(_param.minigameType, rentalEventCd);
    co_await loading;
    if (!request.IsSucceeded())
    {
        _currentStatus = Status::End;
        co_return; // The error notice takes over.
    }

    _cardMst = apiRequestManager->Get<Api::CardMst>();
    _charaMst = apiRequestManager->Get<Api::CharaMst>();
    _userStatus = apiRequestManager->Get<Api::UserStatus>();
    const auto follows = apiRequestManager->Get<Api::FriendFollowList>();
    _deckRental = isParty ? apiRequestManager->Get<Api::DeckRental>(Api::UserApi::PartyDeckRental)
                          : apiRequestManager->Get<Api::DeckRental>();
    _reloadDeckRental = _deckRental;

    bool failed = false;
    co_await RefreshEvent(&failed);
    if (failed)
        co_return;

    for (const Api::OtherUserStatus& player : follows.friend_list)
        _followRows.push_back(MakeRow(player, followParent, _deckRental));
    _guestUserStatusList =
        _param.keepCardRentalGuestUserStatusList
            ? *_param.keepCardRentalGuestUserStatusList
            : _deckRental.GetRandomFriendList(_cardMst, skillEventType, eventCd, apiRequestManager->Timestamp());
    for (const Api::OtherUserStatus& player : _guestUserStatusList)
        _guestRows.push_back(MakeRow(player, guestParent, _deckRental));
    _followCellCount = static_cast<int>(_followRows.size());
    _guestCellCount = static_cast<int>(_guestRows.size());

    TabType tab = _param.keepCardRentalTab;
    if (tab == TabType::None)
        tab = follows.friend_list.empty() ? TabType::Guest : TabType::Follow;
    followTabButton->onClick.Add(this, Bind(this, &Self::OnClickTabFollow));
    guestTabButton->onClick.Add(this, Bind(this, &Self::OnClickTabGuest));
    filterButton->onClick.Add(this, Bind(this, &Self::OnClickFilter));
    sortButton->onClick.Add(this, Bind(this, &Self::OnClickSort));
    selectButton->onClick.Add(this, Bind(this, &Self::OnClickSelect));
    reloadButton->onClick.Add(this, Bind(this, &Self::OnClickUpdateButton));
    TabSelectExec(tab);
    selectButton->SetInteractable(false);

    followCountText->SetText(
        languageManager->Format("NUM_SEPARATOR", follows.friend_list.size(), _userStatus.max_follow_count));
    charaPicker->Initialize(_charaMst);
    _selectSortType = CardRentalListConst::GetSortType(Common::User::UserConfig::GetCardRentalListSortType());
    std::vector<std::string> labels;
    for (const CardRentalListConst::SortChoice& choice : CardRentalListConst::SortTypeStringKey)
        labels.push_back(languageManager->LocalizeText(choice.labelKey));
    sortPicker->Initialize(std::move(labels));
    UpdateFilterText();
    Sort();
    PreChoose();

    if (_param.keepCardRentalScrollPosition != 1.0f)
        scrollRect->SetVerticalNormalizedPosition(_param.keepCardRentalScrollPosition);
    systemSoundManager->PlayBgm(BgmSoundCd::MinigameTop);
    headerController->SetUpHeaderUI(languageManager->LocalizeText(LocalizeKey::SceneTitle),
                                    {.backButtonCb = Bind(this, &Self::OnBack)});
    footerController->SetUp(FooterTab::None);
    commonUIManager->ShowHeaderFooter();
    commonUIManager->FadeIn(Guard(this, [this] {
        commonUIManager->InputOK();
        _currentStatus = Status::Select;
    }));
}

/// The event's skill picks the guests. A failed refresh leaves the notice on screen.
Routine Self::RefreshEvent(bool* failed)
{
    switch (_param.minigameType)
    {
    case MinigameType::ScenarioEvent:
    case MinigameType::RookieEvent:
    case MinigameType::ArchiveEvent:
    {
        skillEventType = _param.minigameType == MinigameType::RookieEvent ? SkillEventType::Undefined
                                                                          : SkillEventType::ScenarioEvent;
        eventCd = commonEventManager->eventCd;
        const EventKind kind = _param.minigameType == MinigameType::RookieEvent    ? EventKind::RookieEvent
                               : _param.minigameType == MinigameType::ArchiveEvent ? EventKind::ArchiveEvent
                                                                                   : EventKind::ScenarioEvent;
        co_await commonEventManager->Request(eventCd, kind);
        *failed = !commonEventManager->IsSucceeded();
        break;
    }
    case MinigameType::CollectEvent:
        skillEventType = SkillEventType::CollectEvent;
        eventCd = collectEventManager->eventCd;
        co_await collectEventManager->Request();
        *failed = !collectEventManager->isSucceeded;
        break;
    case MinigameType::PartyEvent:
        eventCd = partyEventManager->eventCd;
        co_await partyEventManager->Request(eventCd);
        *failed = !partyEventManager->isSucceeded;
        break;
    default: break;
    }
}

Self::Row Self::MakeRow(const Api::OtherUserStatus& player, const Ref<SceneObject>& parent,
                        const Api::DeckRental& rental)
{
    const Row row = Instantiate(rowTemplate, parent);
    row->Owner()->SetActive(true);
    row->Setup(player, FriendListCellItem::Type::CardRentalList, nullptr);
    const TabType tab = parent == guestParent ? TabType::Guest : TabType::Follow;
    // After the row has marked itself, which it does on every tap.
    row->selectCheckButton->clicked.Add(this, Guard(this, [this, tab] { SwitchCheckButtonCell(tab); }));
    row->avatarImageButton->onClick.Add(this, Guard(this, [this, row] { OnClickAvatarImageButton(row); }));
    row->leaderCardThumbnailButton->onClick.Add(this, Guard(this, [this, row] { OnClickLeaderCard(row); }));
    row->usedFrameMaskButton->onClick.Add(this, Bind(this, &Self::OnClickUsedFrameMask));
    const bool isUsed = std::ranges::any_of(rental.rentaled_friend_list, [&](const auto& used) {
        return used.friend_search_code == player.friend_search_code;
    });
    row->usedFrameMaskButton->Owner()->SetActive(isUsed);
    row->ChangeDisableCellColor(isUsed);
    return row;
}

const Api::CardMst::Card* Self::LeaderCardOf(const Row& row) const
{
    return row && row->FriendInfo() ? _cardMst.GetByCardCd(row->FriendInfo()->leader_card_info.card_cd) : nullptr;
}

// Tabs

void Self::OnClickTabFollow()
{
    TabSelectExec(TabType::Follow);
}

void Self::OnClickTabGuest()
{
    TabSelectExec(TabType::Guest);
}

void Self::TabSelectExec(TabType tab)
{
    selectedTab = tab;
    followTabButton->SetIsSelected(tab == TabType::Follow);
    guestTabButton->SetIsSelected(tab == TabType::Guest);
    followParent->SetActive(tab == TabType::Follow);
    guestParent->SetActive(tab == TabType::Guest);
    scrollRect->content = tab == TabType::Guest ? guestParent : followParent;
    followCountObject->SetActive(tab == TabType::Follow);
    reloadButton->Owner()->SetActive(tab == TabType::Guest);
    selectButton->SetInteractable(static_cast<bool>(ChosenOf(tab)));
    scrollRect->SetVerticalNormalizedPosition(1);
    UpdateCaution();
}

void Self::UpdateCaution()
{
    if (selectedTab == TabType::Follow)
    {
        cautionText->SetText(languageManager->LocalizeText(LocalizeKey::FollowCaution));
        cautionObject->SetActive(_followCellCount == 0);
    }
    else if (selectedTab == TabType::Guest)
    {
        cautionText->SetText(languageManager->LocalizeText(LocalizeKey::GuestCaution));
        cautionObject->SetActive(_guestCellCount == 0);
    }
    else
        cautionObject->SetActive(true);
}

// Sorting and filtering

void Self::SortRows(std::vector<Row>& rows)
{
    std::vector<Api::OtherUserStatus> players;
    for (const Row& row : rows)
        players.push_back(row->FriendInfo().value_or(Api::OtherUserStatus{}));
    std::vector<Row> sorted;
    for (const std::size_t index : CardRentalListSort(_selectSortType, players, _cardMst))
        sorted.push_back(rows[index]);
    rows = std::move(sorted);
    SortHierarchyCellObject(rows);
}

void Self::SortHierarchyCellObject(const std::vector<Row>& rows)
{
    for (std::size_t index = 0; index < rows.size(); ++index)
        rows[index]->Owner()->SetSiblingIndex(static_cast<int>(index));
}

void Self::Sort()
{
    SortRows(_followRows);
    SortRows(_guestRows);
    const auto choice = std::ranges::find(CardRentalListConst::SortTypeStringKey, _selectSortType,
                                          &CardRentalListConst::SortChoice::type);
    if (choice != CardRentalListConst::SortTypeStringKey.end())
        sortButton->SetText(languageManager->LocalizeText(choice->labelKey));
    scrollRect->SetVerticalNormalizedPosition(1);
}

void Self::OnClickSort()
{
    if (_currentStatus != Status::Select)
        return;
    sortPicker->Setup(languageManager->LocalizeText(CardRentalListConst::LocalizeKey::SortModalTitle),
                      static_cast<int>(_selectSortType), Guard(this, [this](int picked) {
                          Common::User::UserConfig::SetCardRentalListSortType(picked);
                          _selectSortType = CardRentalListConst::GetSortType(picked);
                          Sort();
                      }));
    sortPicker->Show();
}

void Self::OnClickFilter()
{
    if (_currentStatus != Status::Select)
        return;
    charaPicker->SetupMultiSelect(
        languageManager->LocalizeText(CardRentalListConst::LocalizeKey::CharaPickerModalTitle),
        CommonUI::CharaPicker::CharaPickerModalController::SelectListDefault,
        Guard(this, [this](const std::vector<std::string>& codes) {
            _characterFilterCdList = codes;
            CharacterFilterIn(TabType::Follow);
            CharacterFilterIn(TabType::Guest);
        }));
    charaPicker->Show();
}

void Self::CharacterFilterIn(TabType tab)
{
    std::vector<Row>& rows = RowsOf(tab);
    for (const Row& row : rows)
        row->Owner()->SetActive(false);
    int count = 0;
    if (FirstCodeValue(_characterFilterCdList) >= 1)
    {
        for (const std::string& code : _characterFilterCdList)
            for (const Row& row : rows)
                if (const Api::CardMst::Card* card = LeaderCardOf(row); card && card->chara_cd == code)
                {
                    row->Owner()->SetActive(true);
                    ++count;
                }
    }
    else
        for (const Row& row : rows)
        {
            row->Owner()->SetActive(true);
            ++count;
        }
    (tab == TabType::Guest ? _guestCellCount : _followCellCount) = count;
    Sort();
    UpdateCaution();
    UpdateFilterText();
}

void Self::UpdateFilterText()
{
    std::string shown = languageManager->LocalizeText(LocalizeKey::ListFilterAll);
    if (_characterFilterCdList.size() > 1)
        shown = languageManager->LocalizeText(LocalizeKey::ListFilterMulti);
    else if (FirstCodeValue(_characterFilterCdList) >= 1)
        if (const Api::CharaMst::Chara* chara = _charaMst.GetByCharaCd(_characterFilterCdList.front()))
            shown = chara->chara_name;
    filterButton->SetText(languageManager->Format(LocalizeKey::ListFilter, shown));
}

// Choosing

void Self::SwitchCheckButtonCell(TabType tab)
{
    std::vector<Row>& rows = RowsOf(tab);
    Row& chosen = ChosenOf(tab);
    std::vector<Row> selected;
    for (const Row& row : rows)
        if (row->selectCheckButton->IsSelected())
            selected.push_back(row);
    const auto mark = [](const Row& row, bool isOn) {
        row->selectCheckButton->SetIsSelected(isOn);
        row->selectCheckObject->SetIndex(isOn ? 1 : 0);
    };
    if (selected.size() > 1)
    {
        const auto next = std::ranges::find_if(selected, [&](const Row& row) { return row != chosen; });
        chosen = *next;
        for (const Row& row : rows)
            mark(row, row == chosen);
        selectButton->SetInteractable(true);
    }
    else if (selected.size() == 1)
    {
        if (selected.front() == chosen)
        {
            mark(chosen, false);
            chosen = {};
            selectButton->SetInteractable(false);
        }
        else
        {
            chosen = selected.front();
            mark(chosen, true);
            selectButton->SetInteractable(true);
        }
    }
}

void Self::PreChoose()
{
    if (!_param.defaultTopRentalUser)
        return;
    const Api::MinigameTop::RentalFriendInfo& shown = *_param.defaultTopRentalUser;
    const TabType tab = shown.IsGuest() ? TabType::Guest : TabType::Follow;
    std::vector<Row>& rows = RowsOf(tab);
    auto found = std::ranges::find(rows, shown.friend_search_code, &FriendListCellItem::FriendSearchCode);
    if (found == rows.end())
    {
        if (!shown.IsGuest())
            return;
        rows.insert(rows.begin(), MakeRow(shown, guestParent, _deckRental));
        _guestUserStatusList.insert(_guestUserStatusList.begin(), shown);
        ++_guestCellCount;
    }
    else
        std::rotate(rows.begin(), found, found + 1);
    SortHierarchyCellObject(rows);
    rows.front()->selectCheckButton->SetIsSelected(true);
    SwitchCheckButtonCell(tab);
    UpdateCaution();
}

void Self::OnClickSelect()
{
    const Row chosen = ChosenRow();
    if (!chosen)
        return;
    commonUIManager->InputNG();
    BackToTop(chosen->FriendSearchCode());
}

void Self::OnBack()
{
    BackToTop(_param.friendSearchCode);
}

void Self::BackToTop(std::string friendSearchCode)
{
    _currentStatus = Status::End;
    _param.keepCardRentalTab = TabType::None;
    _param.keepCardRentalScrollPosition = 1;
    _param.keepCardRentalGuestUserStatusList.reset();
    _param.friendSearchCode = std::move(friendSearchCode);
    sceneManager->DeleteSceneHistory(SceneConst::Name::MinigameCardRentalScene, false);
    Navigation::Minigame::ChangeScene(_param, false);
}

// Guests

void Self::OnClickUpdateButton()
{
    if (_currentStatus != Status::Select)
        return;
    commonUIManager->InputNG();
    StartRoutine(ReloadGuestList());
}

Routine Self::ReloadGuestList()
{
    for (const Row& row : _guestRows)
    {
        row->selectCheckButton->SetIsSelected(false);
        row->selectCheckObject->SetIndex(0);
    }
    _chosenGuest = {};
    selectButton->SetInteractable(false);
    if (!_isListUpdated)
    {
        const bool isParty = _param.minigameType == MinigameType::PartyEvent;
        Api::MinigameCardRentalRequest request;
        co_await request.Request(_param.minigameType, isParty ? eventCd : std::string());
        if (!request.IsSucceeded())
        {
            _currentStatus = Status::End;
            co_return; // Input stays blocked under the error notice.
        }
        _reloadDeckRental = isParty ? apiRequestManager->Get<Api::DeckRental>(Api::UserApi::PartyDeckRental)
                                    : apiRequestManager->Get<Api::DeckRental>();
        _isListUpdated = true;
        const double life = ReloadGuestApiBufferTimer + static_cast<double>(_reloadDeckRental.user_cache_expired_at -
                                                                            apiRequestManager->Timestamp());
        Timer(std::max(0.0, life)).Connect(timers.Child(), Guard(this, [this](Unit) { _isListUpdated = false; }));
    }
    UpdateGuestList();
    EndReload();
}

void Self::UpdateGuestList()
{
    _guestUserStatusList =
        _reloadDeckRental.GetRandomFriendList(_cardMst, skillEventType, eventCd, apiRequestManager->Timestamp());
    for (const Row& row : _guestRows)
        DestroyImmediate(row->Owner());
    _guestRows.clear();
    _guestCellCount = 0;
    for (const Api::OtherUserStatus& player : _guestUserStatusList)
    {
        _guestRows.push_back(MakeRow(player, guestParent, _reloadDeckRental));
        for (const Row& row : _guestRows)
            row->selectCheckButton->SetIsSelected(false);
        ++_guestCellCount;
    }
    CharacterFilterIn(TabType::Guest);
}

void Self::EndReload()
{
    reloadButton->SetInteractable(false);
    Timer(UpdateButtonReActiveTimer).Connect(timers.Child(), Guard(this, [this](Unit) {
                                                 reloadButton->SetInteractable(true);
                                             }));
    commonUIManager->InputOK();
}

// Rows

void Self::OnClickAvatarImageButton(const Row& row)
{
    _param.keepCardRentalTab = selectedTab == TabType::Guest ? TabType::Guest : TabType::Follow;
    _param.keepCardRentalScrollPosition = scrollRect->VerticalNormalizedPosition();
    _param.keepCardRentalGuestUserStatusList = _guestUserStatusList;
    Navigation::FriendProfile::ChangeScene(row->FriendSearchCode(), _param, false);
}

void Self::OnClickLeaderCard(const Row& row)
{
    if (_currentStatus != Status::Select)
        return;
    const Api::CardMst::Card* card = LeaderCardOf(row);
    if (!card)
        return;
    const auto& leader = row->FriendInfo()->leader_card_info;
    cardDetailModal->Show(*card, static_cast<int>(leader.parameter), leader.ChangeIllustFlg());
}

void Self::OnClickUsedFrameMask()
{
    textModalController->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::ErrorModalTitle),
                                     languageManager->LocalizeText(LocalizeKey::ErrorModalMessage));
}

}
