#include "Vestra/Story/Driver/Layers/MasterLayer.h"

#include "Engine/Render/MeshRenderer.h"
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
        child->SetLocalPosition(position);
}

void MasterLayer::SetScaleChildrens(Vec3 scale)
{
    for (const Ref<SceneObject>& child : Owner()->Children())
        child->SetLocalScale(scale);
}

void MasterLayer::OnStart()
{
    const Ref<MeshRenderer> renderer = Owner()->GetOrAddComponent<MeshRenderer>();
    renderer->SetMesh(Mesh::Quad(GetRect()));
    renderer->SetMaterial(MaterialFactory::Create(MaterialType::ScreenFader));
    property.Reset();
}

}
