#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/PresentBox/PresentBoxListCellData.h"
#include "Vestra/CommonUI/Views/ListViewController.h"

namespace App::PresentBox
{

/// One present in a page's list.
class PresentListViewCell : public Vestra::CommonUI::ListViewCell<PresentBoxListCellData>
{
public:
    void UpdateContent(const PresentBoxListCellData& itemData) override;

    Ref<CommonButton> cellButton;
    Ref<RawImage> thumbnailImage;
    Ref<CommonText> titleText;
    Ref<CommonText> descriptionText;
    Ref<SceneObject> limitLine;
    Ref<CommonText> limitText;
    Ref<SceneObject> storyMark;
    Ref<CommonButton> checkButton;
    Ref<SceneObject> checkMark;

private:
    Routine LoadTumbnailTexture(PresentBoxListCellData entry);
    void ShowThumbnail(const PresentBoxListCellData& entry, TexturePtr texture);
    void ShowDeclutterCheck();

    Inject<PackageDataManager> packages;
    PresentBoxListCellData shown;
};

Node PresentListCellLayout(PresentListViewCell& c);

/// The presents of one page, each cell as tall as its entry asks.
class PresentListViewController : public Vestra::CommonUI::DataListView<PresentBoxListCellData>
{
public:
    void ReloadData(std::vector<PresentBoxListCellData> list) { SetData(std::move(list)); }

protected:
    float CellHeightAtIndex(int index) override { return data.at(static_cast<std::size_t>(index)).Height; }
};

/// The texts of a cell, apart from its look.
std::string PresentCellDescription(const PresentBoxListCellData& entry);
std::string ThumbnailPath(const PresentBoxListCellData& entry);

}
