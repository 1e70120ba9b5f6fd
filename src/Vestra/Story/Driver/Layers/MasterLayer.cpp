/*
 * Gives the master its quad and fader material, and moves or scales the objects directly below it
 * one by one. The quad takes its size from the `ScalingLayer` on the parent object, which must
 * have its rectangle by then.
 */
#include "Vestra/Story/Driver/Layers/MasterLayer.h"

#include "Engine/Render/MeshRenderer.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "Vestra/Story/Driver/Images/MaterialFactory.h"
#include "Vestra/Story/Driver/Layers/ScalingLayer.h"

namespace Vestra::Story::Driver
{

Rect MasterLayer::GetRect() const
{
    return Owner()->Parent()->GetComponent<ScalingLayer>()->GetRect();
}

void MasterLayer::SetPositionChildrens(Vec3 position)
{
    for (const Ref<SceneObject>& child : Owner()->Children())
    {
        // Without where its anchor and distance put it, a character would leap as a zoom begins.
        const auto character = child->GetComponent<CharacterImage2D>();
        // What the anchor adds to the position. With a local x of 30, an anchored x of 10 and a
        // distance offset of 5, the offset is 30 - 10 + 5 = 25. At scale 2 and a target x of 100,
        // the character lands at 150.
        const Vec2 anchor = Vec2(child->LocalPosition()) - child->AnchoredPosition();
        const Vec3 offset(character ? anchor + character->DistanceOffset() : Vec2(0), 0);
        // Uses the scale the child has now, so a new scale must be set before the position that
        // goes with it.
        child->SetLocalPosition(position + offset * child->LocalScale());
    }
}

void MasterLayer::SetScaleChildrens(Vec3 scale)
{
    for (const Ref<SceneObject>& child : Owner()->Children())
        child->SetLocalScale(scale);
}

void MasterLayer::OnStart()
{
    // Adds the renderer that `SetupMaterial` then expects to find.
    CreateMesh();
    SetupMaterial();
}

void MasterLayer::CreateMesh()
{
    Owner()->GetOrAddComponent<MeshRenderer>()->SetMesh(Mesh::Quad(GetRect()));
}

void MasterLayer::SetupMaterial()
{
    Owner()->GetComponent<MeshRenderer>()->SetMaterial(MaterialFactory::Create(MaterialType::ScreenFader));
    property.Reset();
}

}
