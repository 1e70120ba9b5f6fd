#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

namespace Vestra::CommonUI
{

/// One page dot.
class PageFooterIconController : public Component
{
public:
    Ref<SceneObject> onIconImage, offIconImage;

    /// Lit or not, as the end of the frame shows.
    void SetDisplay(bool lit);

protected:
    void OnStart() override { Show(); }
    void OnLateFrame() override;

private:
    void Show() const;
    void ShowPaced() const;

    /// Lit.
    bool isDisplay = false;
    /// Lit or put out by an animation that keeps its own time, such as a carousel's slide.
    bool isShownPaced = false;
};

/// A row of page dots, in the grid layout on its own object.
class PageFooterContainerController : public Component
{
public:
    /// `activePages` consecutive dots are lit at a time.
    void Init(int indexCount, int firstSelect, int activePages);
    /// Marks a page now; an index past the end wraps round.
    void ChangeColor(int pageIndex);

    const std::vector<Ref<PageFooterIconController>>& Icons() const { return icons; }

    /// The template of a dot.
    Ref<SceneObject> positionIcon;
    /// The width of a dot's cell.
    float windowSize = 20;
    /// The page to mark; the dots follow it.
    int index = 0;

private:
    std::vector<Ref<PageFooterIconController>> icons;
    Subscription indexWatch;
    int activePageNum = 1;
    int beforeIndex = -1;
};

}
