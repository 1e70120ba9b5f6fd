/*
 * Shows one page at a time by activating its object, with no slide. `Init` collects the pages,
 * hides them all and selects the first through `SetPage`. The whole view is transparent until that
 * is done.
 */
#include "Vestra/CommonUI/Views/CommonPageScrollViewForTab.h"

#include "Engine/Render/CanvasGroup.h"

namespace Vestra::CommonUI
{

void CommonPageScrollViewForTab::OnCreated()
{
    pageIndex = -1;
    maxPageCount = content->ChildCount();
    SetAlpha(0);
}

void CommonPageScrollViewForTab::Init()
{
    // Forgetting the old page makes `SetPage(0)` go through even if page 0 was current.
    pageIndex = -1;
    scrollPanels = content->Children();
    for (const Ref<SceneObject>& page : scrollPanels)
        page->SetActive(false);
    maxPageCount = static_cast<int>(scrollPanels.size());
    SetPage(0);
    SetAlpha(1);
}

void CommonPageScrollViewForTab::SetPage(int index)
{
    // With 3 pages, index 7 becomes 1; asking for the page already shown does nothing.
    if (maxPageCount < 1 || index % maxPageCount == pageIndex)
        return;
    if (const Ref<SceneObject> page = GetActivePageObject())
        page->SetActive(false);
    pageIndex = index % maxPageCount;
    if (const Ref<SceneObject> page = GetActivePageObject())
        page->SetActive(true);
}

Ref<SceneObject> CommonPageScrollViewForTab::GetActivePageObject() const
{
    const bool exists = pageIndex >= 0 && pageIndex < std::ssize(scrollPanels);
    return exists ? scrollPanels[static_cast<std::size_t>(pageIndex)] : nullptr;
}

void CommonPageScrollViewForTab::SetAlpha(float alpha) const
{
    Owner()->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

}
