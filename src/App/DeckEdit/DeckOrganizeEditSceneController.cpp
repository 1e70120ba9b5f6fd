/*
 * Runs the deck editor, from loading the decks and owned cards to saving them on the way out. Taps
 * on a position or a grid card become a DeckEditStep, which Perform turns into frames, greyed
 * cards or a change of the deck. Edits stay in editDeckList, apart from names, which are sent at
 * once, and SaveRequest compares that list with the loaded userDeckGet. The tap handlers look at
 * currentStatus, so taps during loading or a page turn do nothing. In the tutorial the same
 * handlers lead through a fixed sequence instead.
 */
#include "App/DeckEdit/DeckOrganizeEditSceneController.h"

#include "App/Card/CardListOrder.h"
#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/DeckEdit/DeckNameEditModalController.h"
#include "App/DeckEdit/EditDeckCardCell.h"
#include "App/DeckEdit/RecommendDeckModalController.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::DeckEdit
{

namespace
{

using Common::ResourceDataRequest::PackageTextureCard;
using Kind = DeckEditStep::Kind;
using Type = SelectCard::SelectType;

// Initialize loads this list and OnDestroyed unloads the same one, so the two stay in balance when
// a package is added.
const std::vector<Package> LoadPackageList{Package::TextureCard};

// Positions count from 1 and position 1 is the leader's, so this is the first place after the
// leader.
constexpr int TutorialPosition = 2;

namespace LocalizeKey
{
constexpr char SceneTitle[] = "DECK_EDIT_TITLE";
constexpr char DeckNameEditErrorModalTitle[] = "DECK_TOP_EDIT_NAME_MODAL_ERROR_TITLE";
constexpr char ReccomendFinishModalTitle[] = "DECK_EDIT_RECCOMEND_FINISH_MODAL_TITLE";
constexpr char ReccomendFinishModalText[] = "DECK_EDIT_RECCOMEND_FINISH_MODAL_MESSAGE";
constexpr char ReccomendFinishModalButton[] = "DECIDE";
constexpr char ErrorTitle[] = "DECK_EDIT_ERROR_MODAL_TITLE";
constexpr char ErrorMessageLeader[] = "DECK_EDIT_ERROR_MODAL_MESSAGE";
constexpr char HelpModalTitle[] = "DECK_EDIT_HELP_MODAL_TITLE";
constexpr char TutorialDeckInfoModalTitle[] = "DECK_TOP_TUTORIAL_INFO_MODAL_TITLE";
constexpr char TutorialDeckInfoModalText[] = "DECK_TOP_TUTORIAL_INFO_MODAL_MESSAGE";
constexpr char TutorialDeckStartModalTitle[] = "DECK_TOP_TUTORIAL_START_MODAL_TITLE";
constexpr char TutorialDeckStartModalText[] = "DECK_TOP_TUTORIAL_START_MODAL_MESSAGE";
constexpr char TutorialDeckStartModalPositiveButton[] = "DECK_TOP_TUTORIAL_START_MODAL_POSITIVE_BUTTON";
constexpr char TutorialDeckEndModalTitle[] = "DECK_TOP_TUTORIAL_END_MODAL_TITLE";
constexpr char TutorialDeckEndModalText[] = "DECK_TOP_TUTORIAL_END_MODAL_MESSAGE";
constexpr char TutorialDeckEndModalButton[] = "DECK_TOP_TUTORIAL_END_MODAL_BUTTON";
}

}

// Entering

Routine DeckOrganizeEditSceneController::Initialize()
{
    // Stays so until the fade-in ends; handlers that ask for Select ignore what arrives before
    // then.
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    commonUIManager->FadeOut();
    deckEditCardSelectTutorialArrow->SetActive(false);
    deckEditDeckSelectTutorialArrow->SetActive(false);
    // The argument is optional. Without it param stays empty and the editor opens on the main
    // deck.
    if (const auto argument = appSceneManager->GetArgument<Navigation::Minigame::MinigameSceneParameter>())
        param = *argument;
    co_await appSceneManager->UnloadScenes();

    // Started before the card request and awaited after it, so the package and the server's answer
    // load side by side.
    const RoutineHandle loading =
        StartRoutine(packageDataManager->LoadPackageCoroutine(LoadPackageList, {.isAutoUnload = true}));
    Api::CardListDeckRequest request;
    co_await request.Request();
    co_await loading;
    // Leaves with input still off and the status still Initalize, so nothing on the half-built
    // screen reacts.
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    ReadRecords();
    BuildEditDeckList();
    auto cards =
        std::make_shared<std::vector<UserCardData>>(Card::OwnedCards(apiRequestManager->Get<Api::CardList>().cards));
    // The state and master data are set while the list is still held here, because SetUp below
    // takes the cards over.
    for (UserCardData& card : *cards)
        card.state = UserCardData::ShowState::Deck;
    Card::ReadCardMasters(*cards, cardMst);
    order.SetUp({listGridView, charaPickerButtonText, listSortButtonText, attentionText, scrollRect}, std::move(*cards),
                charaMst);
    // Must follow both BuildEditDeckList and SetUp: it marks the cards held by order with their
    // place in the deck on screen.
    UpdateCardListDeckIcon();

    // Pages look up their cards through FindOwned, which searches order.userCardList, so they can
    // be built only after SetUp.
    co_await BuildPages();
    BuildPager();
    charaPickerModalController->Initialize(charaMst);
    recommendDeckModalController->Initialize(charaMst, cardMst);
    // Has to happen before the grid is given displayCardList, as the tutorial leaves only the
    // first card of the grid unlocked.
    if (IsTutorial())
        ReorderForTutorial();
    listGridView->Init(order.displayCardList, Bind(this, &DeckOrganizeEditSceneController::OnListCellClick),
                       Bind(this, &DeckOrganizeEditSceneController::OnListCellLongPress));
    attentionText->SetActive(false);

    // In the tutorial the positions get no handlers here; TutorialCardTapped connects the one that
    // is needed, after a card has been chosen.
    if (IsTutorialOver())
        for (const Ref<EditDeckCell>& page : editDeckCellList)
            for (const Ref<EditDeckCardCell>& cell : page->CardCellList)
            {
                cell->SetCellClick(Guard(this, [this](int position, const std::optional<std::string>& cardCd) {
                    OnDeckCellClick(position, cardCd, false);
                }));
                cell->SetCellLongPress(Bind(this, &DeckOrganizeEditSceneController::OnDeckCellLongPress));
            }
    selectCard.Clear();
    UpdateEditDeckHeader();
    // Reached only when the decks have loaded, so a failed entry registers no save and cannot send
    // an empty deck list.
    appSceneManager->SetLoadStartCoroutine(this, &DeckOrganizeEditSceneController::SaveRequest);

    SetUpHeader();
    // Taps count only from the end of the fade, when input and the Select status are both given.
    commonUIManager->FadeIn(Guard(this, [this] {
        commonUIManager->InputOK();
        currentStatus = Status::Select;
    }));
    systemSoundManager->PlayBgm(BgmSoundCd::CardDeckOrganizeTop);
}

void DeckOrganizeEditSceneController::ReadRecords()
{
    // These answers must have arrived: Initialize calls this after its request has succeeded, and
    // the decks, limits and pages below are built from them.
    cardMst = apiRequestManager->Get<Api::CardMst>();
    charaMst = apiRequestManager->Get<Api::CharaMst>();
    userStatus = apiRequestManager->Get<Api::UserStatus>();
    userDeckGet = apiRequestManager->Get<Api::DeckGet>();
}

void DeckOrganizeEditSceneController::BuildEditDeckList()
{
    const auto main = std::ranges::find_if(userDeckGet.deck_list, &Api::DeckGet::Deck::IsMain);
    // Deck numbers count from 1 and pages from 0: a main deck with number 3 gives index 2. Without
    // a main deck the first page is used. SaveRequest later compares this value with the page on
    // screen to see whether the main deck changed.
    editDeckIndexInitValue = main == userDeckGet.deck_list.end() ? 0 : main->deck_no - 1;
    editDeckIndex = editDeckIndexInitValue;
    if (param)
        editDeckIndex = param->initialDeckNo;

    // The edited copy. userDeckGet itself is left as loaded, because SaveRequest needs it to find
    // out what changed.
    editDeckList.clear();
    for (const Api::DeckGet::Deck& deck : userDeckGet.deck_list)
    {
        DeckInfo info{.Name = deck.deck_name, .TotalParameter = deck.deck_p, .No = deck.deck_no};
        for (const Api::DeckGet::Deck::Card& card : deck.card_list)
            info.CardList.push_back({.Position = card.position, .CardCd = card.card_cd});
        editDeckList.push_back(std::move(info));
    }
    // A deck that the server does not send cannot be shown.
    if (editDeckIndex < 0 || editDeckIndex >= std::ssize(editDeckList))
        editDeckIndex = std::clamp(editDeckIndexInitValue, 0, std::max<int>(0, std::ssize(editDeckList) - 1));
}

// Fits the number of pages to the number of decks, then fills them. It must run before BuildPager,
// which makes the tabs.
Routine DeckOrganizeEditSceneController::BuildPages()
{
    // The template holds a page for each deck there may be; those that the server does not send go.
    for (std::size_t index = editDeckList.size(); index < editDeckCellList.size(); ++index)
        DestroyImmediate(editDeckCellList[index]->Owner());
    // Drops the references to the pages just destroyed, so that later loops over editDeckCellList
    // do not meet them. With three decks, the pages from index 3 on are gone.
    editDeckCellList.resize(std::min(editDeckCellList.size(), editDeckList.size()));
    std::vector<RoutineHandle> builds;
    for (std::size_t index = 0; index < editDeckCellList.size(); ++index)
        builds.push_back(StartRoutine(BuildPage(static_cast<int>(index))));
    // The pages build side by side, and this waits until the slowest has its pictures, so the
    // screen does not fade in on half-filled decks.
    co_await WaitForWork([builds] { return std::ranges::none_of(builds, &RoutineHandle::IsRunning); });
}

void DeckOrganizeEditSceneController::BuildPager()
{
    // The tabs and the starting page are set before the callbacks are attached. OnDeckScrollEnd
    // also returns during Initalize, so the first placing of the pager is not taken for a page
    // turn by the player.
    deckTabScrollView->CreateTab();
    deckTabScrollView->SelectTab(editDeckIndex, false);
    deckTabScrollView->commonPageScrollView->onScrollStartCallback =
        Bind(this, &DeckOrganizeEditSceneController::OnDeckScrollStart);
    deckTabScrollView->commonPageScrollView->onScrollCompleteCallback =
        Bind(this, &DeckOrganizeEditSceneController::OnDeckScrollEnd);
    // A drag too short to turn the page springs back without completing a scroll.
    deckTabScrollView->commonPageScrollView->scrollActionTriggerCallback =
        Guard(this, [this](float /*direction*/, bool isTurning, float /*seconds*/) {
            // Without this the status would stay DeckMove after such a drag, and the handlers that
            // need Select would ignore further taps.
            if (!isTurning && currentStatus == Status::DeckMove)
                currentStatus = Status::Select;
        });
}

void DeckOrganizeEditSceneController::SetUpHeader()
{
    const std::string title = languageManager->LocalizeText(LocalizeKey::SceneTitle);
    // The tutorial allows no way out but its own last modal, so it gets neither back nor menu
    // button and returns before the usual setup.
    if (IsTutorial())
    {
        LockForTutorial();
        commonUIManager->ShowHeaderFooter();
        // The draw's tab, which led here, would stay lit over the editor; the locked tabs stay locked.
        footerController->FocusItem(FooterTab::None);
        headerController->SetUpHeaderUI(title, {.backButton = false, .menuButton = false});
        StartRoutine(ShowTutorialInfo());
        return;
    }
    commonUIManager->ShowHeaderFooter();
    const auto previous = appSceneManager->GetLastSceneHistory();
    HeaderOptions options{.helpCb = Bind(this, &DeckOrganizeEditSceneController::OnHelpButton)};
    // The back button gets its own action only if the player came from the mini-game's top scene,
    // which needs the parameter handed back.
    if (previous && previous->sceneName == SceneConst::Name::MinigameTopScene)
        options.backButtonCb = Bind(this, &DeckOrganizeEditSceneController::BackToMinigame);
    headerController->SetUpHeaderUI(title, options);
    footerController->SetUp(FooterTab::None);
}

void DeckOrganizeEditSceneController::OnDestroyed()
{
    // The manager may already be gone when the scene is torn down, for instance as the app closes.
    if (packageDataManager)
        packageDataManager->UnloadPackage(LoadPackageList, /*isQueue=*/true);
}

// The decks

const std::vector<Ref<EditDeckCardCell>>& DeckOrganizeEditSceneController::EditDeckCardCellList() const
{
    // The cells of the deck on screen. at() throws for an index with no page, so callers need at
    // least one deck.
    return editDeckCellList.at(static_cast<std::size_t>(editDeckIndex))->CardCellList;
}

// Returns null for a card the player does not own. The pointer leads into order.userCardList and
// must not be kept over a change of that list, such as the Reset in Refresh.
const UserCardData* DeckOrganizeEditSceneController::FindOwned(const std::string& cardCd) const
{
    const auto found =
        std::ranges::find(order.userCardList, cardCd, [](const UserCardData& card) { return card.baseData.card_cd; });
    return found == order.userCardList.end() ? nullptr : &*found;
}

// Fills each cell of one page and waits for the pictures. Locked and empty positions are set at
// once; the others are set when their texture arrives. Used for the first build and again after
// each change to a deck.
Routine DeckOrganizeEditSceneController::BuildPage(int deckIndex)
{
    const Ref<EditDeckCell> page = editDeckCellList.at(static_cast<std::size_t>(deckIndex));
    // A copy, because the routine is suspended while pictures load and editDeckList may change in
    // the meantime.
    const DeckInfo deck = editDeckList.at(static_cast<std::size_t>(deckIndex));
    // The first number counts the loads started, the second those finished. It is shared with the
    // callbacks, which run after the loop has moved on.
    auto loads = std::make_shared<std::pair<int, int>>(0, 0);
    for (std::size_t index = 0; index < page->CardCellList.size(); ++index)
    {
        const Ref<EditDeckCardCell> cell = page->CardCellList[index];
        const int position = static_cast<int>(index) + 1;
        // The index counts from 0, so with a limit of 3 the indices 0 to 2 are open and position 4
        // is the first locked one. The comparison function handles the signed limit against the
        // unsigned index without a conversion.
        if (std::cmp_greater_equal(index, userStatus.deck_card_max))
        {
            const auto& limits = userDeckGet.card_num_open_limit_list;
            // A locked position takes its number from the limit list at the same index, or 0 if
            // the list is too short.
            cell->Init(position, nullptr, nullptr, true, index < limits.size() ? limits[index] : 0);
            continue;
        }
        const std::string cardCd = deck.CardAt(position);
        if (cardCd.empty())
        {
            cell->Init(position, nullptr, nullptr, false, 0);
            continue;
        }
        // A card that is not owned, as a recommendation may place, shows without a picture.
        UserCardData card;
        if (const UserCardData* owned = FindOwned(cardCd))
            card = *owned;
        else
        {
            // Only the code is known, so a bare master record stands behind the card and the cell
            // can read mstData without meeting null.
            card.baseData.card_cd = cardCd;
            card.mstData = std::make_shared<const Api::CardMst::Card>(Api::CardMst::Card{.card_cd = cardCd});
        }
        ++loads->first;
        const bool isChange = card.baseData.ChangeIllustFlg();
        // Holds its own copy of the card, since the loop variable is gone when the texture comes.
        // The address given to Init points into this copy and is good for the length of the call.
        const auto show = [cell, position, card, loads](TexturePtr texture) {
            cell->Init(position, &card, std::move(texture), false, 0);
            // Counted for a null texture too, so a missing picture does not keep the wait below
            // from ending.
            ++loads->second;
        };
        // Without a long picture an owned card shows its grid one, which the grid's records do not hold.
        const auto orGridPicture = [cell, show, cardCd, isChange,
                                    isOwned = FindOwned(cardCd) != nullptr](TexturePtr texture) {
            const auto package = Resolve<PackageDataManager>().FindPackage<PackageTextureCard>();
            // The long picture is used if there is one. If not, only an owned card with a loaded
            // package goes on to the grid picture; otherwise the cell is set without one.
            if (texture || !isOwned || !package)
                return show(std::move(texture));
            cell->StartRoutine(package->LoadThumbnail(show, cardCd, isChange));
        };
        Resolve<Common::Manager::PackageLoadImageCacheManager>().LoadTexture<PackageTextureCard>(
            Guard(cell, orGridPicture), PackageTextureCard::GetLongThumbnailPath(cardCd, isChange));
    }
    // Also ends if the page is destroyed, since its callbacks might then not come and the count
    // would not be reached.
    co_await WaitForWork([loads, page] { return loads->second >= loads->first || !page; });
}

// Puts a card in one position of the deck on screen, or clears it for an empty code. It changes
// entries that the deck already has and adds none. Cells and header are not touched, so callers go
// on to BuildPage and UpdateEditDeckHeader.
void DeckOrganizeEditSceneController::SetDeck(int position, const std::string& cardCd)
{
    DeckInfo& deck = EditDeck();
    for (DeckCard& card : deck.CardList)
        if (card.Position == position)
            card.CardCd = cardCd.empty() ? std::nullopt : std::optional(cardCd);
    // The total is summed afresh instead of adjusted, so replacing a card needs no knowledge of
    // the old one. Cards that are not owned add nothing: 100, 250 and an unowned card give 350.
    deck.TotalParameter = 0;
    for (const DeckCard& card : deck.CardList)
        if (const UserCardData* owned = card.IsEmpty() ? nullptr : FindOwned(*card.CardCd))
            deck.TotalParameter += owned->baseData.parameter;
}

void DeckOrganizeEditSceneController::UpdateEditDeckHeader()
{
    // With no decks there is no EditDeck to read.
    if (editDeckList.empty())
        return;
    totalCharmParameterText->SetText(languageManager->Format("NUM_COMMA", EditDeck().TotalParameter));
    deckNameText->SetText(EditDeck().Name);
}

void DeckOrganizeEditSceneController::UpdateCardListDeckIcon()
{
    if (editDeckList.empty())
        return;
    const DeckInfo& deck = EditDeck();
    order.ForEachCard([&deck](UserCardData& card) {
        // PositionOf gives 0 for a card outside the deck. Position 1 marks the card as set and as
        // leader, position 3 as set only, and 0 as neither.
        card.deckPosition = deck.PositionOf(card.baseData.card_cd);
        card.isDeckSet = card.deckPosition > 0;
        card.isDeckLeader = card.deckPosition == 1;
    });
}

void DeckOrganizeEditSceneController::GrayOutClear()
{
    listGridView->SetAllGrayOut(false);
}

void DeckOrganizeEditSceneController::UpdateSetDeckAfter()
{
    // The selection goes first, as the edit has used it up. The marks are renewed before Reload,
    // so that the grid is redrawn with the new positions.
    selectCard.Clear();
    UpdateEditDeckHeader();
    UpdateCardListDeckIcon();
    order.Reload();
    GrayOutClear();
    commonUIManager->InputOK();
}

// Carries out a finished edit. The placements are taken by value because the step that held them
// is gone once this routine is suspended.
Routine DeckOrganizeEditSceneController::ApplyEdit(std::vector<DeckEditStep::Placement> placements)
{
    commonUIManager->InputNG();
    // All placements go in before the page is built, so an edit that touches several positions
    // shows as one change.
    for (const DeckEditStep::Placement& placement : placements)
        SetDeck(placement.position, placement.cardCd);
    co_await BuildPage(editDeckIndex);
    UpdateSetDeckAfter();
}

// Works on whatever selectCard holds at the moment, so the old frame must be hidden before the
// selection is changed or cleared.
void DeckOrganizeEditSceneController::ShowSelectionFrame(bool isShown)
{
    if (selectCard.Type == Type::Deck)
    {
        for (const Ref<EditDeckCardCell>& cell : EditDeckCardCellList())
            if (cell->DeckPosition() == selectCard.DeckPotision)
                cell->SetSelectFrame(isShown);
    }
    else if (selectCard.Type == Type::List)
    {
        listGridView->SetSelected(selectCard.CardCd, isShown);
    }
}

void DeckOrganizeEditSceneController::GrayOut(const std::string& cardCd)
{
    // An empty code means that the step greys no card.
    if (!cardCd.empty())
        listGridView->SetGrayOut(cardCd, true);
}

void DeckOrganizeEditSceneController::Perform(const DeckEditStep& step)
{
    switch (step.kind)
    {
    case Kind::Nothing: return;
    case Kind::Select:
        // The order matters here: the old frame is removed while selectCard still names it, then
        // the selection is replaced and the new frame shown. Grey is cleared before the new card
        // is greyed, or that one would be lost too.
        ShowSelectionFrame(false);
        if (step.ungray)
            GrayOutClear();
        selectCard = step.selection;
        ShowSelectionFrame(true);
        GrayOut(step.grayOut);
        return;
    case Kind::Deselect:
        ShowSelectionFrame(false);
        selectCard.Clear();
        GrayOutClear();
        return;
    case Kind::Refuse:
        return ShowEditErrorModal(languageManager->LocalizeText(LocalizeKey::ErrorTitle),
                                  languageManager->LocalizeText(LocalizeKey::ErrorMessageLeader));
    // Shows the same message as Refuse, but also gives up the selection, where Refuse leaves it
    // for another try.
    case Kind::RefuseAndDeselect:
        ShowEditErrorModal(languageManager->LocalizeText(LocalizeKey::ErrorTitle),
                           languageManager->LocalizeText(LocalizeKey::ErrorMessageLeader));
        ShowSelectionFrame(false);
        selectCard.Clear();
        GrayOutClear();
        return;
    case Kind::Apply: StartRoutine(ApplyEdit(step.placements)); return;
    }
}

void DeckOrganizeEditSceneController::ShowEditErrorModal(const std::string& title, const std::string& message)
{
    textModalController->ShowMessage(ModalSize::Small, title, message);
}

void DeckOrganizeEditSceneController::OnDeckCellClick(int position, const std::optional<std::string>& cardCd,
                                                      bool isForce)
{
    if (currentStatus != Status::Select && !isForce)
        return;
    if (IsTutorial())
    {
        // Only position 2, and only after a grid card was chosen, moves the tutorial on; other
        // taps are swallowed.
        if (position == TutorialPosition && selectCard.Type == Type::List)
            StartRoutine(TutorialPositionTapped(position));
        return;
    }
    // An empty position arrives without a code and is passed on as an empty string. TapPosition
    // only decides; the change itself happens in Perform.
    Perform(TapPosition(selectCard, position, cardCd.value_or(""), EditDeck(), userStatus.deck_card_max));
}

void DeckOrganizeEditSceneController::OnListCellClick(const std::string& cardCd)
{
    if (currentStatus != Status::Select)
        return;
    if (IsTutorial())
        return TutorialCardTapped(cardCd);
    // Whether the card is greyed is passed along because the grid, not the deck, knows it.
    Perform(TapGridCard(selectCard, cardCd, listGridView->IsGrayOut(cardCd), EditDeck()));
}

void DeckOrganizeEditSceneController::OnDeckScrollStart()
{
    // Leaves other statuses alone: a scroll must not turn Initalize or End into a state from which
    // the scroll's end leads back to Select.
    if (currentStatus == Status::Select)
        currentStatus = Status::DeckMove;
}

void DeckOrganizeEditSceneController::OnDeckScrollEnd()
{
    if (currentStatus == Status::Initalize)
        return;
    if (currentStatus == Status::DeckMove)
        currentStatus = Status::Select;
    // Must come before editDeckIndex changes, since the frame is looked up among the cells of the
    // deck at that index. Later it would search the new page and leave the frame on the old one.
    if (selectCard.DeckPotision > 0 && selectCard.Type == Type::Deck)
        ShowSelectionFrame(false);
    selectCard.Clear();
    editDeckIndex =
        std::clamp(deckTabScrollView->commonPageScrollView->PageIndex(), 0, static_cast<int>(editDeckList.size()) - 1);
    // Header and marks read the deck through editDeckIndex, so they follow the new page only from
    // here on.
    UpdateEditDeckHeader();
    UpdateCardListDeckIcon();
    order.Reload();
    GrayOutClear();
}

// Card detail

void DeckOrganizeEditSceneController::OnDeckCellLongPress(int /*position*/, const std::optional<std::string>& cardCd)
{
    // A held empty position has no card to show, whether the code is absent or empty.
    if (currentStatus == Status::Select && cardCd && !cardCd->empty())
        OpenCardDetail(*cardCd);
}

void DeckOrganizeEditSceneController::OnListCellLongPress(const std::string& cardCd)
{
    if (currentStatus == Status::Select && IsTutorialOver())
        OpenCardDetail(cardCd);
}

void DeckOrganizeEditSceneController::OpenCardDetail(const std::string& cardCd)
{
    commonUIManager->InputNG();
    cardDetailPopupController->SetLevelUpCallback(this);
    // The header and footer are shown again at the end of a story played from the popup.
    cardDetailPopupController->SetupToShow(
        cardCd, {.onEndOfPlayStory = Guard(this, [this] { commonUIManager->ShowHeaderFooter(); })});
}

// Returns at once while Refresh runs on its own, so the caller does not wait for the server.
void DeckOrganizeEditSceneController::IUpdateScene()
{
    StartRoutine(Refresh());
}

// Fetches the owned cards anew and rebuilds the grid from them. The decks being edited are left as
// they are, so unsaved changes survive.
Routine DeckOrganizeEditSceneController::Refresh()
{
    Api::BetaRequest request;
    request.SetRequestData({}, {Api::UserApi::CardList});
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;

    auto cards =
        std::make_shared<std::vector<UserCardData>>(Card::OwnedCards(apiRequestManager->Get<Api::CardList>().cards));
    for (UserCardData& card : *cards)
        card.state = UserCardData::ShowState::Deck;
    Card::ReadCardMasters(*cards, cardMst);
    // Replaces the cards in order, and the deck marks with them, which is why
    // UpdateCardListDeckIcon follows at once and before the grid is bound again.
    order.Reset(std::move(*cards));
    UpdateCardListDeckIcon();
    listGridView->Init(order.displayCardList, Bind(this, &DeckOrganizeEditSceneController::OnListCellClick),
                       Bind(this, &DeckOrganizeEditSceneController::OnListCellLongPress));
    // A selection made in the grid is dropped along with the old grid; one made in the deck stays.
    if (selectCard.Type == Type::List)
        selectCard.Clear();
    // Comes last, so that the filter the player had chosen works on the new cards.
    order.ReapplyFilter();
}

// The header and its buttons

void DeckOrganizeEditSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModal->ShowSitePage("TUTORIAL_DECK_URL", LocalizeKey::HelpModalTitle);
}

void DeckOrganizeEditSceneController::BackToMinigame()
{
    appSceneManager->DeleteLastSceneHistory();
    // Hands back the parameter that the scene was opened with, or a default one if there was none.
    Navigation::Minigame::MinigameSceneParameter back = param.value_or(Navigation::Minigame::MinigameSceneParameter{});
    back.initialDeckNo = deckTabScrollView->commonPageScrollView->PageIndex() + 1;
    Navigation::Minigame::ChangeScene(std::move(back), /*isAddScene=*/false);
}

void DeckOrganizeEditSceneController::OnClickSort()
{
    // The condition is passed as a function, so it can be asked again later and gives the status
    // of that moment, not of the tap.
    if (currentStatus == Status::Select)
        order.OpenSortPicker(*sortModalController, this, [this] { return currentStatus == Status::Select; });
}

void DeckOrganizeEditSceneController::OnClickFilter()
{
    if (currentStatus == Status::Select)
        order.OpenCharaPicker(*charaPickerModalController, this);
}

// Recommendations and names

void DeckOrganizeEditSceneController::OnClickRecommendDeck()
{
    if (currentStatus != Status::Select)
        return;
    recommendDeckModalController->SetupToShow(
        RecommendDeckModalController::SelectListDefault,
        Guard(this, [this](const std::vector<std::string>& codes) { StartRoutine(RecommendDeckRequest(codes)); }));
}

// Replaces the deck on screen with the server's choice for the given codes. The codes are taken by
// value, as they are needed after the request and again when the modal has closed.
Routine DeckOrganizeEditSceneController::RecommendDeckRequest(std::vector<std::string> codeList)
{
    commonUIManager->InputNG();
    Api::DeckAutoRequest request;
    co_await request.Request(codeList);
    if (!request.IsSucceeded())
    {
        // No handler acts in End, and input stays off, so the deck cannot be edited after the
        // failure.
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    // The deck is emptied first because the answer may fill fewer positions; without this an old
    // card would remain among the recommended ones.
    for (int position = Api::DeckGet::Deck::Leader; position <= Api::DeckGet::Deck::CardNum; ++position)
        SetDeck(position, "");
    for (const Api::DeckAuto::Card& card : apiRequestManager->Get<Api::DeckAuto>().card_list)
        SetDeck(card.position, card.card_cd);
    co_await BuildPage(editDeckIndex);
    selectCard.Clear();
    UpdateEditDeckHeader();
    UpdateCardListDeckIcon();
    order.Reload();
    GrayOutClear();
    // Input is still off here. FinishRecommendation turns it on, directly or after its message,
    // once the modal has closed.
    recommendDeckModalController->Close(Guard(this, [this, codeList] { FinishRecommendation(codeList); }));
}

void DeckOrganizeEditSceneController::FinishRecommendation(const std::vector<std::string>& codeList)
{
    using Filter = Api::DeckAutoRequest::Fillter;
    // The list mixes character codes with event choices. Event choices stand for no character, so
    // they never count as lacking. Choosing the scenario filter and a character of whom no card is
    // owned gives true because of the character alone.
    const bool lacksCards = std::ranges::any_of(codeList, [this](const std::string& code) {
        if (code == Filter::Scenario || code == Filter::Commu || code == Filter::Collect)
            return false;
        return std::ranges::none_of(order.userCardList,
                                    [&code](const UserCardData& card) { return card.mstData->chara_cd == code; });
    });
    if (!lacksCards)
        return commonUIManager->InputOK();
    textModalController->ShowMessageOneButton(ModalSize::Small,
                                              languageManager->LocalizeText(LocalizeKey::ReccomendFinishModalTitle),
                                              languageManager->LocalizeText(LocalizeKey::ReccomendFinishModalText),
                                              languageManager->LocalizeText(LocalizeKey::ReccomendFinishModalButton),
                                              Guard(this, [this] { commonUIManager->InputOK(); }));
}

void DeckOrganizeEditSceneController::OnClickEditDeckNameButton()
{
    if (currentStatus != Status::Select)
        return;
    // Number and name are taken from the deck on screen now. The number comes back with the new
    // name, so the save goes to the deck the modal was opened for.
    deckNameEditModal->SetupToShow(EditDeck().No, EditDeck().Name,
                                   Bind(this, &DeckOrganizeEditSceneController::OnClickDeckNameEditOkButton));
}

void DeckOrganizeEditSceneController::OnClickDeckNameEditOkButton(int deckNo, const std::string& deckName)
{
    StartRoutine(SaveDeckName(deckNo, deckName));
}

// Sends one deck's new name and keeps the modal open until the answer is there. It can end in
// three ways: success, an error the player can correct, and one that ends the editing.
Routine DeckOrganizeEditSceneController::SaveDeckName(int deckNo, std::string deckName)
{
    commonUIManager->InputNG();
    Api::DeckSaveNameRequest request;
    co_await request.Request(deckNo, deckName);
    if (request.IsSucceeded())
    {
        deckNameEditModal->Close();
        // The deck is found by its number and not by the page, and the name is stored here as
        // well, so the header and a later opening of the modal show it.
        for (DeckInfo& deck : editDeckList)
            if (deck.No == deckNo)
                deck.Name = deckName;
        UpdateEditDeckHeader();
        commonUIManager->InputOK();
        co_return;
    }
    if (!request.IsRecoverable())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    // The server's message says what is wrong with the name; then the player may try another.
    const std::string message = request.ErrorMessage();
    // The message appears after the name modal has closed, and its own closing opens the name
    // modal again. That starts from the stored name, not from the refused one.
    deckNameEditModal->Close(Guard(this, [this, message] {
        textModalController->ShowMessage(ModalSize::Small,
                                         languageManager->LocalizeText(LocalizeKey::DeckNameEditErrorModalTitle),
                                         message, Guard(this, [this] { OnClickEditDeckNameButton(); }));
        commonUIManager->InputOK();
    }));
}

// Leaving

Routine DeckOrganizeEditSceneController::SaveRequest()
{
    std::vector<LoadedDeck> loaded;
    for (const Api::DeckGet::Deck& deck : userDeckGet.deck_list)
    {
        LoadedDeck entry{.deckNo = deck.deck_no};
        for (const Api::DeckGet::Deck::Card& card : deck.card_list)
            entry.cards.emplace_back(card.position, card.card_cd);
        loaded.push_back(std::move(entry));
    }
    // Turning to another page is a change too, because the deck on screen becomes the main one.
    // With main deck 2 the starting index is 1; leaving on index 2 saves even with the same cards.
    if (!CardsChanged(loaded, editDeckList) && editDeckIndex == editDeckIndexInitValue)
        co_return;

    Api::DeckFullSaveRequest request;
    for (const DeckInfo& deck : editDeckList)
    {
        std::vector<std::string> codes;
        // Goes through the positions in order and adds an entry for empty ones too, so that each
        // code's place in the list tells its position.
        for (int position = Api::DeckGet::Deck::Leader; position <= Api::DeckGet::Deck::CardNum; ++position)
            codes.push_back(deck.CardAt(position));
        request.AddDeckInfo(deck.No, std::move(codes));
    }
    // Back from page index to deck number: index 2 is sent as 3.
    co_await request.Request(editDeckIndex + 1);
}

// The tutorial step

void DeckOrganizeEditSceneController::ReorderForTutorial()
{
    // The cards that the deck on screen lacks come first, each group in the order of the sort.
    const DeckInfo& deck = EditDeck();
    // The partition is stable, so the sort order holds within both groups. With A and C in the
    // deck, A B C D becomes B D A C, and B is the card left unlocked.
    std::ranges::stable_partition(order.displayCardList, [&deck](const UserCardData& card) {
        return deck.PositionOf(card.baseData.card_cd) == 0;
    });
}

void DeckOrganizeEditSceneController::LockForTutorial()
{
    // Relies on ReorderForTutorial having run: the first card must be one that the deck does not
    // hold yet.
    listGridView->LockAllButFirst();
    deckTabScrollView->commonPageScrollView->isScrollEnable = false;
    for (const Ref<CommonButton>& button : {listSortButton, charaPickerButton, recommendDeckButton, deckNameEditButton})
        button->SetInteractable(false);
    footerController->SetInteractable(false);
}

Routine DeckOrganizeEditSceneController::ShowTutorialInfo()
{
    // The modal has to finish its own setup before it is given texts and shown.
    co_await tutorialInfoModal->Init();
    tutorialInfoModal->SetUpToShow({.title = languageManager->LocalizeText(LocalizeKey::TutorialDeckInfoModalTitle),
                                    .text = languageManager->LocalizeText(LocalizeKey::TutorialDeckInfoModalText),
                                    .charaCd = TutorialInfoModalCharaCd,
                                    .voiceCd = TutorialInfoModalVoiceCd},
                                   Bind(this, &DeckOrganizeEditSceneController::ShowTutorialStartModal));
}

void DeckOrganizeEditSceneController::ShowTutorialStartModal()
{
    textModalController->SetupBegin(ButtonLayout::OneP1,
                                    languageManager->LocalizeText(LocalizeKey::TutorialDeckStartModalTitle));
    textModalController->SetupViewContent(ModalSize::Middle,
                                          languageManager->LocalizeText(LocalizeKey::TutorialDeckStartModalText));
    textModalController->SetupPositiveButton(
        ButtonPos::Center, languageManager->LocalizeText(LocalizeKey::TutorialDeckStartModalPositiveButton),
        Guard(this, [this] {
            // The pointer appears only when the modal has closed, so it does not lie behind or
            // over the message.
            textModalController->Close(Guard(this, [this] { deckEditCardSelectTutorialArrow->SetActive(true); }));
        }));
    textModalController->Show();
}

// First of the two tutorial taps. It records the card as the selection, greys the grid and moves
// the pointer from the grid to the deck.
void DeckOrganizeEditSceneController::TutorialCardTapped(const std::string& cardCd)
{
    deckEditCardSelectTutorialArrow->SetActive(false);
    deckEditDeckSelectTutorialArrow->SetActive(true);
    // TutorialPositionTapped reads the card from here, and OnDeckCellClick goes on only if the
    // type is List.
    selectCard = {Type::List, cardCd, 0};
    listGridView->SetSelected(cardCd, true);
    listGridView->SetAllGrayOut(true);
    // Position 2 gets its click handler now, not in Initialize, so it cannot be tapped before a
    // card is chosen.
    for (const Ref<EditDeckCardCell>& cell : EditDeckCardCellList())
        if (cell->DeckPosition() == TutorialPosition)
            cell->SetCellClick(Guard(this, [this](int position, const std::optional<std::string>& code) {
                OnDeckCellClick(position, code, false);
            }));
}

// Second tutorial tap: puts the chosen card in its position. Input is off while the page is
// rebuilt, so a second tap cannot start this again.
Routine DeckOrganizeEditSceneController::TutorialPositionTapped(int position)
{
    commonUIManager->InputNG();
    deckEditDeckSelectTutorialArrow->SetActive(false);
    listGridView->SetSelected(selectCard.CardCd, false);
    SetDeck(position, selectCard.CardCd);
    co_await BuildPage(editDeckIndex);
    // The deck's charm with the card in it, as the mini-game that follows counts it.
    UpdateEditDeckHeader();
    // Input must be back before the closing modal appears, as its button is the only way on.
    commonUIManager->InputOK();
    ShowTutorialEndModal();
}

void DeckOrganizeEditSceneController::ShowTutorialEndModal()
{
    textModalController->SetupBegin(ButtonLayout::OneP1,
                                    languageManager->LocalizeText(LocalizeKey::TutorialDeckEndModalTitle));
    textModalController->SetupViewContent(ModalSize::Small,
                                          languageManager->LocalizeText(LocalizeKey::TutorialDeckEndModalText));
    textModalController->SetupPositiveButton(
        ButtonPos::Center, languageManager->LocalizeText(LocalizeKey::TutorialDeckEndModalButton), Guard(this, [this] {
            textModalController->Close(Guard(this, [this] {
                // Turned off again for the change of scene, so nothing can be tapped while the
                // mini-game loads.
                commonUIManager->InputNG();
                Navigation::Minigame::ChangeScene();
            }));
        }));
    textModalController->Show();
}

}
