/*
 * Runs a strip of banner cells as a loop, with a copy of the opposite end's banner at each end.
 * The timer or a finished drag picks a cell, and the frame step slides towards it; after landing
 * on a copy, the strip jumps to the real cell. The arrows jump at once without a slide. The
 * caption callback and page dots are told the banner number after each of these moves. Init has to
 * run after the cells are in place, and fewer than two banners leave the strip still.
 */
#include "App/Banner/BannerScrollViewController.h"

#include "App/Banner/BannerController.h"
#include "App/Common/UI/UI.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/Layout.h"
#include "Vestra/CommonUI/Views/PageFooterContainerController.h"

#include <cmath>

namespace App::Banner
{

float BannerStrip::PositionOf(int index) const
{
    return std::clamp(static_cast<float>(index) * Step(), 0.0f, 1.0f);
}

int BannerStrip::BannerOfCell(int index) const
{
    // Folds the end copies onto the banners they show, then drops the leading copy from the count.
    // With five cells, cell 0 becomes 3 and reports banner 2, while cell 4 becomes 1 and reports
    // banner 0.
    const int cell = index < 1 ? contentCount - 2 : index > contentCount - 2 ? 1 : index;
    return cell - 1;
}

int BannerStrip::CellAtDragEnd(float position) const
{
    const float s = Step();
    if (s <= 0)
        return 0;
    // Rounds to the nearest cell with a small push forward. With a step of 0.25, position 0.6 is
    // 2.4 cells; adding 0.125 gives 2.525, which rounds to cell 3.
    return static_cast<int>(std::nearbyint(position / s + s / 2));
}

void BannerScrollViewController::Init(std::optional<std::string> eventCd, std::optional<std::string> collectEventCd,
                                      IndexCallback onChangeIndex, Ref<PageFooterContainerController> footer)
{
    contentObjects.clear();
    for (const Ref<SceneObject>& child : content->Children())
        contentObjects.push_back(child->GetComponent<BannerController>());
    // The count includes the two spare cells that must come first in the content, so one banner
    // gives 3 and the loop needs at least 4.
    strip.contentCount = static_cast<int>(contentObjects.size());
    const int count = strip.contentCount;
    if (count < 4)
    {
        horizontal = false;
        contentObjects[0]->Owner()->SetActive(false);
        contentObjects[1]->Owner()->SetActive(false);
    }
    else
    {
        contentObjects[0]->Init(contentObjects[2]->GetBannerInfo(), contentObjects[2]->OnClickAction());
        contentObjects[1]->Init(contentObjects[count - 1]->GetBannerInfo(), contentObjects[count - 1]->OnClickAction());
    }
    // The strip reads: a copy of the last banner, the banners, a copy of the first.
    contentObjects[0]->Owner()->SetSiblingIndex(count - 1);
    // Keeps the list in the same order as the children after the move above. For banners 1, 2, 3
    // the spares become copies of 1 and 3, and both orders end as 3, 1, 2, 3, 1.
    std::rotate(contentObjects.begin(), contentObjects.begin() + 1, contentObjects.end());

    for (const Ref<BannerController>& cell : contentObjects)
    {
        // With a single banner the hidden spares were never given any data, so there is no picture
        // to request.
        if (!cell->HasBanner())
            continue;
        if (!eventCd && !collectEventCd)
            StartRoutine(cell->LoadTexture());
        else
            StartRoutine(cell->LoadTextureAtEventCode(eventCd ? *eventCd : *collectEventCd));
    }

    scrollTimer = 0;
    *onChangeIndexCallback = std::move(onChangeIndex);
    bannerFooterPagingIconController = footer;
    if (footer)
        footer->Init(count - 2, 0, 1);
    StartRoutine(JumpToFirst());
}

Routine BannerScrollViewController::JumpToFirst()
{
    co_await EndOfFrame();
    index = 1;
    scrollPos = strip.PositionOf(1);
    Jump(scrollPos);
}

void BannerScrollViewController::Jump(float position)
{
    StopMovement();
    SetHorizontalNormalizedPosition(position);
}

void BannerScrollViewController::OnFrame()
{
    if (strip.contentCount < 4)
        return;
    // Reading the position lays out what others changed before, outside the slide's scope.
    float position = HorizontalNormalizedPosition();
    // The slide asks for each frame while it moves, so that once it and the caption that follows it are shown, the
    // frames may rest at once.
    const SelfPacedScope slide;
    if (isScroll)
    {
        // Covers a fifth of the remaining way per frame. From a distance of 0.25, the fifteenth
        // frame is the first to come within 0.01, and the strip then snaps to the goal.
        position += (scrollPos - position) * 0.2f;
        SetHorizontalNormalizedPosition(position);
        if (std::abs(position - scrollPos) < 0.01f)
        {
            position = scrollPos;
            SetHorizontalNormalizedPosition(position);
            isScroll = false;
            isDrag = false;
            ReportIndex();
            // The caption's new size is laid out now, inside the slide, rather than later in the frame.
            Layout::Flush();
        }
        else
            SelfPacedScope::AskForNextFrame();
    }
    // The flag outlasts the finger: it clears when the slide after the drag lands, so neither the
    // timer nor the wrap below disturbs the strip before that.
    if (isDrag)
        return;

    scrollTimer += Time::Delta();
    if (scrollTimerMax < scrollTimer)
        SetScroll();

    if (position <= 0)
    {
        // The leading copy shows the last banner, so jumping to the real last cell changes nothing
        // on screen but leaves room to go on.
        index = strip.contentCount - 2;
        scrollPos = strip.PositionOf(index);
        Jump(scrollPos);
    }
    else if (position >= 1 || std::abs(1 - position) < RoundingErrorThreshold)
    {
        index = 1;
        scrollPos = strip.PositionOf(index);
        Jump(scrollPos);
    }
}

void BannerScrollViewController::SetScroll()
{
    scrollTimer = 0;
    // From the last banner this steps onto the trailing copy, so the loop keeps moving forward
    // instead of running back.
    ++index;
    scrollPos = strip.PositionOf(index);
    isScroll = true;
}

void BannerScrollViewController::SetContentPos()
{
    scrollPos = strip.PositionOf(index);
    isScroll = true;
}

void BannerScrollViewController::ReportIndex()
{
    const int banner = strip.BannerOfCell(index);
    Invoke(*onChangeIndexCallback, banner);
    if (bannerFooterPagingIconController)
        bannerFooterPagingIconController->ChangeColor(banner);
}

void BannerScrollViewController::OnBeginDrag(const PointerEvent& event)
{
    ScrollRect::OnBeginDrag(event);
    SetDragging(true);
    scrollTimer = 0;
    isDrag = true;
}

void BannerScrollViewController::OnEndDrag(const PointerEvent& event)
{
    ScrollRect::OnEndDrag(event);
    StartRoutine(SettleAfterDrag());
}

Routine BannerScrollViewController::SettleAfterDrag()
{
    co_await EndOfFrame();
    // Ends the scroll view's own movement so that the slide alone brings the strip to the chosen
    // cell.
    StopMovement();
    index = strip.CellAtDragEnd(HorizontalNormalizedPosition());
    scrollPos = strip.PositionOf(index);
    isScroll = true;
    co_await NextFrame();
    co_await EndOfFrame();
    // Cleared only a frame later, so that the release ending the drag is not taken as a tap on a
    // banner.
    SetDragging(false);
}

void BannerScrollViewController::SetDragging(bool isDragging)
{
    for (const Ref<BannerController>& cell : contentObjects)
        cell->SetIsDraging(isDragging);
}

void BannerScrollViewController::onClickLeftScroll()
{
    if (isScroll || strip.contentCount < 4)
        return;
    // Goes straight from the first banner to the last without passing over a copy, so no wrap is
    // needed. The index is reported here because no slide will land and do it.
    index = index > 1 ? index - 1 : strip.contentCount - 2;
    scrollPos = strip.PositionOf(index);
    Jump(scrollPos);
    scrollTimer = 0;
    ReportIndex();
}

void BannerScrollViewController::onClickRightScroll()
{
    if (isScroll || strip.contentCount < 4)
        return;
    index = index < strip.contentCount - 2 ? index + 1 : 1;
    scrollPos = strip.PositionOf(index);
    Jump(scrollPos);
    scrollTimer = 0;
    ReportIndex();
}

}
