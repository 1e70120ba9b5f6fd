#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/PointerHandlers.h"

namespace App::Shop::Scenariosale
{

/// One set's picture in the carousel.
class ScenarioSaleListViewCell : public Component
{
public:
    /// The tint of a set that is bought up.
    static constexpr Color PurchasedColor{160.0f / 255, 160.0f / 255, 160.0f / 255, 1};

    void SetPurchased(bool isPurchased);

    Ref<RawImage> thumbnailImage;
    Ref<CommonButton> button;
    Ref<SceneObject> purchasedObject;
};

/// The sets side by side, `showCellNum` at a time, moved by the arrows or a drag and eased onto whole cells.
class ScenarioSaleListViewController : public Component, public IDragHandler
{
public:
    struct CellInfo
    {
        TexturePtr Texture;
        Action Action;
        bool IsPurchased = false;
    };

    /// Where a drag that ends at `scrollPosX` settles: the nearest whole cell (halves to the even one), kept between
    /// the first and the last position.
    static int SettledTarget(float scrollPosX, int cellCount, int showCellNum);

    void SetCellList(const std::vector<CellInfo>& infos);
    void OnLeftArrowClick();
    void OnRightArrowClick();
    bool IsScrollEnabled() const { return std::ssize(cellList) > showCellNum; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool WantsDrag(Vec2 direction) const override;

    int showCellNum = 3;
    float scrollSpeed = 0.25f;
    float mergin = 24;
    Ref<ScenarioSaleListViewCell> baseCell;
    Ref<SceneObject> cellParent;
    Ref<PageFooterContainerController> markerController;
    Ref<CommonButton> leftArrowButton;
    Ref<CommonButton> rightArrowButton;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void UpdateArrows();
    int LastTarget() const { return std::max(0, static_cast<int>(cellList.size()) - showCellNum); }

    int targetPosX = 0;
    float scrollPosX = 0;
    bool isDragging = false;
    float space = 0;
    std::vector<Ref<ScenarioSaleListViewCell>> cellList;
};

}
