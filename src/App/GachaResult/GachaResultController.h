/*
 * Keeps the state, the widget slots and the flow of the screen that shows what a gacha draw gave.
 * GachaResultLayout builds the node tree and fills the controller's public Ref fields, which the
 * private routines then work on. OnStart launches Init, and from there loading, drawing, deciding
 * and showing details are separate routines that share the private fields for gacha data, balances
 * and mode. Follow-up offers wait as actions in a small queue inside the controller, which other
 * code can read but not advance.
 */
#pragma once

#include "App/Common/Api/Request/GachaRequests.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Models/Gacha.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Gacha/GachaDrawButtons.h"
#include "Engine/Core/Component.h"

namespace App::Common::Chrome
{
// A forward declaration is enough for types held here only through Ref or Inject. A source file
// that builds them or calls into them needs their full headers, as the layout does.
class FooterController;
class HeaderController;
}

namespace App::Common::UI
{
class CommonModelessController;
class PanelChallengeModelessController;
class TitleModelessController;
class TutorialInfoModalController;
}

namespace App::CommonUI::ItemDetail
{
class ItemDetailModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Gacha
{
class GachaGuaranteedInfoContent;
}

namespace App::Shop::Combinedsale
{
class CombinedsaleSpecialPurchaseController;
}

namespace App::Shop::StorePurchase
{
class StorePurchaseFlow;
}

namespace App::GachaResult
{

class GachaResultPanelController;
class GachaSynthesisResultModalController;

/// What a draw gave: final, held for a redraw or a decision, or the first run's, which leads to the decks. After a
/// final draw it offers, one after the other, the sets that the server promotes and that the store sells.
class GachaResultController : public Component
{
public:
    using ButtonType = Gacha::GachaCommonButtonClass::GachaButtonType;
    using OfferedSet = Api::GachaExec::PopupPromoteCombinedsaleItem;
    using SetMstItem = Api::ShopCombinedsale::Combinedsale::CombinedsaleItem;

    /// The offers in turn: each runs when the one before has ended.
    class InitInsertWindowController
    {
    public:
        // The action is taken by value and moved into the vector, so a caller that passes a
        // temporary causes no copy. Offers run in the order in which they are added.
        void Add(Action action) { actions.push_back(std::move(action)); }
        // std::ssize gives a signed size, so the comparison with the int cursor does not mix
        // signs. With two actions, cursor 0 or 1 gives true and cursor 2 gives false; an empty
        // queue gives false at once.
        bool HasNext() const { return cursor < std::ssize(actions); }
        /// Runs the next offer, or marks the queue finished when there is none.
        void Next();
        // Not the opposite of HasNext: after the last action has been taken HasNext is already
        // false, but this stays false until Next is called once more and finds nothing. An empty
        // queue also needs that one call.
        bool IsFinish() const { return finish; }

    private:
        std::vector<Action> actions;
        int cursor = 0;
        bool finish = false;
    };

    // The three modes exclude each other, since one field holds the current one, and a new
    // controller starts in Normal.
    enum class Mode
    {
        Normal,
        Held,
        Tutorial
    };

    // The layout names the draw menu's entrance clip with this constant. That animator does not
    // play by itself, so code that starts the clip has to use the same name.
    static constexpr char AnimatorStart[] = "MenuStart";
    static constexpr int ButtonWaitTime = 1000;
    static constexpr char TutorialInfoModalCharaCd[] = "7";
    static constexpr char TutorialInfoModalVoiceCd[] = "7_tutorial_264";

    Mode CurrentMode() const { return mode; }
    void GachaSelectButtonPush(ButtonType type);
    void Decide();
    void MovePresentScene();
    /// The buy button of an offered set; the offer passes count 1.
    void OnClickPurchaseButton(const SetMstItem& combinedsaleItemMst, const OfferedSet& offer, int count);
    // The reference is const, so callers can ask HasNext and IsFinish but cannot add an offer or
    // step the queue.
    const InitInsertWindowController& OfferQueue() const { return iiwController; }

    // The scene's widgets.
    Ref<SceneObject> _gemStatusObject;
    Ref<CommonText> _gemFreeText;
    Ref<CommonText> _gemPurchasedText;
    Ref<SceneObject> _coinStatusObject;
    Ref<CommonText> _coinText;
    Ref<CommonButton> _gemPurcherButton;
    Ref<SceneObject> _oneItemContainer;
    Ref<SceneObject> _tenItemContainer;
    // The panels for one and for ten presents both exist from the start, each in its own container
    // that starts hidden. Pick the panel and the container of the same size together.
    Ref<GachaResultPanelController> _oneItemController;
    Ref<GachaResultPanelController> _tenItemController;
    Ref<CommonButton> _presentButton;
    Ref<CommonButton> _cardButton;
    Ref<CommonButton> _tutorialNextButton;
    Ref<SceneObject> _normalBG;
    Ref<SceneObject> _redrawBG;
    Ref<SceneObject> _infoNormalButtonContainerObject;
    Ref<SceneObject> _infoRedrawButtonContainerObject;
    Ref<SceneObject> _gachaMenuContainerObject;
    Ref<Animator> _drawButtonsAnimator;
    // Held by value, unlike the Ref fields around it: the layout writes the buttons for the
    // one-day, single and ten draws straight into its members.
    Gacha::DrawButtons drawButtons;
    Ref<Gacha::GachaGuaranteedInfoContent> _guaranteedInfo;
    Ref<CommonButton> _redrawButton;
    Ref<CommonText> _redrawButtonText;
    Ref<SceneObject> _redrawRemainingCountObject;
    Ref<CommonText> _redrawRemainingCountText;
    Ref<CommonButton> _decideButton;
    Ref<CommonText> _redrawOneText;
    Ref<CommonText> _redrawTenText;
    Ref<Gacha::GachaSelectModalController> _selectModal;
    Ref<Gacha::GachaSelectCautionModalController> _cautionSelectModal;
    Ref<Gacha::GachaSelectTicketModalController> _selectTicketModal;
    Ref<CommonUI::ItemDetail::ItemDetailModalController> _itemDetailModalController;
    Ref<Common::UI::TutorialInfoModalController> _commonTutorialModal;
    Ref<GachaSynthesisResultModalController> _gachaSynthesisResultModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> _webViewModal;
    Ref<Shop::Combinedsale::CombinedsaleSpecialPurchaseController> _combinedsaleSpecialPurchaseController;
    Ref<Shop::StorePurchase::StorePurchaseFlow> purchaseFlow;

protected:
    // Init is a routine, so OnStart may return before it has finished. Code that can run early
    // must allow for data that is not loaded yet.
    void OnStart() override { StartRoutine(Init()); }
    void OnDestroyed() override;

private:
    Routine Init();
    Routine LoadThumbnails();
    /// The item of the running collect event, shown beside a card's skill.
    Routine LoadCollectItemThumbnail();
    void ShowBalances();
    void SetUpMode();
    void SetUpHeldMode();
    void InitButtons();
    void GuaranteedInfoDisplay();
    void SetPriceMessage();
    Routine MakeGetItemPanels();
    void MarkCell(GachaResultPanelController& panel, std::size_t index, const Api::GachaExec::PresentInfo& present,
                  const Api::PresentMst::Present& record, bool isOne);
    void OnCellTap(std::size_t index);
    Routine ShowDetail(std::size_t index);
    // The card is passed by value because a routine can still be running after the caller's own
    // variable is gone; a reference parameter could then dangle. The same holds for the avatar,
    // the item and the strings of Draw.
    Routine ShowCardModal(Api::CardMst::Card card, TexturePtr collectItemThumbnail);
    Routine ShowAvatarModal(Api::AvatarMst::Avatar avatar);
    Routine ShowItemModal(Api::ItemMst::Item item);
    /// Every present of the draw was exchanged for another.
    bool SelectHitPresent() const;
    void ShowHeaderFooter();
    void AfterFadeIn();
    void LaunchNotices();
    void FinishArrival();
    void StartTutorial();
    void ShowCommonTutorialModal();
    void ShowTutorialModal();
    Routine TurnCards();
    Routine InitializePurchase();
    void InitInsertCombinedsaleWindow();
    /// Takes the next offer; true when one is now under way.
    bool NextOffer();
    Routine ShowOffer(int index);
    const SetMstItem* MasterOf(const OfferedSet& offer) const;
    Routine LoadOfferThumbnail(int index);
    Routine Draw(std::string drawType, std::string priceType);
    void OnDrawFailed();
    Routine SendDecide();
    bool IsHeld() const;
    // Tests the pointer first, so it is safe to call before a gacha is set. False therefore means
    // either another kind of gacha or none yet.
    bool IsCoin() const { return _gacha && _gacha->Index == Common::Models::Gacha::GachaMode::Coin; }
    const Api::PresentMst::Present* PresentOf(const std::string& presentCd) const;
    Gacha::DrawContext DrawContextOf();

    Inject<LanguageManager> _languageManager;
    Inject<ICommonUIManager> _commonUIManager;
    Inject<Common::Chrome::HeaderController> headerController;
    Inject<Common::Chrome::FooterController> _footerController;
    Inject<ApiRequestManager> _apiRequestManager;
    Inject<PackageDataManager> _packageDataManager;
    Inject<AppSceneManager> _appSceneManager;
    Inject<SystemSoundManager> _systemSoundManager;
    Inject<TextModalController> _textModal;
    Inject<Common::UI::PanelChallengeModelessController> _panelChallengeModelessController;
    Inject<Common::UI::TitleModelessController> _titleModelessController;
    Inject<Common::UI::CommonModelessController> commonModelessController;

    Mode mode = Mode::Normal;
    // Null until a gacha has been assigned, so check it before reading, as IsCoin does.
    std::shared_ptr<Common::Models::Gacha> _gacha;
    Api::GachaList _gachaList;
    Api::UserStatus _userStatus;
    Api::CardList _cardList;
    std::shared_ptr<const Api::ItemMst> _itemMaster;
    Api::CardSkill _cardSkill;
    Api::ShopCombinedsale _shopCombinedsale;
    // Starts empty, which is distinct from a default-filled entry; test it before use.
    std::optional<Api::GachaList::GachaListInfo> _drawGachaInfo;
    Gacha::GachaCommonButtonClass::Thumbnails _popupThumbnails;
    std::optional<Api::CollectMst::CollectEvent> _collectEventMaster;
    TexturePtr _collectItemThumbnailTexture;
    std::vector<std::string> _presentTypeList;
    std::int64_t _userPointPurchasedValue = 0;
    std::int64_t _userPointFreeValue = 0;
    std::int64_t _userGoldValue = 0;
    std::int64_t _ticketCount = 0;
    std::int64_t _over4TicketCount = 0;
    std::int64_t _over5TicketCount = 0;
    std::string _selectGachaCode;
    std::string _selectGachaType;
    ButtonType _rerawGachaType = ButtonType::TenTimes;
    InitInsertWindowController iiwController;
    bool _isInitializePurchaseFailed = false;
    /// The post-fade sequence has run: only from then on do offers show.
    bool hasArrived = false;
    bool isOfferShowing = false;
    std::vector<Package> usePackageList{Package::TextureAvatar, Package::TextureItem, Package::TextureCard,
                                        Package::TextureShopCombinedSale};
};

// Reads neither the mode nor the draw's result, so the tree is the same for each kind of draw.
// What differs is shown, hidden or filled in afterwards through the fields of c.
Node GachaResultLayout(GachaResultController& c);

}
