#include "App/BasicWebview/BasicWebviewController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Render/Canvas.h"

namespace App::BasicWebview
{

Node BasicWebviewLayout(BasicWebviewController& c)
{
    // The screen that opened the page is still there, with its overlays.
    return Theme::Layer(SortOrder::HeaderFooter - 1)
        .Into(c.canvas)
        .Add(Theme::BackdropPicture(Backdrop::Paper).Blocking(),
             Theme::ScreenArea({.footer = false, .padding = 0}).Add(Node().Into(c.pageArea)));
}

}
