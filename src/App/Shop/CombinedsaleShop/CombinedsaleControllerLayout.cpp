/*
 * Builds the node tree of the set-sale shop: a row with two gem displays above a pager of three
 * sale lists. Into binds a built piece to a field of the controller, which is how the controller
 * reaches its views later. The purchase, finish and store flows join the screen as further
 * children beside the main column, while the story player is registered as a template.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Paging.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/Shop/Combinedsale/CombinedsalePurchaseController.h"
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleController.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"

namespace App::Shop::CombinedsaleShop
{

using namespace Theme;

namespace
{

/// A tab's list, with the notice that it has no set. The list's bar stays on its own page.
Node SalePage(Ref<ScrollListViewController>& list, Ref<SceneObject>& attention)
{
    // Built hidden and with an empty caption. It shares a stack with the list, so showing it does
    // not move the list.
    const Node notice =
        Column({.justify = Justify::Center}, Icon("icon_present", 120).Alpha(0.5f), Caption()).Hidden().Into(attention);
    return Stack(ScrollListViewController::Make().Fill({0, 0, ScrollbarReach, 0}).Into(list), notice);
}

}

Node CombinedsaleController::Make()
{
    return Build<CombinedsaleController>([](CombinedsaleController& c) {
        const Node points =
            Row({.spacing = Space::S, .padding = {Space::M, 0}}, PointDisplay().Grow().Into(c._freeGemDisplay),
                PointDisplay().Grow().Into(c._paidGemDisplay));
        // Captions and pages pair up by position, so a tab added or moved in one list needs the
        // same change in the other: the second caption, resident, belongs to the second page.
        const Node tabs = Pager({.tabs = {"COMBINED_SALE_SHOP_TAB_EVENT", "COMBINED_SALE_SHOP_TAB_RESIDENT",
                                          "COMBINED_SALE_SHOP_TAB_PERSONAL"},
                                 .swipes = false},
                                {SalePage(c._scrollViewControllerEvent, c._attentionEvent),
                                 SalePage(c._scrollViewControllerResident, c._attentionResident),
                                 SalePage(c._scrollViewControllerPersonal, c._attentionPersonal)})
                              .Grow()
                              .Into(c._tabPageScrollViewController);
        return Screen(Backdrop::Boutique, Column({.spacing = Space::S}, points, tabs).Grow())
            .Add(Combinedsale::CombinedsalePurchaseController::Make().Into(c._combinedsalePurchaseController),
                 Combinedsale::CombinedsaleSpecialPurchaseController::Make().Into(
                     c._combinedsaleSpecialPurchaseController),
                 CombinedsaleFinishController::Make().Into(c._combinedsaleFinishController),
                 StorePurchase::StorePurchaseFlow::Make().Into(c._storePurchase))
            .Template(c._commonStoryPlayer, CommonStoryPlayerController::Make());
    });
}

}
