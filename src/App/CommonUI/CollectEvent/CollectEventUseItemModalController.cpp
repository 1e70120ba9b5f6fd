/*
 * Asks how many units of an item to spend, sends the request and shows the result, all in one
 * modal frame. `ConsumeModalInit` fills the confirmation and `Show` opens it; the slider feeds
 * `_consumeNum`, which `Consume` turns into a number of items. The answer leads to
 * `CompleteModalInit`, which refills the frame, opens it itself and passes the answer to the
 * finish callback once the user closes it.
 */
#include "App/CommonUI/CollectEvent/CollectEventUseItemModalController.h"

#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "Engine/UI/Slider.h"

namespace App::CommonUI::CollectEvent
{

void CollectEventUseItemModalController::ConsumeModalInit(Api::ItemMst::Item item, Api::ItemList::Item heldItem,
                                                          TexturePtr thumbnail, UseItemFinishCallback onFinish,
                                                          Action onCancel, CollectEventUseItemModalParam input)
{
    itemOfItemMst = std::move(item);
    itemOfItemList = std::move(heldItem);
    finishCallback = std::move(onFinish);
    cancelCallback = std::move(onCancel);
    param = std::move(input);
    // Cleared so that the answer of an earlier use isn't taken for this one's.
    _callbackParam.reset();
    _positiveButton = Guard(this, [this] { Close(Bind(this, &CollectEventUseItemModalController::OnConsumeButton)); });
    _negativeButton = Guard(this, [this] { Close(cancelCallback); });

    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::ConfirmTitle));
    confirmView = frame->SetupViewContent(ModalSize::Middle, confirmContent);

    const int maxUseCount = collectEventManager->collectEvent ? collectEventManager->collectEvent->max_use_count : 0;
    const int maxUnits = MaxUseUnits(static_cast<int>(itemOfItemList.item_count), param.useUnitCount, maxUseCount);
    confirmView->ItemNameText->SetText(itemOfItemMst.item_name);
    confirmView->ItemCountText->SetText(language->Format("NUM_COMMA", itemOfItemList.item_count));
    confirmView->DescriptionText->SetText(
        itemOfItemMst.description +
        language->Format(LocalizeKey::AddDescription, std::to_string(param.useUnitCount), param.unit));
    confirmView->ThumbnailImage->SetTexture(std::move(thumbnail));
    Slider().Setup(*this, maxUnits, Bind(this, &CollectEventUseItemModalController::OnNumValueChange));

    // Brings the number and the text in line with the slider before the user's first change.
    OnNumValueChange();
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(LocalizeKey::Consume), _positiveButton);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::Quit), _negativeButton);
}

UnitSlider CollectEventUseItemModalController::Slider() const
{
    return {confirmView->SliderNum, confirmView->PlustButton, confirmView->MinusButton};
}

void CollectEventUseItemModalController::Show()
{
    frame->Show();
}

void CollectEventUseItemModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void CollectEventUseItemModalController::AddValueChange(int step)
{
    Slider().AddValueChange(step);
    OnNumValueChange();
}

// Shows items while `_consumeNum` stays in units: 3 on the slider with 10 items per unit shows 30.
// Without an event the factor is 0, and so is the text.
void CollectEventUseItemModalController::OnNumValueChange()
{
    _consumeNum = Slider().Value();
    const int unit = collectEventManager->collectEvent ? collectEventManager->collectEvent->use_unit_count : 0;
    confirmView->NumText->SetText(std::to_string(_consumeNum * unit));
}

Routine CollectEventUseItemModalController::Consume()
{
    ui->InputNG();
    // Copied before the wait, so the result reports the number that was sent even if the member
    // has changed by then.
    const int consumeNum = _consumeNum;
    // No character is named for this kind, hence the empty option. The count is in items: 3 units
    // of 10 send 30.
    co_await UseCollectItem(param.eventCd, param.useUnitCount * consumeNum, std::nullopt,
                            Guard(this, [this, consumeNum](const Api::CollectItemUse& result) {
                                // Taken in units, as units are added to it: 12 with 3 spent goes
                                // to 15.
                                const int before = UnitsOf(param.before, param.useUnitCount);
                                CompleteModalInit(consumeNum, before, before + consumeNum, param.itemName, result);
                            }));
}

void CollectEventUseItemModalController::CompleteModalInit(int consumeNum, int before, int after,
                                                           const std::string& itemName,
                                                           const Api::CollectItemUse& result)
{
    // The answer is copied into both closures, since they run when the user closes the view, after
    // this call has returned.
    const auto close = Guard(this, [this, result] {
        Close(Guard(this, [this, result] {
            auto answer = std::make_shared<CollectEventUseItemModalCallbackParam>();
            answer->collectItemUse = result;
            // Stored first, so `CallbackParam` already gives the answer while the callback runs.
            // An empty callback is skipped, as calling it would throw.
            _callbackParam = answer;
            if (finishCallback)
                finishCallback(answer);
        }));
    });
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(LocalizeKey::CompleteTitle),
                      {.showCloseButton = true, .closeAction = close});
    completeView = frame->SetupViewContent(ModalSize::Small, completeContent);
    completeView->message->Owner()->SetActive(true);
    completeView->message->SetText(language->Format(LocalizeKey::CompleteMessage, itemName, consumeNum));
    SetChangeValue(language->Format(LocalizeKey::CompleteNum, itemName), before, after);
    frame->Show();
}

// Clones the list's template into a new row, so each call adds one. `completeView` must be set by
// then, and the clone gets its values before it is switched on.
void CollectEventUseItemModalController::SetChangeValue(const std::string& label, int before, int after)
{
    const auto& changes = completeView->changes;
    const Ref<ItemDialog::ChangeParameterObjectContent> row =
        Instantiate(changes->changeParameterObject, changes->Owner());
    row->uIChangeDataController->Init(label, before, after);
    row->Owner()->SetActive(true);
}

}
