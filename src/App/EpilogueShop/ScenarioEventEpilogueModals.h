/*
 * Declares the epilogue shop's three dialogs and the content components that they fill. Each
 * controller holds a content reference that its Init hands to the frame, and keeps what the frame
 * gives back in _instantiatedContent, so Init comes before Show. The confirmation leads on to the
 * completion dialog after a purchase, and the completion reports back only through the action it
 * was given. The bonus detail is independent of both.
 */
#pragma once

#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/EpilogueShop/ScenarioEventEpilogueCharaDetailGridViewCell.h"

namespace App::CommonUI
{
class PointDisplayController;
}

namespace App::EpilogueShop
{

using EpilogueFinish = std::function<void(const Common::Api::ShopBuyItem&)>;

// The confirmation's body. It holds references only; the controller's Init decides what they show.
class ScenarioEventConfirmBuyEpilogueModalContent : public Component
{
public:
    Ref<SceneObject> _gemObject;
    Ref<CommonUI::PointDisplayController> _freeGemDisplay;
    Ref<CommonUI::PointDisplayController> _paidGemDisplay;
    /// Not used by the epilogues, which cost gems only.
    Ref<SceneObject> _goldObject;
    Ref<CommonUI::PointDisplayController> _goldDisplay;
    // Hidden in a group event, though its texture is set either way.
    Ref<RawImage> _thumbnail;
    Ref<CommonText> _itemName;
    Ref<CommonText> _description;
};

class ScenarioEventCompleteBuyEpilogueModalContent : public Component
{
public:
    // Takes the balance before the purchase and the one after it, in that order.
    Ref<UIChangeDataController> _uIChangeDataController;
};

// The bonus detail's body, whose rarity, charm and counter parts come and go with the item's type.
class ScenarioEventEpilogueBonusDetailModalContent : public Component
{
public:
    Ref<CommonText> _bonusName;
    Ref<RawImage> _thumbnail;
    Ref<SceneObject> _rarityObject;
    Ref<CommonText> _rarityValue;
    Ref<SceneObject> _charmObject;
    Ref<CommonText> _charmValue;
    Ref<CommonText> _message;
    // Shown for an item with a count above 0.
    Ref<CommonText> _counterText;
    // Follows the isStoryIcon argument, not the item's type.
    Ref<SceneObject> _storyIconObject;
};

/// The gems before and after, and the way to read the epilogue at once.
class ScenarioEventCompleteBuyEpilogueModalController : public Component
{
public:
    using Epilog = ScenarioEventEpilogueCharaDetailGridViewCell::Epilog;

    struct LocalizeKey
    {
        static constexpr char Title[] = "SCENARIO_EVENT_COMPLETE_BUY_EPILOGUE_MODAL_TITLE";
        static constexpr char Gem[] = "GEM";
        static constexpr char Close[] = "CLOSE";
        static constexpr char CompleteBuyButton[] = "SCENARIO_EVENT_EPILOGUE_COMPLETE_BUY_BUTTON";
    };

    static Node Make();

    /// The close action runs after the close button, not after reading.
    void Init(const Epilog& epilogue, const Common::Api::ShopBuyItem& shopBuyItem, Action closeAction,
              std::string storyCharaCd);
    // Call Init first; it sets up the frame that this shows.
    void Show();
    // With an empty action the dialog closes and nothing follows.
    void Close(Action action = {});

    // Handed to the frame by Init; the balances go into _instantiatedContent, not into this one.
    Ref<ScenarioEventCompleteBuyEpilogueModalContent> _scenarioEventCompleteBuyEpilogueModalContent;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Ref<ScenarioEventCompleteBuyEpilogueModalContent> _instantiatedContent;
};

/// What an epilogue's purchase holds, the gems held, and the purchase itself.
class ScenarioEventConfirmBuyEpilogueModalController : public Component
{
public:
    // Sent with the purchase request. The price shown and checked is the plain point_price, so a
    // higher count would need that price multiplied as well.
    static constexpr int EpilogueBuyCount = 1;

    struct LocalizeKey
    {
        static constexpr char Title[] = "SCENARIO_EVENT_BUY_EPILOGUE_MODAL_TITLE";
        static constexpr char ConfirmEpilogueName[] = "SCENARIO_EVENT_EPILOGUE_SHOP_CONFIRM_EPILOGUE_NAME";
        static constexpr char GroupConfirmEpilogueName[] = "SCENARIO_EVENT_EPILOGUE_SHOP_GROUP_CONFIRM_EPILOGUE_NAME";
        static constexpr char Purchase[] = "SCENARIO_EVENT_EPILOGUE_SHOP_PURCHASE";
        // Also labels the second button of the not-enough-gems message.
        static constexpr char Cancel[] = "NO";
        // Labels the single button of the error message, not the purchase button, which has a key
        // of its own.
        static constexpr char PositiveButton[] = "YES";
        static constexpr char TokushohoButtun[] = "TOKUSHOHO_BUTTON";
        static constexpr char ErrorTitle[] = "ITEM_SHOP_ERROR_TITLE";
        static constexpr char NotEnoughGemTitle[] = "ITEM_SHOP_ERROR_1_TITLE";
        static constexpr char NotEnoughGemMessage[] = "ITEM_SHOP_ERROR_1_MESSAGE";
        static constexpr char NotEnoughGemButton[] = "ITEM_SHOP_ERROR_1_BUTTON1";
    };

    static Node Make();

    // The user status is a copy that the purchase checks later, so a balance that has changed
    // since needs a new Init. The finish callback gets the purchase's result when the completion
    // is left by its close button.
    void Init(EpilogueEntry cellData, const std::string& charaName, TexturePtr faceThumbnail,
              Common::Api::UserStatus userStatus, EpilogueFinish finishCallback, std::string storyCharaCd);
    void Show();
    void Close(Action action = {});

    void OnClickTokushohoPopup();
    // Answers the confirmation's purchase button: it closes the dialog and then buys the epilogue.
    void OnPurchaseButton();
    // Buys no epilogue, despite its name: it is the paid gem display's callback and opens the gem
    // shop.
    void OnClickPurchaseButton();
    void OnErrorNotEnoughGem(std::int64_t price, std::int64_t held);
    void OnError(const std::string& message);
    // The callback is handed to the message's closing and may be left empty.
    void ShowMessageModal(const std::string& message, const std::string& title, Action callback = {});
    void ShowCompleteModal(const Common::Api::ShopBuyItem& result);

    Ref<ScenarioEventCompleteBuyEpilogueModalController> _scenarioEventCompleteBuyEpilogueModalController;
    Ref<TokushohoPopupController> tokushohoPopupController;
    Ref<ScenarioEventConfirmBuyEpilogueModalContent> _scenarioEventConfirmBuyEpilogueModalContentObject;

private:
    // Runs once the confirmation has been told to close, so each outcome it reports needs a dialog
    // of its own.
    Routine Purchase();

    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<CommonModalController> frame;
    Inject<TextModalController> textModal;
    Inject<Common::Events::CommonEventManager> events;
    Inject<ApiRequestManager> api;

    // This and the next three are set by Init and read again by the purchase and its completion.
    EpilogueEntry _cellData;
    Common::Api::UserStatus _userStatus;
    EpilogueFinish _finishCallback;
    // Only passed on to the completion, which opens the saved stories with it.
    std::string _storyCharaCd;
    Ref<ScenarioEventConfirmBuyEpilogueModalContent> _instantiatedContent;
};

/// An epilogue's set item, or the all-epilogues bonus, in detail.
class ScenarioEventEpilogueBonusDetailModalController : public Component
{
public:
    using ItemType = ScenarioEventEpilogueCharaDetailGridViewCell::ItemType;

    struct LocalizeKey
    {
        static constexpr char Title[] = "SCENARIO_EVENT_EPILOGUE_BONUS_DETAIL_MODAL_TITLE";
        static constexpr char AllTitle[] = "SCENARIO_EVENT_EPILOGUE_BONUS_DETAIL_MODAL_ALL_TITLE";
        static constexpr char Message[] = "SCENARIO_EVENT_EPILOGUE_BONUS_DETAIL_MODAL_MESSAGE";
        static constexpr char AllMessage[] = "SCENARIO_EVENT_EPILOGUE_BONUS_DETAIL_MODAL_ALL_MESSAGE";
        static constexpr char BonusDetailCount[] = "SCENARIO_EVENT_EPILOGUE_BONUS_DETAIL_COUNT";
        static constexpr char RarityValue[] = "RARITY_VALUE_WITH_UNIT";
        static constexpr char NumValueWithItemName[] = "NUM_VALUE_WITH_ITEM_NAME";
        static constexpr char CharmValue[] = "NUM_COMMA";
    };

    static Node Make();

    // The count is read for items only, rarity and charm for cards and avatars only; for other
    // types their values make no difference.
    void Init(ItemType itemType, std::int64_t itemCount, const std::string& itemName, TexturePtr thumbnail, int rarity,
              int charm, bool isAll, bool isStoryIcon);
    void Show();
    void Close(Action action = {});

    // Handed to the frame by Init, which then writes to the instance it gets back.
    Ref<ScenarioEventEpilogueBonusDetailModalContent> _scenarioEventEpilogueBonusDetailModalContentObject;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Ref<ScenarioEventEpilogueBonusDetailModalContent> _instantiatedContent;
};

}
