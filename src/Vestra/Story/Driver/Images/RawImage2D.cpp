/*
 * Lays out, turns and scrolls a picture through its material. Init must come first: it fills
 * attribute, whose value() throws while it is empty.
 */
#include "Vestra/Story/Driver/Images/RawImage2D.h"

#include "Engine/Core/Clock.h"

namespace Vestra::Story::Driver
{

void RawImage2D::Init()
{
    imageRenderer = Owner()->GetComponent<RawImageRenderer>();
    const Vec2 size = imageRenderer->Size();
    SetRect({0, -size.y / 2, size.x, size.y});
    attribute.emplace(imageRenderer->GetMaterial());
    SetTextureOffset({0, 0});
}

void RawImage2D::Clear()
{
    Hide();
    imageRenderer->Dispose();
    Destroy(Owner());
}

void RawImage2D::SetRotation(Vec3 degrees)
{
    const MaterialPtr material = imageRenderer->GetMaterial();
    if (!material)
        return;
    // Only z turns the picture. At 0 the flag takes the slant out of the shader, so the old angle
    // can stay.
    material->SetInt("_SlantFlag", degrees.z == 0 ? 0 : 1);
    if (degrees.z != 0)
        material->SetFloat("_SlantRadian", glm::radians(-degrees.z));
}

void RawImage2D::SetUvScrollVelocity(Vec2 velocity)
{
    uvScrollVelocity = velocity;
    isScrolling = glm::length(velocity) >= 0.00001f;
}

void RawImage2D::SetTextureOffset(Vec2 offset)
{
    uvOffset = offset;
    attribute.value().SetTextureOffset(offset);
}

void RawImage2D::OnFrame()
{
    // The fract wraps the offset round: 0.95 plus 0.1 becomes 0.05, and -0.1 becomes 0.9.
    if (isScrolling)
        SetTextureOffset(glm::clamp(glm::fract(uvOffset + uvScrollVelocity * Time::Delta()), 0.0f, 1.0f));
}

}
