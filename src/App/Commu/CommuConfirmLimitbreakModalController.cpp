/*
 * Fills a shared dialog frame with the price of a limit break and two answers. The rows are copies
 * of `rowBase` placed in the view that the frame returns, and the positive button leads through
 * `Close`, which hands the decision to the frame.
 */
#include "App/Commu/CommuConfirmLimitbreakModalController.h"

#include "App/Common/UI/UI.h"

namespace App::Commu
{

void CommuConfirmLimitbreakModalController::SetupBegin()
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("COMMU_ROOM_LIMITBREAK_CONFIRM_MODAL_TITLE"));
}

void CommuConfirmLimitbreakModalController::SetupViewContent(const std::vector<RequiredItem>& items,
                                                             bool isItemNotEnough)
{
    // None or one item takes the middle size, two or more the large one.
    const auto view = frame->SetupViewContent(items.size() < 2 ? ModalSize::Middle : ModalSize::Large, content);
    for (const RequiredItem& item : items)
    {
        const auto row = Instantiate(rowBase, view->rowParent);
        row->thumbnail->SetTexture(item.itemThumbnail);
        // The price stands beside the name; with 5 owned and 3 required, the counts below read 5
        // and 2.
        row->nameText->SetText(language->Format("NUM_VALUE_WITH_ITEM_NAME", item.itemName, item.itemRequiredCount));
        row->countText->SetText(std::to_string(item.itemCount));
        row->afterCountText->SetText(std::to_string(item.AfterItemCount()));
    }
    // The caller decides this flag, and must give `SetupButton` the same one, or message and
    // button disagree.
    view->notEnoughMessage->SetActive(isItemNotEnough);
}

void CommuConfirmLimitbreakModalController::SetupButton(bool isItemNotEnough, Action onDecide)
{
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("DECIDE"),
                               Bind(this, &CommuConfirmLimitbreakModalController::Close, std::move(onDecide)));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("NO"));
    frame->SetButtonInteractable(ButtonPos::Right, !isItemNotEnough);
}

void CommuConfirmLimitbreakModalController::Show()
{
    frame->Show({.isFit = true});
    ui->InputOK();
}

void CommuConfirmLimitbreakModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

}
