#include "App/CommonScene/CommonScene.h"

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/UI/Frames.h"
#include "App/CommonScene/CommonUIManager.h"
#include "App/CommonScene/ConnectingDisplayController.h"
#include "App/CommonScene/LoadingDisplayController.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Scenes.h"

namespace App::CommonScene
{

namespace
{

/// The manager sits on the root, so everything that it drives is created before it.
Node CommonSceneLayout(CommonUIManager& c)
{
    c.freePointThumbnail = Sprite::Find("story_icon_ticket_point")->texture;
    return Node().Add(Build(Common::Chrome::HeaderLayout).Into(c.header),
                      Build(Common::Chrome::FooterLayout).Into(c.footer),
                      Build(LoadingDisplayLayout).Into(c.loadingDisplay),
                      Build(ConnectingDisplayLayout).Into(c.connectingDisplay), Common::UI::ResidentFrames());
}

}

void Register()
{
    Service<Scenes>().Register(SceneConst::Name::CommonScene, [] { return Build(CommonSceneLayout); });
}

}
