#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Tween.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine
{
class CanvasGroup;
}

namespace Vestra::CommonUI
{

/// A strip of full-width pages that is turned by drags and arrows, and wraps round at both ends.
/// A direction of +1 slides the strip to the right, onto the previous page; -1 turns to the next.
class CommonPageScrollView : public Component, public IDragHandler
{
public:
    using Pages = std::vector<Ref<SceneObject>>;
    /// Raised with the view after every page change.
    using PageChangeEvent = Event<CommonPageScrollView&>;

    /// Builds the view from the children of `content`.
    void Create();
    /// Without `settingObjects` the pages stay, or with `isContentsReload` are collected again. A width of 0 is none.
    void Init(std::optional<Pages> settingObjects, bool isContentsReload, float width, bool duplicates);
    /// Shows the current page between its two neighbours.
    void ReSetPanel();
    void SetPage(int index, bool animate);
    void ReSetTopScrollView();

    Ref<SceneObject> GetActivePageObject() const { return PageAt(pageIndex); }
    /// The copy of the current page, when two pages were doubled; otherwise there may be none.
    Ref<SceneObject> GetClonePageObject() const;

    int PageIndex() const { return pageIndex; }
    /// Where an arrow turn is heading.
    int NextPageIndex() const { return nextPageIndex; }
    /// After doubling, and before.
    int MaxPageCount() const { return maxPageCount; }
    int ContentChildCount() const { return contentChildCount; }
    float DiffX() const { return diffX; }
    bool IsScroll() const { return slide.IsPlaying(); }
    /// From the start of a turn by arrow or drag until the page changes.
    bool IsPagingScroll() const { return isPagingScroll; }
    Ref<CanvasGroup> GetCanvasGroup() const;

    bool WantsDrag(Vec2 direction) const override { return IsMostlyHorizontal(direction); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The strip, whose children are the pages.
    Ref<SceneObject> content;
    /// Optional; each carries a `CommonButton` and an image.
    Ref<SceneObject> leftArrow, rightArrow;
    /// The seconds that every slide takes.
    float scrollTimer = 1;
    float swipeLimit = 50;
    /// Pages are as wide as the canvas, not as the view's parent.
    bool isMaxPageFit = false;
    /// Everything lies at y 0; otherwise the strip and the neighbours keep the present y.
    bool isAdjust = true;
    /// Exactly two pages are doubled, so that there is one on either side.
    bool isDuplicate = true;
    Ease easeType = Ease::OutExpo;
    /// Its owner calls `Create`; otherwise it does so itself when it starts.
    bool isSelfInit = false;
    /// When clear, the arrows are hidden, drags are ignored and pages change without a slide.
    bool isScrollEnable = true;
    Pages scrollPanels;

    PageChangeEvent onPageChangeEvent;
    Action onScrollStartCallback;
    std::function<void(float direction, bool isTurning, float seconds)> scrollActionTriggerCallback;
    Action onScrollCompleteCallback;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    int PanelCount() const { return static_cast<int>(scrollPanels.size()); }
    Ref<SceneObject> PageAt(int index) const { return scrollPanels.at(static_cast<std::size_t>(index)); }
    std::optional<float> CanvasWidth() const;
    float RestingY(const SceneObject& object) const { return isAdjust ? 0 : object.LocalPosition().y; }
    float PointerX(const PointerEvent& event) const;
    bool CanDrag() const { return maxPageCount > 1 && !IsScroll() && isScrollEnable; }

    void ListenToArrow(const Ref<SceneObject>& arrow, int direction);
    void EnableArrows(bool flag);
    void TintArrows(Color left, Color right);
    void ScrollPage(int direction);
    void SlideToNeighbour(int direction);
    void ChangePanel(int direction);

    Tween slide;
    Subscription listeners;
    float scrollWidth = 0;
    Color arrowPressedColor{0.5f, 0.5f, 0.5f, 1};
    /// Where the drag under way began.
    std::optional<float> dragStartX;
    float diffX = 0;
    int pageIndex = 0;
    int nextPageIndex = 0;
    int maxPageCount = 0;
    int contentChildCount = 0;
    bool isPagingScroll = false;
};

}
