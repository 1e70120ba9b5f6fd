/*
 * Binds gallery cells to card entries and loads their pictures. Cells are reused as rows scroll,
 * so UpdateContent may give a cell another card while LoadPicture is still waiting for the former
 * one. The cell's current entry settles such races: a picture is applied only if its card code
 * still matches. Taps go from the cell through the grid's onSelect to whoever set it.
 */
#include "App/Collection/CollectionCardGrid.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Lists.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::Collection
{

namespace
{

using Common::ResourceDataRequest::PackageTextureCard;

Node CellLayout(CollectionCardCell& c)
{
    // The visible parts belong to the thumbnail item; the cell only keeps the Ref through which
    // UpdateContent drives them.
    return Build(ThumbnailCellLayout).Into(c.item);
}

}

void CollectionCardCell::UpdateContent(const CollectionCardEntry& itemData)
{
    // Compared before `entry` is overwritten, or the codes would always match. The loaded flag
    // counts too, so a cell whose picture never arrived tries again when it is bound to the same
    // card.
    const bool isAnother = itemData.cardCd != entry.cardCd || !item->IsLoadedThumbnail;
    entry = itemData;
    Owner()->SetName("Card_" + entry.cardCd);
    item->SetAcquired(entry.isAcquired);
    item->newIcon->SetActive(!entry.isRead);
    item->SetStoryIcon(entry.hasStory, entry.isAcquired);
    item->SetAwardIcon(entry.isAcquired && entry.isAward);
    // A cell is bound many times in its life, and without the clearing a tap would also report the
    // cards that it showed earlier.
    item->button->onClick.Clear();
    const Ref<CollectionCardGridView> grid = viewController.As<CollectionCardGridView>();
    // onSelect is looked up at the tap and not here, so it may be set or changed after the cells
    // are bound. The card code is a copy, independent of later changes to `entry`.
    item->button->onClick.Add(Owner(), Guard(grid, [grid, cardCd = entry.cardCd] {
                                  if (grid->onSelect)
                                      grid->onSelect(cardCd);
                              }));
    // A card that is already loaded only has its marks refreshed, which spares a reload and a
    // flicker when the same data is set again.
    if (!isAnother)
        return;
    // The old picture goes at once, so that the former card's art does not stand under the new
    // card's marks during the load.
    item->IsLoadedThumbnail = false;
    item->thumbnailImage->SetTexture(nullptr);
    item->thumbnailImage->SetEnabled(false);
    StartRoutine(LoadPicture(entry.cardCd, entry.isChangedArt));
}

// The code is taken by value because the routine outlives the call that starts it, and it has to
// remember its own card after `entry` has moved on.
Routine CollectionCardCell::LoadPicture(std::string cardCd, bool isChangedArt)
{
    const auto package = Resolve<PackageDataManager>().FindPackage<PackageTextureCard>();
    // The loaded flag stays false here, so the next binding starts another attempt.
    if (!package)
        co_return;
    // If the cell went from card A to card B during the load, A's texture arrives with a code that
    // no longer matches and is dropped. The captured reference is to the routine's own parameter,
    // which lives as long as the routine.
    const auto show = [this, &cardCd](TexturePtr texture) {
        if (entry.cardCd != cardCd)
            return;
        item->thumbnailImage->SetTexture(std::move(texture));
        item->thumbnailImage->SetEnabled(true);
    };
    co_await package->LoadThumbnail(show, cardCd, /*isChange=*/false);
    if (isChangedArt && entry.cardCd == cardCd)
        co_await package->LoadThumbnail(show, cardCd, /*isChange=*/true);
    // Marked only for the card still bound; a late finish for A would otherwise make B look loaded
    // before its picture came.
    if (entry.cardCd == cardCd)
        item->IsLoadedThumbnail = true;
}

Node CollectionCardGridView::Make()
{
    return Theme::CellGrid<CollectionCardGridView>(CellLayout, {.columns = 3,
                                                                .cellSize = {GalleryCellSide, GalleryCellSide},
                                                                .spacing = Theme::Space::S,
                                                                .padding = {0, Theme::Space::S}});
}

std::vector<Ref<CollectionCardCell>> CollectionCardGridView::ShownCells() const
{
    return ShownCellsAs<CollectionCardCell>();
}

Ref<CollectionCardCell> CollectionCardGridView::FindCell(std::string_view cardCd) const
{
    for (const Ref<CollectionCardCell>& cell : ShownCells())
    {
        if (cell->Entry().cardCd == cardCd)
            return cell;
    }
    return {};
}

}
