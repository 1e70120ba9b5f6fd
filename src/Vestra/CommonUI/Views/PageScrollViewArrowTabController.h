#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

namespace Vestra::CommonUI
{

class CommonPageScrollViewForTab;
class PageChangeButtonContainer;

/// Turns the pages of a `CommonPageScrollViewForTab` with the page buttons alone.
class PageScrollViewArrowTabController : public Component
{
public:
    void Init();
    void SelectTab(int pageIndex);
    /// In the next frame, when pages that were destroyed are gone, starts again with those that there are.
    void Refresh();

    Ref<CommonPageScrollViewForTab> commonPageScrollViewForTab;
    Ref<PageChangeButtonContainer> pageChangeButtonContainer;
    /// The view's content.
    Ref<SceneObject> content;
    /// The content is as high as the view; otherwise the size deltas of the parent, this object and the view add up.
    bool isNotAdjust = false;

protected:
    void OnStart() override { StartRoutine(Begin()); }

private:
    Routine Begin();
    void Reload();
    void FitPages() const;

    Subscription buttonListeners;
    int index = -1;
    int pageCount = 0;
};

}
