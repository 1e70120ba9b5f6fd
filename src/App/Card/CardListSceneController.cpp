/*
 * Loads the player's cards and runs the screen on which two taps rearrange the home-page cards.
 * `Initialize` fetches the data and hands the cards to `order`, from which the grid and the cells
 * are then filled. A tap goes to `TapMyPageCell` or `TapListCard`, which only decide; `Perform`
 * carries the decision out on `setMyPageCardList`, the cells and the grid. The arrangement is sent
 * only by `SaveRequest`, as the scene is left. Taps and long presses on cards act only while
 * `currentStatus` is `Select`.
 */
#include "App/Card/CardListSceneController.h"

#include "App/Card/SetMyPageCardCell.h"
#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::Card
{

namespace
{

using Common::Tutorial::FirstTutorialType;
using Kind = MyPageEdit::Kind;
using Type = SelectCard::SelectType;

const std::vector<Package> UsePackageList{Package::TextureCard};

}

Routine CardListSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    // Input stays off through the load and the fade; `StartTutorial` or `FinishTutorial` turns it
    // on again.
    commonUIManager->InputNG();
    commonUIManager->FadeOut();
    co_await appSceneManager->UnloadScenes();

    Api::CardListMyPageRequest request;
    // Started before the request is awaited, so that the package and the answer load side by side.
    // Both are awaited before the result is checked, so a failed request does not return with the
    // load still running.
    const RoutineHandle loading =
        StartRoutine(packageDataManager->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true}));
    co_await request.Request();
    co_await loading;
    // A failed request leaves the status at `Initalize`, so taps on cards have no effect, and
    // returns before `SaveRequest` is registered.
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    const auto cards =
        std::make_shared<std::vector<UserCardData>>(OwnedCards(apiRequestManager->Get<Api::CardList>().cards));
    // Taken now because `SetUp` below moves the vector's content away.
    hasCards = !cards->empty();
    charaMst = apiRequestManager->Get<Api::CharaMst>();
    if (hasCards)
    {
        cardMst = apiRequestManager->Get<Api::CardMst>();
        userMypage = apiRequestManager->Get<Api::UserMypage>();
        setMyPageCardList = userMypage.card_list;
        for (UserCardData& card : *cards)
            card.myPagePosition = MyPagePositionOf(setMyPageCardList, card.baseData.card_cd);
        ReadCardMasters(*cards, cardMst);
    }
    // With no cards too, so that the filter and sort buttons tell their choices rather than their formats.
    order.SetUp({listGridView, charaPickerButtonText, listSortButtonText, attentionText, scrollRect}, std::move(*cards),
                charaMst);
    if (hasCards)
    {
        charaPickerModalController->Initialize(charaMst);
        SetUpGrid();
        attentionText->SetActive(false);
    }

    // With no cards the home-page list stays empty: the cells keep their look and nothing is saved.
    for (const Ref<SetMyPageCardCell>& cell : setMyPageCardCellList)
    {
        cell->SetCellClick(Bind(this, &CardListSceneController::OnSetMyPageCellClick));
        cell->SetCellLongPress(Bind(this, &CardListSceneController::OnSetMyPageLongPress));
    }
    // Needs `order.SetUp` to have run, since `FindOwned` searches the cards held there.
    UpdateSetMyPageCard();
    appSceneManager->SetLoadStartCoroutine(this, &CardListSceneController::SaveRequest);
    ShowScene();
}

// Hands the grid the display list that `order` holds, so it runs again after `order.Reset` in
// `Refresh`.
void CardListSceneController::SetUpGrid()
{
    listGridView->Init(order.displayCardList, Bind(this, &CardListSceneController::OnListCellClick),
                       Bind(this, &CardListSceneController::OnListCellLongPress));
}

void CardListSceneController::ShowScene()
{
    commonUIManager->ShowHeaderFooter();
    headerController->SetUpHeaderUI(languageManager->LocalizeText("CARD_LIST_TITLE"),
                                    {.helpCb = Bind(this, &CardListSceneController::OnHelpButton)});
    commonUIManager->FadeIn(Guard(this, [this] { StartRoutine(StartTutorial()); }));
    footerController->SetUp(FooterTab::None);
    systemSoundManager->PlayBgm(BgmSoundCd::CardList);
}

void CardListSceneController::OnDestroyed()
{
    if (packageDataManager)
        packageDataManager->UnloadPackage(UsePackageList, /*isQueue=*/true);
}

// The first visit

Routine CardListSceneController::StartTutorial()
{
    co_await tutorialFirstInfoManager->ShowCheck(FirstTutorialType::MyPageCard);
    if (tutorialFirstInfoManager->IsWillShow())
        StartRoutine(ShowFirstTutorial());
    else
        commonUIManager->InputOK();
    // Reached on both branches without waiting for the tutorial's dialogs: `OnHelpButton`, which
    // `FinishTutorial` may call, works only in this status.
    currentStatus = Status::Select;
}

// Shows the tutorial in steps joined by callbacks: this information dialog, then the question of
// `ShowFirstTutorialInfoModal`, then `OnTutorialAnswered` with false for the left button and true
// for the right.
Routine CardListSceneController::ShowFirstTutorial()
{
    co_await tutorialInfoModalController->Init();
    tutorialInfoModalController->SetUpToShow(
        {.title = languageManager->LocalizeText("CARD_LIST_TUTORIAL_MODAL_TITLE"),
         .text = languageManager->Format("CARD_LIST_TUTORIAL_INFO_MODAL_MESSAGE",
                                         Vestra::User::UserConfig::GetPlayerName()),
         .charaCd = TutorialInfoModalCharaCd,
         .voiceCd = TutorialInfoModalVoiceCd},
        Bind(this, &CardListSceneController::ShowFirstTutorialInfoModal));
}

void CardListSceneController::ShowFirstTutorialInfoModal()
{
    textModalController->SetupBegin(ButtonLayout::TwoN1P1,
                                    languageManager->LocalizeText("CARD_LIST_TUTORIAL_MODAL_TITLE"));
    textModalController->SetupViewContent(ModalSize::Middle,
                                          languageManager->LocalizeText("CARD_LIST_TUTORIAL_MODAL_MESSAGE"));
    textModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText("SKIP"),
                                             Bind(this, &CardListSceneController::OnTutorialAnswered, false));
    textModalController->SetupPositiveButton(ButtonPos::Right, languageManager->LocalizeText("LOOK"),
                                             Bind(this, &CardListSceneController::OnTutorialAnswered, true));
    textModalController->Show();
}

void CardListSceneController::OnTutorialAnswered(bool isLook)
{
    textModalController->Close(Guard(this, [this, isLook] {
        commonUIManager->InputNG();
        StartRoutine(FinishTutorial(isLook));
    }));
}

// Saves for either answer, so skipping counts too. Input goes back on before the help page opens.
Routine CardListSceneController::FinishTutorial(bool isLook)
{
    co_await tutorialFirstInfoManager->Save(FirstTutorialType::MyPageCard);
    commonUIManager->InputOK();
    if (isLook)
        OnHelpButton();
}

void CardListSceneController::OnHelpButton()
{
    if (currentStatus == Status::Select)
        basicWebViewModalController->ShowSitePage("TUTORIAL_CARD_URL", "CARD_LIST_HELP_MODAL_TITLE");
}

// Sorting and filtering

void CardListSceneController::OnClickFilter()
{
    // The picker is initialized only when there are cards, so it must not open without them.
    if (hasCards)
        order.OpenCharaPicker(*charaPickerModalController, this);
}

void CardListSceneController::OnClickSort()
{
    // The status is tested here and again through the predicate, which reads it when it is called
    // rather than when the picker opens.
    if (currentStatus == Status::Select && hasCards)
        order.OpenSortPicker(*listPickerModalController, this, [this] { return currentStatus == Status::Select; });
}

// After a level-up

void CardListSceneController::IUpdateScene()
{
    StartRoutine(Refresh());
}

// Brings the grid up to date after a level-up and keeps the player's unsaved arrangement:
// positions come from `setMyPageCardList`, not from the server's copy. A failed request or an
// empty answer leaves the old cards in place.
Routine CardListSceneController::Refresh()
{
    Api::BetaRequest request;
    request.SetRequestData({}, {Api::UserApi::CardList});
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;

    const auto cards =
        std::make_shared<std::vector<UserCardData>>(OwnedCards(apiRequestManager->Get<Api::CardList>().cards));
    if (cards->empty())
        co_return;
    for (UserCardData& card : *cards)
        card.myPagePosition = MyPagePositionOf(setMyPageCardList, card.baseData.card_cd);
    ReadCardMasters(*cards, cardMst);

    order.Reset(std::move(*cards));
    SetUpGrid();
    // A selection in the grid goes with the old cards, while one on a home-page cell stays, as
    // those cells are not filled again here.
    if (selectCard.Type == Type::List)
        selectCard.Clear();
    order.ReapplyFilter();
}

// Card detail

void CardListSceneController::OnListCellLongPress(const std::string& cardCd)
{
    if (currentStatus == Status::Select)
        OpenCardDetail(cardCd);
}

void CardListSceneController::OnSetMyPageLongPress(int /*position*/, const std::string& cardCd)
{
    if (currentStatus == Status::Select && !cardCd.empty())
        OpenCardDetail(cardCd);
}

// Passes this controller as the level-up callback, so that `IUpdateScene` can reload the cards.
// The header and footer come back when a story played from the popup ends.
void CardListSceneController::OpenCardDetail(const std::string& cardCd)
{
    commonUIManager->InputNG();
    cardDetailPopupController->SetLevelUpCallback(this);
    cardDetailPopupController->SetupToShow(
        cardCd, {.onEndOfPlayStory = Guard(this, [this] { commonUIManager->ShowHeaderFooter(); })});
}

// The home-page cards

const UserCardData* CardListSceneController::FindOwned(const std::string& cardCd) const
{
    if (cardCd.empty())
        return nullptr;
    const auto found =
        std::ranges::find(order.userCardList, cardCd, [](const UserCardData& card) { return card.baseData.card_cd; });
    // Points into `order.userCardList`, so it holds only until that list changes, as in `Refresh`.
    // Callers use it at once and do not keep it.
    return found == order.userCardList.end() ? nullptr : &*found;
}

// Stops at the shorter of the two lists: with 3 entries and 5 cells, the last two cells are left
// alone. A code that is not among the owned cards shows as an empty cell, though the list keeps
// it.
void CardListSceneController::UpdateSetMyPageCard()
{
    for (std::size_t index = 0; index < setMyPageCardList.size() && index < setMyPageCardCellList.size(); ++index)
    {
        const std::optional<std::string>& entry = setMyPageCardList[index];
        setMyPageCardCellList[index]->Init(static_cast<int>(index), entry ? FindOwned(*entry) : nullptr);
    }
}

void CardListSceneController::UpdateCardListSetMyPageIcon()
{
    order.ForEachCard([this](UserCardData& card) {
        card.myPagePosition = MyPagePositionOf(setMyPageCardList, card.baseData.card_cd);
    });
}

// Changes the cell and the list together, since the next tap takes its card from the cell but
// searches the list. A position outside the list is ignored. An empty code is stored as null,
// which `DiffersFromServer` tells apart from an empty string.
void CardListSceneController::SetMyPage(int position, const std::string& cardCd)
{
    if (position < 0 || position >= std::ssize(setMyPageCardList))
        return;
    const UserCardData* card = FindOwned(cardCd);
    setMyPageCardCellList[static_cast<std::size_t>(position)]->Init(position, card);
    setMyPageCardList[static_cast<std::size_t>(position)] =
        cardCd.empty() ? std::nullopt : std::optional<std::string>(cardCd);
}

// Brings the cells, the cards' positions and the grid into line with the changed list. `Reload`
// comes last, so that the grid reloads with the positions already updated.
void CardListSceneController::UpdateSetMyPageAfter()
{
    selectCard.Clear();
    UpdateSetMyPageCard();
    UpdateCardListSetMyPageIcon();
    order.Reload();
}

void CardListSceneController::ShowSetMyPageErrorModal(const std::string& message)
{
    textModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText("CARD_LIST_ERROR_MODAL_TITLE"),
                                    {.showCloseButton = true});
    textModalController->SetupViewContent(ModalSize::Small, message);
    textModalController->Show();
}

// Does nothing for a selection of type `None`, so `Perform` can hide the old frame even when
// nothing was selected.
void CardListSceneController::ShowSelectionFrame(const SelectCard& selection, bool isShown)
{
    if (selection.Type == Type::MyPage)
    {
        if (selection.Potision >= 0 && selection.Potision < std::ssize(setMyPageCardCellList))
            setMyPageCardCellList[static_cast<std::size_t>(selection.Potision)]->SetSelectFrame(isShown);
    }
    else if (selection.Type == Type::List)
    {
        listGridView->SetSelected(selection.CardCd, isShown);
    }
}

void CardListSceneController::Perform(const MyPageEdit& edit)
{
    switch (edit.kind)
    {
    case Kind::Nothing: return;
    case Kind::Select:
        ShowSelectionFrame(selectCard, false);
        selectCard = edit.selection;
        ShowSelectionFrame(selectCard, true);
        return;
    case Kind::Deselect:
        ShowSelectionFrame(selectCard, false);
        selectCard.Clear();
        return;
    // The selection stays after this refusal, so the next tap can name another target.
    case Kind::Refuse:
        return ShowSetMyPageErrorModal(languageManager->LocalizeText("CARD_LIST_ERROR_MODAL_MESSAGE_01"));
    case Kind::RefuseAndDeselect:
        ShowSetMyPageErrorModal(languageManager->LocalizeText("CARD_LIST_ERROR_MODAL_MESSAGE_01"));
        ShowSelectionFrame(selectCard, false);
        selectCard.Clear();
        return;
    case Kind::Apply:
        // The frame goes first, while `selectCard` still tells where it is; `UpdateSetMyPageAfter`
        // clears it.
        ShowSelectionFrame(selectCard, false);
        // Two placements exchange two cards: for A at 0 and B at 1, {0, B} and {1, A} leave B
        // first. Each carries its own copy of the code, so the first write cannot spoil the
        // second.
        for (const MyPageEdit::Placement& placement : edit.placements)
            SetMyPage(placement.position, placement.cardCd);
        UpdateSetMyPageAfter();
        return;
    }
}

void CardListSceneController::OnSetMyPageCellClick(int position, const std::string& cardCd)
{
    if (currentStatus == Status::Select)
        Perform(TapMyPageCell(selectCard, position, cardCd, setMyPageCardList));
}

void CardListSceneController::OnListCellClick(const std::string& cardCd)
{
    if (currentStatus == Status::Select)
        Perform(TapListCard(selectCard, cardCd, setMyPageCardList));
}

// Compares the lists by value, not whether anything was tapped: two swaps that cancel out give the
// loaded list again and send nothing. Without cards `userMypage` was not filled, so `hasCards` is
// tested first.
Routine CardListSceneController::SaveRequest()
{
    if (!hasCards || !DiffersFromServer(setMyPageCardList, userMypage.card_list))
        co_return;
    Api::CardSaveRequest request;
    co_await request.Request(setMyPageCardList);
}

}
