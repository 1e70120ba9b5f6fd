/*
 * Passes a click on one header to all the tabs, so that each can show whether it is the selected
 * one. `OnCreated` numbers the tabs in list order and sets their delegates; a click then runs from
 * `OnClick` through the delegate to `OnClickTab`. Which tab is on top is not stored but read from
 * the sibling order.
 */
#include "Vestra/CommonUI/Views/TabViewController.h"

#include "Vestra/CommonUI/Badge.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace Vestra::CommonUI
{

void TabViewBase::OnStart()
{
    // Keeps a repeated start from adding a second listener.
    if (!clickListener.IsActive())
        clickListener = tab->GetComponent<Button>()->clicked.Add(Bind(this, &TabViewBase::OnClick));
}

void TabViewBase::OnClick()
{
    Invoke(clickTabDelegate, dataIndex);
}

void TabViewBase::SwitchTabColor(int currentIndex)
{
    if (const Ref<CommonButton> button = tab->GetComponent<CommonButton>())
        button->SelectButton(currentIndex == dataIndex);
}

void TabViewBase::SetBadgeText(const std::string& text)
{
    if (badge)
        badge->SetText(text);
}

void TabViewBase::VisibilityBadge(bool visible)
{
    if (badge)
        badge->SetVisibility(visible);
}

void TabViewControllerBase::OnCreated()
{
    int index = 0;
    for (const Ref<SceneObject>& object : tabViews)
    {
        TabViewBase& view = *object->GetComponent<TabViewBase>();
        view.SetDataIndex(index++);
        view.clickTabDelegate = Bind(this, &TabViewControllerBase::OnClickTab);
    }
}

void TabViewControllerBase::OnClickTab(int index)
{
    for (const Ref<SceneObject>& object : tabViews)
        object->GetComponent<TabViewBase>()->SwitchTabColor(index);
}

void TabViewControllerBase::OnSelectTab(int index)
{
    if (index < 0 || index >= std::ssize(tabViews))
        return;
    // Raises the tab before calling the virtual `OnClickTab`, so an override already finds it on
    // top. Such an override must not call back here unconditionally, or the two would recurse.
    tabViews[static_cast<std::size_t>(index)]->SetAsLastSibling();
    OnClickTab(index);
}

int TabViewControllerBase::ActiveTabIndex() const
{
    const auto isOnTop = [this](const Ref<SceneObject>& tab) {
        // With 3 tabs the top one has sibling index 2. This relies on the tabs having no other
        // siblings.
        return tab->SiblingIndex() == std::ssize(tabViews) - 1;
    };
    const auto top = std::ranges::find_if(tabViews, isOnTop);
    return top == tabViews.end() ? -1 : static_cast<int>(top - tabViews.begin());
}

}
