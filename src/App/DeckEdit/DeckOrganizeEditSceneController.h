/*
 * Holds the state of the deck editing scene and declares the handlers that change it. A tap is
 * judged by the functions of DeckRules.h from the pending selection and the deck on screen, and
 * their DeckEditStep is what Perform takes, with its placements going to ApplyEdit. The layout
 * function gets the controller itself, so it can reach the public references and handlers, but
 * sees the decks, the selection and the order only through const accessors.
 */
#pragma once

#include "App/Card/CardGridOrder.h"
#include "App/Common/Api/Response/Deck.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/Const.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "App/DeckEdit/DeckRules.h"
#include "App/Navigation/Minigame.h"

namespace App::CommonUI::CharaPicker
{
// A forward declaration is enough while this header only names the type inside a Ref; code that
// calls into the modal needs its full header.
class CharaPickerModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace Vestra::CommonUI
{
class PageScrollViewController;
}

namespace App::DeckEdit
{

class EditDeckCell;
class EditDeckCardCell;
class DeckNameEditModalController;
class RecommendDeckModalController;

/// The decks that the mini-game plays with, a page each over the owned cards. Every placement stays here until the
/// player leaves, by whatever way; then all decks go to the server, and the deck on screen becomes the main one.
class DeckOrganizeEditSceneController : public Component, public CardDetailPopupController::ILevelUpCallback
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        DeckMove,
        End
    };

    static constexpr char TutorialInfoModalCharaCd[] = "2";
    static constexpr char TutorialInfoModalVoiceCd[] = "2_tutorial_268";

    void IUpdateScene() override;

    void OnListCellClick(const std::string& cardCd);
    // The cell's own action supplies just the position and the code, so whoever binds this handler
    // has to choose isForce. A position without a card arrives as no value, whereas TapPosition
    // expects an empty string for it.
    void OnDeckCellClick(int position, const std::optional<std::string>& cardCd, bool isForce);
    void OnListCellLongPress(const std::string& cardCd);
    void OnDeckCellLongPress(int position, const std::optional<std::string>& cardCd);
    void OnHelpButton();
    void OnClickSort();
    void OnClickFilter();
    void OnClickRecommendDeck();
    void OnClickEditDeckNameButton();

    /// Runs before the next scene loads, whichever way the player leaves.
    Routine SaveRequest();

    // This and the other reference accessors expose live state, not a snapshot: later edits show
    // through, so code that needs the old value must copy it.
    const std::vector<DeckInfo>& EditDeckList() const { return editDeckList; }
    int EditDeckIndex() const { return editDeckIndex; }
    const SelectCard& Selection() const { return selectCard; }
    const Card::CardGridOrder& Order() const { return order; }

    Status currentStatus = Status::None;

    Ref<SceneObject> deckEditCardSelectTutorialArrow;
    Ref<SceneObject> deckEditDeckSelectTutorialArrow;
    Ref<Vestra::CommonUI::PageScrollViewController> deckTabScrollView;
    std::vector<Ref<EditDeckCell>> editDeckCellList;
    Ref<CommonText> deckNameText;
    Ref<CommonText> totalCharmParameterText;
    Ref<CommonText> charaPickerButtonText;
    Ref<CommonText> listSortButtonText;
    Ref<SceneObject> attentionText;
    Ref<CommonButton> charaPickerButton;
    Ref<CommonButton> listSortButton;
    Ref<CommonButton> recommendDeckButton;
    Ref<CommonButton> deckNameEditButton;
    Ref<Card::CardListGridViewController> listGridView;
    Ref<ScrollRect> scrollRect;

    Ref<CardDetailPopupController> cardDetailPopupController;
    Ref<ListPickerModalController> sortModalController;
    Ref<CommonUI::CharaPicker::CharaPickerModalController> charaPickerModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    Ref<DeckNameEditModalController> deckNameEditModal;
    Ref<RecommendDeckModalController> recommendDeckModalController;
    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModal;

protected:
    // Initialize is a routine and may still be running when OnStart has returned, so code that can
    // run early must not assume that the decks are there yet.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void ReadRecords();
    void BuildEditDeckList();
    Routine BuildPages();
    void BuildPager();
    void SetUpHeader();
    // Matches one exact step, so it is not the opposite of IsTutorialOver: a player whose
    // tutorial_id is neither of the two constants gets false from both.
    bool IsTutorial() const { return userStatus.tutorial_id == Const::TutorialGachaEndId; }
    bool IsTutorialOver() const { return userStatus.tutorial_id == Const::TutorialEndId; }

    // The decks
    DeckInfo& EditDeck() { return editDeckList[static_cast<std::size_t>(editDeckIndex)]; }
    const std::vector<Ref<EditDeckCardCell>>& EditDeckCardCellList() const;
    Routine BuildPage(int deckIndex);
    // An empty code here means emptying the position. CardAt and IsEmpty treat a missing code and
    // an empty one alike, but CardsChanged tells them apart.
    void SetDeck(int position, const std::string& cardCd);
    void UpdateEditDeckHeader();
    void UpdateCardListDeckIcon();
    void GrayOutClear();
    void UpdateSetDeckAfter();
    // The placements are taken by value so that the routine still owns them after the DeckEditStep
    // they came from is gone. They belong together: a swap of positions 2 and 3 is two placements,
    // and after the first alone one card would sit in both.
    Routine ApplyEdit(std::vector<DeckEditStep::Placement> placements);
    void Perform(const DeckEditStep& step);
    void ShowSelectionFrame(bool isShown);
    void GrayOut(const std::string& cardCd);
    void ShowEditErrorModal(const std::string& title, const std::string& message);
    void OnDeckScrollStart();
    void OnDeckScrollEnd();
    // The result is a pointer that the caller does not own. EditDeckCardCell::Init takes the same
    // type and draws null as an empty position.
    const UserCardData* FindOwned(const std::string& cardCd) const;

    // Recommendations and names
    Routine RecommendDeckRequest(std::vector<std::string> codeList);
    void FinishRecommendation(const std::vector<std::string>& codeList);
    void OnClickDeckNameEditOkButton(int deckNo, const std::string& deckName);
    // The name is taken by value, unlike in the click handler, so the routine does not depend on
    // the caller's string while it waits.
    Routine SaveDeckName(int deckNo, std::string deckName);

    // Leaving and refreshing
    void BackToMinigame();
    Routine Refresh();
    void OpenCardDetail(const std::string& cardCd);

    // The tutorial step
    void ReorderForTutorial();
    void LockForTutorial();
    Routine ShowTutorialInfo();
    void ShowTutorialStartModal();
    void TutorialCardTapped(const std::string& cardCd);
    Routine TutorialPositionTapped(int position);
    void ShowTutorialEndModal();

    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<TextModalController> textModalController;

    std::optional<Navigation::Minigame::MinigameSceneParameter> param;
    Api::CardMst cardMst;
    Api::CharaMst charaMst;
    Api::UserStatus userStatus;
    // CardsChanged needs the loaded cards beside the edited ones, so edits belong in editDeckList
    // and not in this record.
    Api::DeckGet userDeckGet;
    std::vector<DeckInfo> editDeckList;
    // Counts from 0 into editDeckList and is not the deck's No. EditDeck() indexes with it
    // unchecked, so the list must be filled and the index within it before any call.
    int editDeckIndex = 0;
    // CardsChanged compares cards only, so noticing that another deck is on screen needs a
    // starting index like this one to compare with.
    int editDeckIndexInitValue = 0;
    Card::CardGridOrder order{Card::DeckVariant};
    // DeckPotision in here is a snapshot for the deck that was on screen at the time of the tap.
    // After a placement or a change of deck it may point at another card, so the selection must
    // then be cleared or made anew.
    SelectCard selectCard;
};

Node DeckOrganizeEditLayout(DeckOrganizeEditSceneController& c);

}
