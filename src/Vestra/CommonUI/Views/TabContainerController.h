#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Stream.h"

namespace Vestra::CommonUI
{

class CommonButton;

/// A bar of equally wide tabs, in the grid layout on its own object.
class TabContainerController : public Component
{
public:
    enum class TabPositionType
    {
        Full,
        Left,
        Center,
        Right
    };

    /// Does nothing for fewer than two tabs. A width of 0 is that of the parent.
    void Init(int count, int firstSelect, float tabFullWidth, TabPositionType tabPositionType,
              const std::vector<std::string>& tabTitles = {});
    /// An index past the end wraps round.
    void SelectTab(int tabIndex, bool isForce);
    /// Undoes the pick of that tab.
    void ResetTabTextColor(int tabIndex);
    void SetBadge(int tabIndex, bool dispFlag, const std::string& message);

    /// The tab that the player picked. `Init` makes it anew, without the earlier subscribers.
    ReactiveProperty<int>& Index() { return *index; }
    /// Whether the picked tab is the selected one.
    bool IsSameIndex() const { return index->Get() == beforeIndex; }
    const std::vector<Ref<CommonButton>>& GetTabs() const { return tabs; }

    /// Templates, each with a `CommonButton` that has a label and a badge.
    Ref<SceneObject> leftTab, middleTab, rightTab;

private:
    void LayOutGrid(float tabFullWidth, TabPositionType tabPositionType);
    void CreateTab(int tabIndex);
    CommonButton& TabAt(int tabIndex) const { return *tabs.at(static_cast<std::size_t>(tabIndex)); }

    std::vector<Ref<CommonButton>> tabs;
    std::optional<ReactiveProperty<int>> index{std::in_place};
    int beforeIndex = 0;
    int tabCount = 0;
};

}
