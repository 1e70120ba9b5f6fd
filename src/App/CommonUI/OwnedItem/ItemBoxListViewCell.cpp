/*
 * Draws owned items in recycled list cells and loads a row's picture when the row is first drawn
 * without one. UpdateContent fills the cell and may start LoadPicture, which works on its own copy
 * of the row and then calls UpdateContent again with the picture in it. The stored item code links
 * the two, so that a late picture is dropped once the cell shows another item.
 */
#include "App/CommonUI/OwnedItem/ItemBoxListViewCell.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/CommonUI/Theme/Lists.h"
#include "Engine/Data/Strings.h"
#include "Engine/UI/ScrollRect.h"

namespace App::CommonUI::OwnedItem
{

using Common::ResourceDataRequest::PackageTextureItem;

void ItemBoxListViewCell::UpdateContent(const ItemBoxUserItem& item)
{
    if (!Owner()->IsActive())
        return;
    // Named by its item, as cells are recycled, so that a row can be told by what it holds.
    Owner()->SetName("Item_" + item.itemOfItemMst.item_cd);
    shownItemCd = item.itemOfItemMst.item_cd;
    detail->Setup({item.itemOfItemMst, item.itemOfItemList, item.thumbnailTexture});
    attentionText->SetText(Strings::Join(item.attentions, "\n"));
    attentionText->SetActive(!item.attentions.empty());
    line->SetActive(!item.attentions.empty());
    // The handler keeps its own copy of the row. When the picture arrives, the second
    // UpdateContent replaces it with one whose copy has the picture too.
    if (!item.isDisabled)
        detail->itemUseButton->onClick.Set([item] { item.OnButton(); });
    detail->itemUseButton->SetInteractable(!item.isDisabled);
    if (!item.thumbnailTexture && !item.isThumbnailLoaded)
        StartRoutine(LoadPicture(item));
}

// The row is taken by value, as the routine goes on after the caller's reference may have ended.
Routine ItemBoxListViewCell::LoadPicture(ItemBoxUserItem item)
{
    if (const auto pictures = Resolve<PackageDataManager>().FindPackage<PackageTextureItem>())
        co_await pictures->LoadThumbnail([&item](TexturePtr texture) { item.thumbnailTexture = std::move(texture); },
                                         item.itemOfItemMst.image_filename);
    // The cell may hold another row by now.
    if (shownItemCd != item.itemOfItemMst.item_cd)
        co_return;
    // Set even when no picture came. Otherwise UpdateContent would find neither picture nor flag,
    // start another load and repeat this without end.
    item.isThumbnailLoaded = true;
    UpdateContent(item);
}

Node ItemBoxCellLayout(ItemBoxListViewCell& c)
{
    const Node attention = Theme::Caption({}, {.size = 23, .color = Palette::Warning});
    const Node column = Column({.spacing = Space::S, .padding = {Space::L, Space::M}, .justify = Justify::Center},
                               ItemDialog::ItemDetailContent::Make().Into(c.detail), Theme::Rule().Into(c.line),
                               attention.Into(c.attentionText));
    // The height given here fits a row without attentions; the list takes each row's real height
    // from CellHeightAtIndex.
    return Theme::Backed(column, PanelKind::Cell).Height(ItemBoxConfig::StandardCellHight);
}

Node ItemBoxListViewController::Make()
{
    return Theme::List<ItemBoxListViewController>(ItemBoxCellLayout);
}

void ItemBoxListViewController::ResetScrollBar()
{
    CachedScrollRect()->SetVerticalNormalizedPosition(1);
    DestroyCells();
}

}
