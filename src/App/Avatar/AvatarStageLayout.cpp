#include "App/Avatar/AvatarSceneBaseController.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/UI.h"
#include "Engine/Render/RenderLayers.h"

namespace App::Avatar
{

namespace
{

namespace AvatarConst = Common::Avatar::AvatarConst;

/// The background lies behind every depth that a room item or a pushed-back copy can have.
constexpr float BackgroundZ = 3 * AvatarConst::MaxZ;

Node Background(Ref<AvatarViewController>& slot, float z)
{
    const Node view = AvatarViewController::MakeBackground();
    view->SetLocalPosition({-AvatarConst::DrawPanelWidth / 2, 0, z});
    slot = view.Get<AvatarViewController>();
    return view;
}

Node CapturePanel(AvatarSceneBaseController& c)
{
    const Node panel = Node()
                           .Name("CapturePanel")
                           .Size(Vec2(c.avatarCaptureController->Width, c.avatarCaptureController->Height))
                           .Anchor(Corner::TopLeft, {-2000, 0});
    const Node camera = Node().Name("CaptureCamera").With(c.captureCamera);
    c.captureCamera->SetCullingMask(RenderLayers::MaskOf(RenderLayers::Named(AvatarConst::CaptureLayerName)));
    c.captureCamera->SetClearColor(Color::White());
    // It draws only when asked, into its target.
    c.captureCamera->SetEnabled(false);
    const SceneObjectPtr origin = SceneObject::Make("Origin");
    const Node background = Background(c.captureBg, BackgroundZ);
    background->SetLocalPosition({-AvatarConst::DrawPanelWidth / 2, -AvatarConst::DrawPanelHeight / 2, BackgroundZ});
    background->SetLayer(RenderLayers::Named(AvatarConst::CaptureLayerName), true);
    origin->AddChild(background);
    c.capturePanelObject = origin;
    return panel.Add(Stack(camera, Node(origin)));
}

}

Node AvatarSceneBaseController::Stage(AvatarSceneBaseController& c)
{
    // The room's units are the screen's; its origin is the middle of the bottom edge.
    const SceneObjectPtr items = SceneObject::Make("Items");
    c.itemsParent = items;
    items->AddChild(Background(c.bgAvatar, BackgroundZ));
    // A canvas of its own, to lie behind the screen's interface whatever depth its views have.
    const Node stage = Theme::Layer(SortOrder::Screen).Add(Stack(Node(items).Anchor(Corner::Bottom, {0, 0}).Size(0)));
    if (c.avatarCaptureController)
        stage.Add(CapturePanel(c));
    return stage
        .Template(c.myAvatarTemplate, AvatarViewController::MakeAvatar(AvatarViewController::MyAvatarSlots(),
                                                                       AvatarViewController::AvatarCanvasSize))
        .Template(c.partnerAvatarTemplate, AvatarViewController::MakeAvatar(AvatarViewController::PartnerAvatarSlots(),
                                                                            AvatarViewController::AvatarCanvasSize))
        .Template(c.roomAvatarItemTemplate, AvatarViewController::MakeRoomItem());
}

}
