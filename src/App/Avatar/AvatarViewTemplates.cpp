/*
 * Builds the node trees of three views: an avatar made of stacked slots, a room item, and a
 * background. Each layout function creates plain scene objects, adds the components, and stores
 * references to them in the controller it is given, so later code works through those fields and
 * not by searching the tree. The avatar and the room item each put one collider on their root and
 * share it between the transform control and the mode change control. The background has no
 * collider and sets neither control.
 */
#include "App/Avatar/AvatarViewController.h"
#include "App/Avatar/RoomPlacementControls.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/UI.h"

namespace App::Avatar
{

namespace
{

SceneObjectPtr Part(const std::string& name, const SceneObjectPtr& parent)
{
    SceneObjectPtr object = SceneObject::Make(name);
    parent->AddChild(object);
    return object;
}

Ref<SpriteRenderer> Renderer(const SceneObjectPtr& object)
{
    // In the canvas of its stage, by depth.
    return object->AddComponent<SpriteRenderer>();
}

Node AvatarLayout(AvatarViewController& c, const std::vector<std::string>& slotNames, Vec2 canvasSize)
{
    const SceneObjectPtr root = SceneObject::Make("AvatarView");
    // Parts are placed from the canvas's upper left corner; the view stands on its middle.
    const SceneObjectPtr canvas = Part("Canvas", root);
    // With y pointing up, a 300 by 600 canvas lands at (-150, 300), which leaves the root at the
    // middle of the picture. Rotating or moving the root therefore acts about the avatar's centre.
    canvas->SetLocalPosition({-canvasSize.x / 2, canvasSize.y / 2, 0});
    const int count = static_cast<int>(slotNames.size());
    for (int index = 0; index < count; ++index)
    {
        const SceneObjectPtr slot = Part(slotNames[index], canvas);
        // Back to front, all within one depth step of the room.
        slot->SetLocalPosition({0, 0, static_cast<float>(count - index)});
        // A larger z is farther back. With 12 slots the first gets 12 and the last gets 1, so no
        // slot reaches the root's own depth, and adding a slot pushes the earlier ones back by
        // one.
        const auto renderer = Renderer(slot);
        const auto status = slot->AddComponent<AvatarStatus>();
        status->spritePath = slotNames[index];
        status->avatarImage = renderer;
        status->trans = slot;
        // Both eye slots exist at once, so the closed pair starts with its renderer off and the
        // open pair shows. The test looks at the end of the name so that it works for the "m_" and
        // "p_" lists alike; a closed-eye slot needs this ending to start hidden.
        if (slotNames[index].ends_with("_eyes_close"))
            renderer->SetEnabled(false);
    }
    // In the room a body is tapped and dragged as an item is.
    const auto collider = root->AddComponent<BoxCollider2D>();
    // The collider sits on the root, not on the shifted canvas object, so that it covers the drawn
    // area around the centre.
    collider->SetSize(canvasSize);
    c.transController = root->AddComponent<TransformController>();
    c.transController->actionCollider = collider;
    c.modeChangeController = root->AddComponent<ModeChangeController>();
    c.modeChangeController->actionCollider = collider;
    c.rootObject = root;
    return Node(root);
}

Node RoomItemLayout(AvatarViewController& c)
{
    const SceneObjectPtr root = SceneObject::Make("RoomItemView");
    // No size is given to the collider here, because the picture that decides it is not known when
    // the view is built.
    const auto collider = root->AddComponent<BoxCollider2D>();
    c.transController = root->AddComponent<TransformController>();
    c.transController->actionCollider = collider;
    c.modeChangeController = root->AddComponent<ModeChangeController>();
    c.modeChangeController->actionCollider = collider;

    const SceneObjectPtr rect = Part("Rect", root);
    const SceneObjectPtr pivot = Part("Pivot", rect);
    // The still picture and the animation layer both hang from the pivot, so a change to the pivot
    // or to the rect above it carries both. The arrow hangs from the root and does not follow
    // them.
    c.roomRectTransform = rect;
    c.roomPivot = pivot;
    c.roomItemImage = Renderer(Part("Image", pivot));
    c.animationRoomAvatarLayer = Part("Animation", pivot);
    const SceneObjectPtr arrow = Part("EditArrow", root);
    // Negative z brings the arrow in front of the item, which stays at 0.
    arrow->SetLocalPosition({0, 0, -1});
    c.editArrow = Renderer(arrow);
    c.editArrow->SetSprite(Sprite::Find("avatar_edit_arrow"));
    arrow->SetActive(false);
    c.rootObject = root;
    return Node(root);
}

Node BackgroundLayout(AvatarViewController& c)
{
    const SceneObjectPtr root = SceneObject::Make("BackgroundView");
    c.roomItemImage = Renderer(Part("Image", root));
    c.rootObject = root;
    return Node(root);
}

}

const std::vector<std::string>& AvatarViewController::MyAvatarSlots()
{
    // The order is the drawing order, because a slot's index decides its depth: a new name belongs
    // between the layers it should cover and those that should cover it. The list is built on the
    // first call and the returned reference stays valid afterwards.
    static const std::vector<std::string> slots{"m_hair_back",  "m_body",     "m_shoes",     "m_bottom",
                                                "m_top",        "m_outer",    "m_eyes_open", "m_eyes_close",
                                                "m_hair_front", "m_hair_acc", "m_hat",       "m_accessory"};
    return slots;
}

const std::vector<std::string>& AvatarViewController::PartnerAvatarSlots()
{
    // The partner has no counterpart of the "hair_acc" slot, so the two lists differ in length and
    // an index into one does not fit the other.
    static const std::vector<std::string> slots{"p_hair_back",  "p_body",  "p_shoes",     "p_bottom",
                                                "p_top",        "p_outer", "p_eyes_open", "p_eyes_close",
                                                "p_hair_front", "p_hat",   "p_accessory"};
    return slots;
}

Node AvatarViewController::MakeAvatar(const std::vector<std::string>& slotNames, Vec2 canvasSize)
{
    return Build<AvatarViewController>(AvatarLayout, slotNames, canvasSize);
}

Node AvatarViewController::MakeRoomItem()
{
    return Build(RoomItemLayout);
}

Node AvatarViewController::MakeBackground()
{
    return Build(BackgroundLayout);
}

}
