/*
 * Builds the tabs from three templates and keeps two indices: the picked one, which subscribers
 * watch, and `beforeIndex`, the selected one. A click changes only the picked index; the look
 * follows when a subscriber answers with `SelectTab`, or the pick is undone by
 * `ResetTabTextColor`. `Init` has to run before a tab can be selected.
 */
#include "Vestra/CommonUI/Views/TabContainerController.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroups.h"
#include "Vestra/CommonUI/Badge.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace Vestra::CommonUI
{

void TabContainerController::Init(int count, int firstSelect, float tabFullWidth, TabPositionType tabPositionType,
                                  const std::vector<std::string>& tabTitles)
{
    if (count <= 1)
        return;
    // Emptying `tabs` first lets the new buttons start at position 0. The old ones are hidden as
    // well as destroyed, so that they take up no cell in the grid.
    for (const Ref<CommonButton>& old : std::exchange(tabs, {}))
    {
        old->SetActive(false);
        Destroy(old->Owner());
    }

    tabCount = count;
    index.emplace(firstSelect);
    beforeIndex = firstSelect;
    LayOutGrid(tabFullWidth, tabPositionType);
    for (int i = 0; i < tabCount; ++i)
        CreateTab(i);
    for (std::size_t i = 0; i < std::min(tabs.size(), tabTitles.size()); ++i)
        tabs[i]->SetText(tabTitles[i]);
    TabAt(firstSelect).SetIsSelected(true);
}

void TabContainerController::LayOutGrid(float tabFullWidth, TabPositionType tabPositionType)
{
    // The parent's size is read next, so its layout has to be up to date.
    Layout::Rebuild(Owner()->Parent());
    const float parentWidth = Owner()->Parent()->Size().x;
    const float width = tabFullWidth == 0 ? parentWidth : tabFullWidth;

    GridOptions& grid = Owner()->GetComponent<GridLayoutGroup>()->EditOptions();
    // In a parent 1000 wide, a bar of 750 gets a left padding of 250 for `Right` and 125 for
    // `Center`. `Full` and `Left` leave the padding as it is.
    if (tabPositionType == TabPositionType::Right)
        grid.padding.left = std::trunc(parentWidth - width);
    else if (tabPositionType == TabPositionType::Center)
        grid.padding.left = std::trunc((parentWidth - width) / 2);
    grid.columns = tabCount;
    grid.cellSize = {width / static_cast<float>(tabCount), leftTab->Size().y};
}

void TabContainerController::CreateTab(int tabIndex)
{
    // With 4 tabs, 0 is the left template, 1 and 2 the middle one and 3 the right one; with 2 tabs
    // the middle one is not used.
    const Ref<SceneObject>& original = tabIndex == 0 ? leftTab : tabIndex == tabCount - 1 ? rightTab : middleTab;
    const Ref<SceneObject> tab = Instantiate(original, Owner());
    tab->SetName(std::to_string(tabIndex));
    tab->SetActive(true);
    tabs.push_back(tab->GetComponent<CommonButton>());
    tabs.back()->onClick.Add(this, [this, tabIndex] { index->Set(tabIndex); });
}

void TabContainerController::SelectTab(int tabIndex, bool isForce)
{
    if (tabCount == 0)
        return;
    tabIndex %= tabCount;
    if (tabIndex == beforeIndex && !isForce)
        return;
    // Looked up before anything changes: a negative index throws here, while the old tab is still
    // selected.
    CommonButton& next = TabAt(tabIndex);
    TabAt(beforeIndex).SetIsSelected(false);
    next.SetIsSelected(true);
    // In this order, so that subscribers see `IsSameIndex`.
    beforeIndex = tabIndex;
    index->Set(tabIndex);
}

void TabContainerController::ResetTabTextColor(int tabIndex)
{
    if (tabCount == 0)
        return;
    // Makes the picked index equal to the selected one again, so subscribers that check
    // `IsSameIndex` ignore this change.
    index->Set(beforeIndex);
    // A slide reports the pages that it passes; the selected tab among them keeps its colour.
    if (CommonButton& tab = TabAt((tabIndex + tabCount) % tabCount); !tab.IsSelected())
        tab.ButtonTextColorChange(false, true);
}

void TabContainerController::SetBadge(int tabIndex, bool dispFlag, const std::string& message)
{
    if (tabIndex < 0 || tabIndex >= std::ssize(tabs))
        return;
    Badge& badge = *TabAt(tabIndex).badge;
    badge.SetVisibility(dispFlag);
    badge.SetText(message);
}

}
