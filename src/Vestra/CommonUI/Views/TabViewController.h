#pragma once

#include "Engine/Core/Event.h"
#include "Vestra/CommonUI/Views/ViewController.h"

namespace Engine
{
class Text;
}

namespace Vestra::CommonUI
{

class Badge;

class TabPanel : public EdgedView
{
};

/// A header with its panel and badge. Screens use `TabView`.
class TabViewBase : public ViewController
{
public:
    using ClickTabCallback = std::function<void(int index)>;

    int DataIndex() const { return dataIndex; }
    void SetDataIndex(int index) { dataIndex = index; }
    /// Shows the header as selected when that is its own index.
    void SwitchTabColor(int currentIndex);

    Ref<SceneObject> content;
    /// The header, which carries a button.
    Ref<SceneObject> tab;
    Ref<Text> tabTitle;
    /// Optional.
    Ref<Badge> badge;
    ClickTabCallback clickTabDelegate;

protected:
    void OnStart() override;

    int GetSiblingIndex() const { return Owner()->SiblingIndex(); }
    void SetBadgeText(const std::string& text);
    void VisibilityBadge(bool visible);

private:
    void OnClick();

    int dataIndex = 0;
    Subscription clickListener;
};

template <class T>
class TabView : public TabViewBase
{
public:
    virtual void UpdateContent(const T& /*panelData*/) {}
};

/// Tells its tabs which of them is selected. Screens use `TabViewController`.
class TabViewControllerBase : public ViewController
{
public:
    /// The tab that is drawn on top; -1 when there is none.
    int ActiveTabIndex() const;

    /// In index order, each with a `TabView`.
    std::vector<Ref<SceneObject>> tabViews;

protected:
    void OnCreated() override;

    virtual void OnClickTab(int index);
    /// Also raises that tab above the others.
    void OnSelectTab(int index);
};

template <class T>
class TabViewController : public TabViewControllerBase
{
public:
    /// Of the controller for `T` that was created last.
    static inline int tabCount = 0;

    std::vector<T> tabDatas;

protected:
    void OnCreated() override
    {
        TabViewControllerBase::OnCreated();
        tabCount = static_cast<int>(tabViews.size());
    }

    void UpdateContents()
    {
        for (const Ref<SceneObject>& object : tabViews)
        {
            TabView<T>& view = *object->GetComponent<TabView<T>>();
            view.UpdateContent(tabDatas.at(static_cast<std::size_t>(view.DataIndex())));
        }
    }
};

}
