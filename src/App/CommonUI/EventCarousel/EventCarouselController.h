#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/PointerHandlers.h"

#include <functional>

namespace App::CommonUI
{

/// The strip of full pages that the event screens page through with arrows and drags, and that wraps round without
/// end: a partner change's partners, an epilogue shop's epilogues. The screens differ in whether a page can lock the
/// strip and in whether the pages are filled one after another or all at once.
class EventCarouselController : public Component, public IDragHandler
{
public:
    enum class Filling
    {
        OneAfterAnother,
        AllAtOnce
    };

    static constexpr int LeftMove = 1;
    static constexpr int RightMove = -1;
    static constexpr float autoScrollSpeed = 10000;
    static constexpr float movePageThreshold = 50;

    /// Fills one page with the entry of `dataIndex`.
    using PageSetup = std::function<Routine(Ref<SceneObject> page, int dataIndex)>;

    /// Makes a page for each entry the first time and reuses the pages after, then fills every one. The shown page and
    /// the strip's place stay.
    Routine SetData(int count, PageSetup setup);

    void OnLeftArrow() { MovePage(LeftMove); }
    void OnRightArrow() { MovePage(RightMove); }
    /// +1 shows the page before, -1 the page after.
    void MovePage(int direction);
    /// Shows that page at once; with `lock` the strip then stays on it.
    void SetPage(int index, bool lock);

    int ActiveDataIndex() const { return activeDataIndex; }
    bool IsLocked() const { return isLock; }
    bool IsMoving() const { return movePageDirection != 0; }
    const std::vector<Ref<SceneObject>>& Pages() const { return cells; }

    bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    bool IsResponsive() const override { return !isLock && !cells.empty(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The strip that moves; the pages are its children.
    Ref<SceneObject> content;
    Ref<SceneObject> pageTemplate;
    /// Hidden while the strip moves.
    std::vector<Ref<SceneObject>> hiddenObject;
    Filling filling = Filling::OneAfterAnother;
    /// Each time the shown page changes.
    std::function<void(int dataIndex)> onPageChanged;

protected:
    void OnFrame() override;

private:
    void RelocationCells();
    void ShowAllPages();
    void ShowHidden(bool isShown);
    void ChangePage(int index);
    float StripX() const;
    void SetStripX(float x);

    std::vector<Ref<SceneObject>> cells;
    int count = 0;
    float cellWidth = 0;
    float restPos = 0;
    float targetPosX = 0;
    float diffPosX = 0;
    int movePageDirection = 0;
    int activeDataIndex = 0;
    bool isLock = false;
};

}

namespace App
{
using CommonUI::EventCarouselController;
}
