/*
 * Declares the controller of the level-up scene and the function that lays it out. The layout must
 * have filled the public Ref fields by the time Initialize, started from OnStart, uses them.
 * Loaded data stays in the private members, where the handlers and later reloads find it. The
 * scene also serves the card detail popup as its ILevelUpCallback.
 */
#pragma once

#include "App/Card/CardGridOrder.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"

namespace App::CommonUI::CharaPicker
{
// A declaration is enough here, as the class appears only inside a Ref; the .cpp files include the
// full header.
class CharaPickerModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Card
{

/// The way into levelling up: the spar items held, and the owned cards, each of which opens its detail.
class CardLevelUpSceneController : public Component, public CardDetailPopupController::ILevelUpCallback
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

    // Starts Refresh and does not wait for it, so the new data shows later.
    void IUpdateScene() override;

    // Serves taps as well as long presses, since SetUpGrid passes it for both.
    void OnListCellLongPress(const std::string& cardCd);
    void OnSparButton();
    void OnHelpButton();
    void OnClickFilter();
    void OnClickSort();

    const CardGridOrder& Order() const { return order; }

    // Goes from None to Initalize when loading begins, and to Select when the fade-in callback
    // runs.
    Status currentStatus = Status::None;

    Ref<CommonText> sparCountText;
    Ref<CommonButton> sparButton;
    Ref<CommonText> messageText;
    Ref<CommonButton> charaPickerButton;
    Ref<CommonText> charaPickerButtonText;
    Ref<CommonButton> listSortButton;
    Ref<CommonText> listSortButtonText;
    Ref<SceneObject> attentionText;
    Ref<CardListGridViewController> listGridView;
    Ref<ScrollRect> scrollRect;

    Ref<CardDetailPopupController> cardDetailPopupController;
    Ref<ListPickerModalController> listPickerModalController;
    Ref<CommonUI::CharaPicker::CharaPickerModalController> charaPickerModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModalController;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    /// False when a request failed; the error notice then takes over.
    Routine APILoad(std::shared_ptr<bool> succeeded);
    void ShowSparCount();
    SharedCards OwnedCardsWithAwards() const;
    Routine Refresh();
    void SetUpGrid();

    Inject<AppSceneManager> appSceneManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;

    // Takes over the owned cards at SetUp and Reset; its displayCardList is what the grid is
    // given.
    CardGridOrder order{DeckVariant};
    // APILoad replaces these five responses together, so they stem from the same load.
    Api::CardMst cardMst;
    Api::CharaMst charaMst;
    Api::UserStatus userStatus;
    Api::ItemList itemList;
    Api::CardList cardList;
};

Node CardLevelUpLayout(CardLevelUpSceneController& c);

}
