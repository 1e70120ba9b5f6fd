/*
 * Declares the controller of the card gallery scene. The layout function fills its public Refs,
 * OnStart launches the Initialize routine, and the click handlers then work on the state that the
 * routine left behind. It is also the level-up callback of the card popup, which reaches it
 * through IUpdateScene.
 */
#pragma once

#include "App/Collection/CollectionCardGrid.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Collection
{

/// The cards of one character that are offered now, with their marks; a tap opens the card.
class CollectionCardSceneController : public Component, public CardDetailPopupController::ILevelUpCallback
{
public:
    // Initalize lasts while the data loads, Select is the state in which cards, filters and help
    // respond, and End follows a failed request.
    enum class Status
    {
        None,
        Initalize,
        Select,
        ReadWait,
        End
    };

    // The item whose count IUpdateScene looks up for sparText.
    static constexpr char SparItemCd[] = "upgrade_card_001";

    /// Those offered at that time, of one character or of the common entry, by `order_no`.
    static std::vector<Api::CardMst::Card> SelectCards(const Api::CardMst& cardMst, const Api::CharaMst& charaMst,
                                                       std::string_view charaCd, std::int64_t now);

    void OnClickSelectButton(const std::string& cardCd);
    void IUpdateScene() override;
    void OnClickSparButton();
    void OnHelpButton();
    // Both filter buttons lead to the same method, so that the list, the notice and the selected
    // state of the buttons change together.
    void OnClickFilterAllButton() { OnClickFilter(false); }
    void OnClickFilterAcquiredButton() { OnClickFilter(true); }

    // Handlers compare it with Select and return early otherwise, so a new handler that depends on
    // loaded entries needs the same check.
    Status currentStatus = Status::None;

    // The layout binds the grid and the scroll rect to one node; new data in the first therefore
    // calls for a layout rebuild before the second is positioned.
    Ref<CollectionCardGridView> cardGrid;
    Ref<ScrollRect> scrollRect;
    Ref<CommonButton> filterAllButton;
    Ref<CommonButton> filterAcquiredButton;
    Ref<SceneObject> noAcquiredObject;
    Ref<CommonText> countText;
    Ref<CommonText> sparText;
    Ref<CommonButton> sparButton;
    Ref<RawImage> nameTagImage;
    Ref<CharacterViewController> characterViewController;
    Ref<SelectCharaBg> selectCharaBg;
    Ref<CardDetailPopupController> cardDetailPopupController;
    Ref<BasicWebViewModalController> basicWebViewModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    // Runs as the last step of Initialize and expects `entries` to be complete, since both the
    // count and the scroll position are taken from it.
    Routine ShowScreen();
    void OnClickFilter(bool isAcquiredOnly);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    /// Every card offered, in the order shown, whatever the filter.
    std::vector<CollectionCardEntry> entries;
};

Node CollectionCardLayout(CollectionCardSceneController& c);

}
