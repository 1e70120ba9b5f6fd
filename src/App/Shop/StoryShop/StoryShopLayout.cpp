/*
 * Builds the node tree of the story shop and fills the controller's references to the parts that
 * it changes later. The category tabs and the filter button get their clicks here, while the pager
 * and the banners get theirs from the controller at run time. From top to bottom the screen holds
 * the tabs, the filter, the banner list with its empty notice, and the pager.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/Shop/StoryShop/StoryShopSceneController.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Shop::StoryShop
{

using namespace Theme;

namespace
{

using Self = StoryShopSceneController;

// Paired by index with `Self::Categories`: index 1 is the voice label here and the voice category
// there. Reorder both together.
constexpr std::array<std::string_view, 6> TabKeys{"STORY_SHOP_TAB_BIRTHDAY",      "STORY_SHOP_TAB_VOICE",
                                                  "STORY_SHOP_TAB_EPISODE",       "STORY_SHOP_TAB_SCENARIO_EVENT",
                                                  "STORY_SHOP_TAB_COLLECT_EVENT", "STORY_SHOP_TAB_OTHER"};
constexpr Vec2 BannerSize{690, 230};

Node CellLayout(StoryShopCellItem& c)
{
    return Tappable(RawPicture().Size(BannerSize).Into(c.image)).Name("Banner").Into(c.button);
}

Node Tabs(Self& c)
{
    Node tabs = Grid({.columns = 3, .spacing = Space::XS});
    for (std::size_t index = 0; index < TabKeys.size(); ++index)
    {
        // The handler captures its own copy, since this string ends with the loop pass.
        const std::string category(Self::Categories[index]);
        tabs.Add(Tab(TabKeys[index])
                     .Name(category)
                     .OnClick(Action([&c, category] { c.SetCategoryButton(category); }))
                     .Into(c.tabButtons[index]));
    }
    return tabs;
}

Node FilterButton(Self& c)
{
    // The two pictures lie on top of each other. `SetFilter` shows or hides just the upper one, so
    // the empty box can stay in place below.
    const Node check =
        Stack(Picture(Self::CheckOff).Size(36), Picture(Self::CheckOn).Size(36).Into(c.filterCheckOn)).Size(36);
    return Tappable(Row({.spacing = Space::S, .padding = Space::S, .align = Align::Center}, check,
                        Label("STORY_SHOP_FILTER")))
        .Name("Filter")
        .OnClick(Bind(&c, &Self::OnClickFilter))
        .Into(c.filterButton);
}

// The growing empty nodes on both sides keep the arrows and the page text in the middle.
Node Pager(Self& c)
{
    return Row({.spacing = Space::L, .align = Align::Center}, Node().Grow(),
               ArrowButton(Edge::Left).Name("Previous").Into(c.prevButton), Value().Into(c.pageText),
               ArrowButton(Edge::Right).Name("Next").Into(c.nextButton), Node().Grow());
}

}

Node StoryShopSceneController::Make()
{
    return Build<Self>([](Self& c) {
        const Node list = Column({.spacing = Space::M, .align = Align::Center}).Into(c.cellParent);
        // The template sits in the list itself, so `Initialize` has to hide it before the list is
        // filled with copies.
        list.Add(Build(CellLayout).Into(c.cellTemplate));
        const Node scroll = ScrollArea(list).Grow();
        c.scrollView = scroll.Get<ScrollRect>();
        const Node caution = Paragraph("STORY_SHOP_EMPTY", {.color = Palette::Muted, .align = TextAnchor::MiddleCenter})
                                 .Into(c.cautionObject);
        return Screen(Backdrop::Boutique, Column({.spacing = Space::M, .padding = Space::M}, Tabs(c),
                                                 Row({.align = Align::Center}, Node().Grow(), FilterButton(c)),
                                                 Stack(scroll, caution).Grow(), Pager(c)))
            .Add(CharaPickerModalController::Make().Into(c.charaPicker));
    });
}

}
