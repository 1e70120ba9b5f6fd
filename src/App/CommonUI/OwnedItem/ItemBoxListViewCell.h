#pragma once

#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/CommonUI/OwnedItem/ItemBoxUserItem.h"
#include "Vestra/CommonUI/Views/ListViewController.h"

namespace App::CommonUI::OwnedItem
{

class ItemBoxListViewCell : public Vestra::CommonUI::ListViewCell<ItemBoxUserItem>
{
public:
    void UpdateContent(const ItemBoxUserItem& item) override;

    Ref<ItemDialog::ItemDetailContent> detail;
    Ref<SceneObject> line;
    Ref<CommonText> attentionText;

private:
    /// A row without its picture loads it once it shows, so that a box of thousands loads only what is in view.
    Routine LoadPicture(ItemBoxUserItem item);

    std::string shownItemCd;
};

Node ItemBoxCellLayout(ItemBoxListViewCell& c);

/// Owned items, each row as tall as its attention lines need.
class ItemBoxListViewController : public Vestra::CommonUI::DataListView<ItemBoxUserItem>
{
public:
    static Node Make();

    /// Keeps the rows and draws them.
    void LoadData(std::vector<ItemBoxUserItem> rows) { SetData(std::move(rows)); }
    /// Back to the top, without the cells shown so far.
    void ResetScrollBar();

protected:
    float CellHeightAtIndex(int index) override { return data.at(static_cast<std::size_t>(index)).height; }
};

}
