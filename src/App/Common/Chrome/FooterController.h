#pragma once

#include "App/Common/Chrome/BarController.h"
#include "Engine/Core/Event.h"

namespace App::Common::Chrome
{

class FooterItem : public Component
{
public:
    void SetSelected(bool isSelected);

    Ref<CommonButton> button;
    Ref<Badge> badge;
    Ref<Image> icon;
    Ref<SceneObject> selectIcon;
};

/// The five tabs. It lives in the common scene and is bound in the container; the highlight outlasts scene changes.
class FooterController : public BarController
{
public:
    enum class SelectType
    {
        None = -1,
        Event,
        Shop,
        MyPage,
        Collection,
        Gacha,
        Count
    };

    /// Milliseconds after a press in which that tab ignores others.
    static constexpr int ButtonWaitTime = 3000;

    /// Makes every tab usable, and highlights one.
    void SetUp(SelectType selectType);
    void FocusItem(SelectType selectType);
    SelectType CurrentSelect() const { return currentSelect; }

    void SetInteractable(bool isInteractable);
    /// Only these tabs.
    void SetInteractable(const std::vector<SelectType>& selectTypes);
    /// Holds until the server's flag next changes.
    void SetGachaBadgeActive(bool isActive);

    /// The popup highlights the tab itself, for as long as it is open.
    void OnClickEvent() { eventTopRequested.Raise(); }
    void OnClickShop();
    void OnClickMyPage();
    void OnClickCollection();
    void OnClickGacha();

    /// The common scene wires the event-top popup to it.
    Event<> eventTopRequested;

    /// By `SelectType`.
    std::vector<Ref<FooterItem>> itemList;
    /// Screens may show it; the footer only ever hides it.
    Ref<SceneObject> footerGachaTutorialArrow;

protected:
    void OnCreated() override;

private:
    /// Empty for a value that is no tab.
    Ref<FooterItem> ItemOf(SelectType selectType) const;
    void ListenToTab(SelectType tab, void (FooterController::*action)());
    void FollowBadges();
    /// The highlight stays where it is when the scene cannot be opened.
    void OpenTab(SelectType tab, std::string_view sceneName, const Action& changeScene);

    SelectType currentSelect = SelectType::None;
};

Node FooterLayout(FooterController& c);

}

namespace App
{
using Common::Chrome::FooterController;
using FooterTab = FooterController::SelectType;
}
