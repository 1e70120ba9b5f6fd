/*
 * Keeps the footer's tabs in step: which one is highlighted, which can be pressed and which carry
 * a badge. A press passes a throttle and reaches an OnClick method; all but the event tab then go
 * through OpenTab, which checks the scene, changes to it and moves the highlight. Badge counts
 * arrive by subscription from UserBadgeManager. Tabs are looked up by index in itemList, which the
 * layout must have filled before OnCreated runs.
 */
#include "App/Common/Chrome/FooterController.h"

#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Navigation/Collection.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Navigation.h"
#include "App/Navigation/Shop.h"
#include "Vestra/CommonUI/Badge.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace App::Common::Chrome
{

void FooterItem::SetSelected(bool isSelected)
{
    // Has to come first, since it recolours the icon that the next step turns white again.
    button->SelectButton(isSelected);
    // The button greys the picture of an unselected tab, which would read as locked.
    icon->SetColor(Color::White());
    selectIcon->SetActive(isSelected);
}

void FooterController::OnCreated()
{
    BarController::OnCreated();
    Container::Current().Bind<FooterController>(this);

    for (const auto& item : itemList)
    {
        item->button->Initialize();
        // Every tab starts unselected, which matches currentSelect being None until the first
        // FocusItem.
        item->SetSelected(false);
    }
    ListenToTab(SelectType::Event, &FooterController::OnClickEvent);
    ListenToTab(SelectType::Shop, &FooterController::OnClickShop);
    ListenToTab(SelectType::MyPage, &FooterController::OnClickMyPage);
    ListenToTab(SelectType::Collection, &FooterController::OnClickCollection);
    ListenToTab(SelectType::Gacha, &FooterController::OnClickGacha);
    FollowBadges();
    footerGachaTutorialArrow->SetActive(false);
}

void FooterController::ListenToTab(SelectType tab, void (FooterController::*action)())
{
    // 3000 / 1000.0 gives 3.0 seconds; the decimal divisor keeps fractions, so 2500 would give
    // 2.5. The first press goes through at once and later ones within that time are dropped. Each
    // tab has its own subscription, so a press on Shop does not hold back Gacha. The tab must
    // exist, as the lookup is not checked.
    ItemOf(tab)->button->Clicks().ThrottleFirst(ButtonWaitTime / 1000.0).Subscribe(this, Action(Bind(this, action)));
}

void FooterController::FollowBadges()
{
    UserBadgeManager& badges = UserBadgeManager::Instance();
    const auto markOf = [this](SelectType tab) {
        // The badge is looked up once, when the handler is made, and captured by value.
        return [badge = ItemOf(tab)->badge](int count) { badge->SetVisibility(count > 0); };
    };
    badges.eventFlg.Subscribe(this, markOf(SelectType::Event));
    badges.gachaFlg.Subscribe(this, markOf(SelectType::Gacha));
    badges.collection.Subscribe(this, markOf(SelectType::Collection));
}

Ref<FooterItem> FooterController::ItemOf(SelectType selectType) const
{
    const int index = static_cast<int>(selectType);
    // None is -1 and Count is 5, so with five items both give null; Gacha, at 4, is the last valid
    // index.
    return index >= 0 && index < std::ssize(itemList) ? itemList[index] : nullptr;
}

void FooterController::SetUp(SelectType selectType)
{
    SetInteractable(true);
    footerGachaTutorialArrow->SetActive(false);
    FocusItem(selectType);
}

void FooterController::FocusItem(SelectType selectType)
{
    if (selectType == currentSelect)
        return;
    // The exchange stores the new tab and hands back the old one: going from Shop to Gacha, Shop
    // is switched off while currentSelect is already Gacha. Coming from None there is nothing to
    // switch off, and passing None only clears the highlight.
    if (const auto previous = ItemOf(std::exchange(currentSelect, selectType)))
        previous->SetSelected(false);
    if (const auto next = ItemOf(selectType))
        next->SetSelected(true);
}

void FooterController::SetInteractable(bool isInteractable)
{
    for (const auto& item : itemList)
        item->button->SetInteractable(isInteractable);
}

void FooterController::SetInteractable(const std::vector<SelectType>& selectTypes)
{
    // Switching all tabs off first means an empty list leaves none usable. Values that are no tab
    // are skipped, and duplicates change nothing.
    SetInteractable(false);
    for (const SelectType selectType : selectTypes)
    {
        if (const auto item = ItemOf(selectType))
            item->button->SetInteractable(true);
    }
}

void FooterController::SetGachaBadgeActive(bool isActive)
{
    ItemOf(SelectType::Gacha)->badge->SetVisibility(isActive);
}

void FooterController::OpenTab(SelectType tab, std::string_view sceneName, const Action& changeScene)
{
    // Leaves before anything has changed. A press on the tab already highlighted still changes the
    // scene, and only FocusItem then does nothing.
    if (!Navigation::CheckAvailable(sceneName))
        return;
    changeScene();
    FocusItem(tab);
}

void FooterController::OnClickShop()
{
    OpenTab(SelectType::Shop, SceneConst::Name::ShopScene, [] { Navigation::Shop::ChangeScene(); });
}

void FooterController::OnClickMyPage()
{
    OpenTab(SelectType::MyPage, SceneConst::Name::MyPageScene, [] { Navigation::MyPage::ChangeScene(); });
}

void FooterController::OnClickCollection()
{
    OpenTab(SelectType::Collection, SceneConst::Name::CollectionTopScene,
            [] { Navigation::Collection::ChangeScene(); });
}

void FooterController::OnClickGacha()
{
    OpenTab(SelectType::Gacha, SceneConst::Name::GachaScene,
            [] { Navigation::Gacha::ChangeScene({.isSpecialBackButton = true}); });
}

}
