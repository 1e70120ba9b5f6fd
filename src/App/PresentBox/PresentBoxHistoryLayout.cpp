/*
 * Lays out the history scene: a paged list and an empty notice stacked in one place, for the
 * controller to choose between.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/PresentBox/PresentBoxHistorySceneController.h"
#include "App/PresentBox/PresentPagingController.h"

namespace App::PresentBox
{

using namespace Theme;

Node PresentBoxHistoryLayout(PresentBoxHistorySceneController& c)
{
    const Node empty =
        Column({.justify = Justify::Center}, Icon("icon_present", 120).Alpha(0.5f), Caption("PRESENT_HISTORY_EMPTY"))
            .Hidden()
            .Into(c.emptyObject);
    // One node under two refs: the controller to feed and the object to hide.
    const Node list = Build(PresentPagingLayout).Into(c.listController).Into(c.listObject);
    return Screen(Backdrop::Paper, Panel(Caption("PRESENT_HISTORY_NOTE"), Stack(list, empty).Grow()).Grow());
}

}
