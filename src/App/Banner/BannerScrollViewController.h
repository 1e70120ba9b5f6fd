#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/UI/ScrollRect.h"

#include <functional>
#include <optional>

namespace App::Banner
{

class BannerController;

/// Where the strip's cells lie: cell i at i / (C - 1), the two wrap cells included.
struct BannerStrip
{
    int contentCount = 0;

    float Step() const { return contentCount > 1 ? 1.0f / static_cast<float>(contentCount - 1) : 0.0f; }
    float PositionOf(int index) const;
    /// The banner in view for a cell: the wrap cells stand for the last and the first.
    int BannerOfCell(int index) const;
    /// The cell that a drag released at a position settles on; half of a step is added, as the strip always did.
    int CellAtDragEnd(float position) const;
};

/// A strip of banners that wraps round, moves on by itself, and follows drags and arrows.
class BannerScrollViewController : public ScrollRect
{
public:
    static constexpr float RoundingErrorThreshold = 0.001f;

    using IndexCallback = std::function<void(int)>;

    void Init(std::optional<std::string> eventCd, std::optional<std::string> collectEventCd,
              IndexCallback onChangeIndex, Ref<PageFooterContainerController> footer);
    void onClickLeftScroll();
    void onClickRightScroll();
    /// One cell on, animated.
    void SetScroll();
    /// To the current cell, animated.
    void SetContentPos();

    void SetScrollTimerMax(float seconds) { scrollTimerMax = seconds; }
    int Index() const { return index; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnFrame() override;

private:
    Routine SettleAfterDrag();
    Routine JumpToFirst();
    void ReportIndex();
    void SetDragging(bool isDragging);
    void Jump(float position);

    float scrollTimerMax = 10;
    BannerStrip strip;
    int index = 0;
    std::vector<Ref<BannerController>> contentObjects;
    bool isScroll = false;
    bool isDrag = false;
    float scrollPos = 0;
    float scrollTimer = 0;
    Ref<PageFooterContainerController> bannerFooterPagingIconController;
    Transient<IndexCallback> onChangeIndexCallback;
};

}
