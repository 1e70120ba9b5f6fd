#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::CommonUI
{

/// Shows one child of its content at a time, and switches at once.
class CommonPageScrollViewForTab : public Component
{
public:
    /// Collects the pages and shows the first.
    void Init();
    void Refresh() { Init(); }
    /// An index past the end wraps round; a negative one shows no page.
    void SetPage(int index);

    /// Empty while no page is shown.
    Ref<SceneObject> GetActivePageObject() const;
    int PageIndex() const { return pageIndex; }
    int MaxPageCount() const { return maxPageCount; }

    Ref<SceneObject> content;
    std::vector<Ref<SceneObject>> scrollPanels;

protected:
    void OnCreated() override;
    void OnStart() override { Init(); }

private:
    void SetAlpha(float alpha) const;

    int pageIndex = -1;
    int maxPageCount = 0;
};

}
