/*
 * Declares the confirmation's view and the controller that spends an item on an event without a
 * choice of character. The controller keeps the item, the parameters and both callbacks as
 * members, because the buttons and the request use them after the call that filled the frame has
 * returned. Amounts are held in units and turned into items for the request and for the number
 * beside the slider.
 */
#pragma once

#include "App/Common/Api/Response/Item.h"
#include "App/CommonUI/CollectEvent/CollectItemUse.h"
#include "App/CommonUI/UseItemModal/UseItemModalParams.h"
#include "Engine/Render/Texture.h"

namespace App::Common::Events
{
class CollectEventManager;
}

namespace App::CommonUI::ItemDialog
{
class CompleteItemConsumeModalContent;
}

namespace App::CommonUI::CollectEvent
{

using UseItemModal::CollectEventUseItemModalCallbackParam;
using UseItemModal::CollectEventUseItemModalParam;
using UseItemModal::UseItemModalCallbackParamBase;

using UseItemFinishCallback = std::function<void(std::shared_ptr<const UseItemModalCallbackParamBase>)>;

/// The confirmation of a plain collect event's use: the item, and how many units to spend.
class CollectEventConfirmItemConsumeModalContent : public Component
{
public:
    Ref<RawImage> ThumbnailImage;
    Ref<CommonText> ItemNameText;
    Ref<CommonText> ItemCountText;
    Ref<CommonText> DescriptionText;
    Ref<CommonButton> PlustButton;
    Ref<CommonButton> MinusButton;
    Ref<Engine::Slider> SliderNum;
    // Shows items, not units: the slider's value times the event's unit size.
    Ref<CommonText> NumText;
};

/// Spends the event item of a collect event of the plain kind in whole units, and hands the answer back.
class CollectEventUseItemModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char ConfirmTitle[] = "ITEM_BOX_COLLECT_EVENT_CONFIRM_MODAL_TITLE";
        // Takes the items per unit and then `param.unit`.
        static constexpr char AddDescription[] = "ITEM_BOX_COLLECT_EVENT_CONFIRM_ADD_DESCRIPTION";
        static constexpr char Consume[] = "ITEM_BOX_COLLECT_EVENT_USE_CONSUME";
        static constexpr char Quit[] = "QUIT";
        static constexpr char CompleteTitle[] = "COLLECT_EVENT_USE_ITEM_CONFIRM_TITLE";
        // Takes the item's name and then the units spent.
        static constexpr char CompleteMessage[] = "COLLECT_EVENT_USE_ITEM_CONFIRM_MESSAGE";
        static constexpr char CompleteNum[] = "COLLECT_EVENT_USE_ITEM_CONFIRM_NUM";
    };

    static Node Make();

    /// Fills the frame with the confirmation; `Show` opens it.
    void ConsumeModalInit(Api::ItemMst::Item item, Api::ItemList::Item heldItem, TexturePtr thumbnail,
                          UseItemFinishCallback finishCallback, Action cancelCallback,
                          CollectEventUseItemModalParam param);
    void Show();
    void Close(Action action = {});

    void OnNumValueChange();
    void AddValueChange(int step);
    // Starts the routine without waiting for it; the result arrives through the finish callback
    // and `CallbackParam`.
    void OnConsumeButton() { StartRoutine(Consume()); }
    void CompleteModalInit(int consumeNum, int before, int after, const std::string& itemName,
                           const Api::CollectItemUse& result);
    void SetChangeValue(const std::string& label, int before, int after);

    // In units: with 10 items per unit, 3 means 30 items.
    int ConsumeNum() const { return _consumeNum; }
    // Null until the completion view is closed, and again after the next `ConsumeModalInit`.
    const std::shared_ptr<const CollectEventUseItemModalCallbackParam>& CallbackParam() const { return _callbackParam; }

    Ref<CollectEventConfirmItemConsumeModalContent> confirmContent;
    Ref<ItemDialog::CompleteItemConsumeModalContent> completeContent;

private:
    Routine Consume();
    UnitSlider Slider() const;

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Events::CollectEventManager> collectEventManager;

    Api::ItemMst::Item itemOfItemMst;
    Api::ItemList::Item itemOfItemList;
    CollectEventUseItemModalParam param;
    // May be empty, in which case closing the completion view just stores the answer.
    UseItemFinishCallback finishCallback;
    Action cancelCallback;
    Action _positiveButton;
    Action _negativeButton;
    // Starts at the slider's minimum and is overwritten as soon as `ConsumeModalInit` reads the
    // slider.
    int _consumeNum = UnitSlider::SliderMinValue;
    std::shared_ptr<const CollectEventUseItemModalCallbackParam> _callbackParam;
    // Set by `ConsumeModalInit`; `Slider` reads its controls and can't be used before.
    Ref<CollectEventConfirmItemConsumeModalContent> confirmView;
    // Set by `CompleteModalInit` before it calls `SetChangeValue`, which adds its row here.
    Ref<ItemDialog::CompleteItemConsumeModalContent> completeView;
};

}

namespace App
{
using CommonUI::CollectEvent::CollectEventUseItemModalController;
}
