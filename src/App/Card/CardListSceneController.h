/*
 * Holds the state that ties the card grid, the home-page cells and the saved arrangement together.
 * `OnStart` starts `Initialize`, which fills `order` and `setMyPageCardList`. Taps then go through
 * the click handlers to `Perform`, with `selectCard` carrying the first tap over to the second.
 * `SaveRequest` finally compares the working list with `userMypage`.
 */
#pragma once

#include "App/Card/CardGridOrder.h"
#include "App/Card/MyPageCardChoice.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/UserMypage.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Common::Tutorial
{
class TutorialFirstInfoManager;
}

namespace App::CommonUI::CharaPicker
{
class CharaPickerModalController;
}

namespace App::Common::UI
{
class TutorialInfoModalController;
}

namespace App::Card
{

class SetMyPageCardCell;

/// Every owned card, under the cards of the home page, which the player rearranges and which are saved on leaving.
class CardListSceneController : public Component, public CardDetailPopupController::ILevelUpCallback
{
public:
    // `Select` is reached only after the data has loaded and the tutorial check is done; before
    // that, taps on cards do nothing.
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    static constexpr char TutorialInfoModalCharaCd[] = "6";
    static constexpr char TutorialInfoModalVoiceCd[] = "6_tutorial_264";

    // Called through `ILevelUpCallback`; it starts `Refresh` and returns without waiting for it to
    // finish.
    void IUpdateScene() override;

    void OnListCellClick(const std::string& cardCd);
    void OnSetMyPageCellClick(int position, const std::string& cardCd);
    void OnListCellLongPress(const std::string& cardCd);
    void OnSetMyPageLongPress(int position, const std::string& cardCd);
    void OnClickFilter();
    void OnClickSort();
    void OnHelpButton();

    /// Runs before the next scene loads, whichever way the player leaves.
    Routine SaveRequest();

    const MyPageCardList& SetMyPageCardList() const { return setMyPageCardList; }
    const SelectCard& Selection() const { return selectCard; }
    const CardGridOrder& Order() const { return order; }

    Status currentStatus = Status::None;

    Ref<ScrollRect> scrollRect;
    Ref<CardListGridViewController> listGridView;
    Ref<CommonText> charaPickerButtonText;
    Ref<CommonText> listSortButtonText;
    Ref<SceneObject> attentionText;
    // Indexed by home-page position, as `setMyPageCardList` is.
    std::vector<Ref<SetMyPageCardCell>> setMyPageCardCellList;

    Ref<CardDetailPopupController> cardDetailPopupController;
    Ref<ListPickerModalController> listPickerModalController;
    Ref<CommonUI::CharaPicker::CharaPickerModalController> charaPickerModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModalController;
    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModalController;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine LoadThumbnails();
    void SetUpGrid();
    void ShowScene();

    Routine StartTutorial();
    Routine ShowFirstTutorial();
    void ShowFirstTutorialInfoModal();
    void OnTutorialAnswered(bool isLook);
    Routine FinishTutorial(bool isLook);

    Routine Refresh();

    // The home-page cards
    const UserCardData* FindOwned(const std::string& cardCd) const;
    void UpdateSetMyPageCard();
    void UpdateCardListSetMyPageIcon();
    void SetMyPage(int position, const std::string& cardCd);
    void UpdateSetMyPageAfter();
    void ShowSetMyPageErrorModal(const std::string& message);
    void Perform(const MyPageEdit& edit);
    void ShowSelectionFrame(const SelectCard& selection, bool isShown);
    void OpenCardDetail(const std::string& cardCd);

    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<TextModalController> textModalController;
    Inject<Common::Tutorial::TutorialFirstInfoManager> tutorialFirstInfoManager;

    // Holds the owned cards; the grid, `FindOwned`, the filter and the sorting all work from it.
    CardGridOrder order{CardListVariant};
    // Kept for `Refresh`, which requests only the card list and reads the masters from here.
    Api::CardMst cardMst;
    Api::CharaMst charaMst;
    // The arrangement as loaded. Taps must not change it, or `SaveRequest` would have nothing to
    // compare against.
    Api::UserMypage userMypage;
    // The working copy that taps change; it starts equal to `userMypage.card_list`.
    MyPageCardList setMyPageCardList;
    // The first of two taps, kept until a later one resolves it; its type is `None` when nothing
    // is selected.
    SelectCard selectCard;
    // False also means that the card masters and the home-page list were not taken over, so the
    // filter, the sorting and the saving check it first.
    bool hasCards = false;
};

Node CardListLayout(CardListSceneController& c);

}
