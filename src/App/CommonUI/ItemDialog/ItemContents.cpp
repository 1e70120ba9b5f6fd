/*
 * Fills the reusable pieces of the item dialogs: a growing column of before-and-after blocks, and
 * the summary of an item.
 */
#include "App/CommonUI/ItemDialog/ItemContents.h"

#include "App/Common/UI/UI.h"

namespace App::CommonUI::ItemDialog
{

Ref<UIChangeDataController> ChangeList::SetChangeValue(std::string_view nameKey, std::int64_t before,
                                                       std::int64_t after, bool isTimeFormat)
{
    // The new block becomes a child of this list, so a repeated call adds another block, even for
    // the same key.
    const Ref<UIChangeDataController> block = Instantiate(changeParameterObject, Owner())->uIChangeDataController;
    block->Init(language->LocalizeText(nameKey), before, after, /*withArrow=*/false, isTimeFormat);
    return block;
}

// Name and description come from the item's master data, but the count comes from the player's own
// entry.
void ItemSummary::Setup(const ItemStack& stack)
{
    thumbnailImage->SetTexture(stack.thumbnailTexture);
    itemNameText->SetText(stack.itemOfItemMst.item_name);
    itemCountText->SetText(language->Format("NUM_COMMA", stack.itemOfItemList.item_count));
    descriptionText->SetText(stack.itemOfItemMst.description);
}

}
