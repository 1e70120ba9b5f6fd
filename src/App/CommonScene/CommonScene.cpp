/*
 * Registers a builder for the common scene and wires its parts together. When the scene is built,
 * the layout fills the manager's references to the header, footer and both displays, then connects
 * the header's menu button, the menu's news entry and the footer's event button to the dialogs
 * they open.
 */
#include "App/CommonScene/CommonScene.h"

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/UI/Frames.h"
#include "App/CommonScene/CommonUIManager.h"
#include "App/CommonScene/ConnectingDisplayController.h"
#include "App/CommonScene/LoadingDisplayController.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/EventTop/EventTopPopupController.h"
#include "App/CommonUI/News/NewsPopupController.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Scenes.h"

namespace App::CommonScene
{

namespace
{

/// The manager sits on the root, so everything that it drives is created before it.
Node CommonSceneLayout(CommonUIManager& c)
{
    // Found once here and kept for the notice that a free story point is back. The sprite must
    // already be available, as the result is used without a check.
    c.freePointThumbnail = Sprite::Find("story_icon_ticket_point")->texture;
    const Node header = Build(Common::Chrome::HeaderLayout).Into(c.header);
    const Node footer = Build(Common::Chrome::FooterLayout).Into(c.footer);
    const Node menu = Build(MenuLayout);
    // Each target has to be built before its signal is wired, because Bind takes the finished
    // controller.
    c.header->menuRequested.Wire(Bind(menu.Get<MenuModalController>(), &MenuModalController::Show));

    const Node news = NewsPopupController::Make();
    const Node eventTop = EventTopPopupController::Make();
    menu.Get<MenuModalController>()->newsRequested.Wire(
        Bind(news.Get<NewsPopupController>(), &NewsPopupController::Show, nullptr, nullptr));
    c.footer->eventTopRequested.Wire(
        Bind(eventTop.Get<EventTopPopupController>(), &EventTopPopupController::Show, nullptr, nullptr));

    return Node().Add(header, footer, menu, news, eventTop, Build(LoadingDisplayLayout).Into(c.loadingDisplay),
                      Build(ConnectingDisplayLayout).Into(c.connectingDisplay), Common::UI::ResidentFrames());
}

}

void Register()
{
    // Only the builder is stored here. The nodes come into being when it is called.
    Service<Scenes>().Register(SceneConst::Name::CommonScene, [] { return Build(CommonSceneLayout); });
}

}
