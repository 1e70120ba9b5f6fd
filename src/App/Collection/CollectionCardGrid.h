#pragma once

#include "App/Collection/ThumbnaillSelectItem.h"
#include "Vestra/CommonUI/Views/GridViewController.h"

namespace App::Collection
{

/// What the card gallery shows of one card. The cell that shows it is bound to it only while its row is in view.
struct CollectionCardEntry
{
    std::string cardCd;
    bool isAcquired = false;
    bool isRead = true;
    bool isChangedArt = false;
    bool hasStory = false;
    bool isAward = false;
};

class CollectionCardGridView;

/// One card of the gallery; it loads its card's picture each time it is bound to another card.
class CollectionCardCell : public Vestra::CommonUI::GridViewCell<CollectionCardEntry>
{
public:
    void UpdateContent(const CollectionCardEntry& itemData) override;
    const CollectionCardEntry& Entry() const { return entry; }

    Ref<ThumbnaillSelectItem> item;

private:
    /// The plain art first, then the changed one over it, unless the cell shows another card by then.
    Routine LoadPicture(std::string cardCd, bool isChangedArt);

    CollectionCardEntry entry;
};

/// The gallery's cards; only the rows that show have cells.
class CollectionCardGridView : public Vestra::CommonUI::DataGridView<CollectionCardEntry>
{
public:
    CollectionCardGridView() { recyclesRows = true; }

    static Node Make();

    /// Given the code of the card tapped.
    std::function<void(const std::string&)> onSelect;

    /// The cells that show a card now.
    std::vector<Ref<CollectionCardCell>> ShownCells() const;
    /// None when the filter hides that card or its row is not in view.
    Ref<CollectionCardCell> FindCell(std::string_view cardCd) const;
};

}
