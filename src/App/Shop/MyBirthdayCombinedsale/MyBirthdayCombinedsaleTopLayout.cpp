/*
 * Builds the node tree of the birthday sale's entrance: the period on top, a scrolling banner list
 * that takes the spare height, and a note button at the bottom right. Into binds each widget to a
 * Ref of the controller, which fills in the contents later.
 */
#include "App/Common/UI/UI.h"
#include "App/Shop/MyBirthdayCombinedsale/MyBirthdayCombinedsaleTopSceneController.h"

namespace App::Shop::MyBirthdayCombinedsale
{

using namespace Theme;

namespace
{

using Self = MyBirthdayCombinedsaleTopSceneController;

constexpr Vec2 BannerSize{640, 200};

Node CellLayout(BannerCellItem& c)
{
    return Tappable(RawPicture().Size(BannerSize).Into(c.BannerImage)).Name("Banner").Into(c.Button);
}

}

Node MyBirthdayCombinedsaleTopSceneController::Make()
{
    return Build<Self>([](Self& c) {
        // Its arrangement follows the number of banners.
        const Node list = Column({.spacing = Space::M, .align = Align::Center}).MinHeight(0).Into(c.cellParent);
        // The template sits in the same list as its copies, so the controller switches it off
        // before it adds the real banners.
        list.Add(Build(CellLayout).Into(c.cellTemplate));
        const Node schedule = Panel(Column({.spacing = Space::XS, .padding = Space::S, .align = Align::Center},
                                           Heading("MYBIRTHDAY_COMBINED_SALE_TOP_HEADLINE"),
                                           Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.scheduleText)));
        return Screen(
            Backdrop::Festival,
            Column({.spacing = Space::M}, schedule, ScrollArea(list).Grow().Into(c.viewport),
                   Row(Node().Grow(),
                       SmallButton("MYBIRTHDAY_COMBINED_SALE_TOP_NOTE_BUTTON").Name("Note").Into(c.noteButton))));
    });
}

}
