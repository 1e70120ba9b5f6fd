/*
 * Builds the avatar shop's scene and its sort dialog, and fills the references their controllers
 * work with. The avatar stage lies under a screen without backdrop, whose lower part holds the
 * tried item's price, the buy button and the lists. The data and resource managers sit as
 * components on the root node, and the dialogs are added after the screen. The order in which the
 * sort choices are built matters, since the dialog reports a choice by its index.
 */
#include "App/Avatar/AvatarDataManager.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/DressUpLayout.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/Frames.h"
#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyAvatarModal/BuyAvatarModalController.h"
#include "App/CommonUI/BuyItemModal/ShopBuyItemModalControllers.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/Shop/MyAvatarShop/AvatarListSortModalController.h"
#include "App/Shop/MyAvatarShop/MyAvatarShopSceneController.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::Shop::MyAvatarShop
{

using namespace Theme;
using Category = Api::AvatarMst::Category;

namespace
{

using Self = MyAvatarShopSceneController;

constexpr float ListsHeight = 420;

// The categories offered here, in the order given to the category panel. The controller later
// disables those with nothing on sale, except mav_00, which it leaves alone.
const std::vector<Category> Categories{Category::mav_00, Category::mav_02, Category::mav_03, Category::mav_04,
                                       Category::mav_05, Category::mav_06, Category::mav_07, Category::mav_08,
                                       Category::mav_09, Category::mav_10};

// Builds the charm value and two price rows, one for a single currency and one for both.
// SetupAndShowView activates exactly one of the rows, which is why they can share a place in the
// stack. The single row carries both icons and shows at most one of them.
Node StatusView(AvatarStatusViewController& c)
{
    const auto price = [](std::string_view icon, Ref<CommonText>& text) {
        return Row({.spacing = Space::XS, .align = Align::Center}, Icon(icon, 32), Value().Into(text));
    };
    const Node single =
        Row({.spacing = Space::XS, .align = Align::Center}, Icon("common_icon_dia", 32).Into(c.singleGemIcon),
            Icon("common_icon_point", 32).Into(c.singleGoldIcon), Value().Into(c.singlePriceText))
            .Into(c.singlePriceObject);
    const Node both = Row({.spacing = Space::M}, price("common_icon_dia", c.doubleGemText),
                          price("common_icon_point", c.doubleGoldText))
                          .Into(c.doublePriceObject);
    return Panel(PanelKind::Glass,
                 Column({.spacing = Space::XS, .padding = Space::S, .align = Align::Start},
                        Row({.spacing = Space::XS, .align = Align::Center}, Icon("common_icon_charm", 32),
                            Label("MY_AVATAR_SHOP_CHARM"), Value().Into(c.charmText)),
                        Stack(both, single)));
}

Node SortChoice(const char* key)
{
    return PickerOption(key).Width(560);
}

// Builds the content that the dialog uses as its template, with one option for each entry of
// AvatarShopSortCategory.
Node SortLayout(AvatarListSortModalContent& c)
{
    const Node choices = Column({.spacing = Space::S}).With(c.sortPicker);
    for (const auto& [type, key] : Common::Avatar::AvatarConst::AvatarShopSortCategory)
    {
        const Node choice = SortChoice(key);
        choices.Add(choice);
        // The position in this list is what GetSortType returns, so the options must be pushed in
        // the table's order: the third one pushed reports 2.
        c.sortPickerItemList.push_back(choice.Get<Common::UI::PickerGroupContentItem>());
    }
    // The filter stays out of the picker's list, so it can be switched on with any sort choice.
    // One node serves two fields: the button takes the clicks and the container controller shows
    // the state.
    const Node filter = PickerOption("AVATAR_SORT_CATEGORY_CAN_PURCHASE_GOLD", true).Name("GoldFilter").Width(560);
    filter.Into(c.filterButton);
    c.filterButtonController = filter.Get<PickerContainerController>();
    return DialogContent(SectionTitle("MY_AVATAR_SHOP_SORT_TITLE"), choices,
                         SectionTitle("MY_AVATAR_SHOP_FILTER_TITLE"), filter);
}

}

Node AvatarListSortModalController::Make()
{
    // The content is registered as a template here; Show has the frame make the instance that the
    // player sees.
    return Build<AvatarListSortModalController>(
        [](AvatarListSortModalController& c) { return Node().Template(c.contentTemplate, Build(SortLayout)); });
}

Node MyAvatarShopSceneController::Make()
{
    return Build<MyAvatarShopSceneController>([](Self& c) {
        const Node balances =
            Row({.spacing = Space::S, .padding = {Space::M, 0}}, PointDisplay().Grow().Into(c.totalGemDisplay),
                PointDisplay().Grow().Into(c.goldDisplay));
        const Node closet =
            Row({.spacing = Space::S, .padding = {Space::M, 0}, .align = Align::Center}, Icon("icon_avatar", 40),
                Label("MY_AVATAR_SHOP_ROOM_COUNT"), Value().Into(c.roomCountText), Spacer(),
                SmallButton("MY_AVATAR_SHOP_CLOSET_BUTTON")
                    .Name("Closet")
                    .OnClick(Bind(&c, &Self::OnClickShowBuyClosetModal)));
        const Node buy = Button("MY_AVATAR_SHOP_BUY_BUTTON")
                             .Name("BuyAvatar")
                             .Into(c.purchaseButton)
                             .OnClick(Bind(&c, &Self::OnClickBuyButton));
        // The status view sits in a growing stack of its own. Hiding the view leaves that stack in
        // place, so the buy button does not move.
        const Node tried =
            Row({.spacing = Space::S, .align = Align::Center}, Stack(Build(StatusView).Into(c.statusView)).Grow(), buy);
        // Category panel and item panel lie on top of each other at one fixed height, so changing
        // between them does not shift the rest of the screen. The controller starts with the item
        // panel inactive.
        const Node lists = Panel(PanelKind::Glass, tried,
                                 Stack(Avatar::DressUpLayout::CategoryPanel(c, Categories),
                                       Avatar::DressUpLayout::ItemPanel(c, Bind(&c, &Self::OnClickBackButton)))
                                     .Height(ListsHeight));
        // No backdrop, because the avatar on the stage behind has to stay visible. The spacer
        // pushes the lists to the bottom and keeps the middle free for it.
        const Node ui = Screen({.backdrop = Backdrop::None},
                               Column({.spacing = Space::S}, balances, closet, Spacer(), lists).Grow());
        // The stage comes before the screen and the dialogs after it, so that each lies over what
        // was added earlier.
        return Node().Fill().With<Avatar::AvatarDataManager>().With<Avatar::AvatarResourceLoadManager>().Add(
            Stage(c), ui, Avatar::DressUpLayout::ListParts(c),
            CommonUI::BuyAvatarModal::BuyAvatarModalController::Make().Into(c.buyAvatarModal),
            ConfirmShopBuyItemModalController::Make().Into(c.buyItemModal),
            Common::UI::TokushohoPopupController::Make().Into(c.tokushohoPopup),
            AvatarListSortModalController::Make().Into(c.sortModal));
    });
}

}
