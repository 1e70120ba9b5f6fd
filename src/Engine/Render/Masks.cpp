/*
 * Invalidates every drawable on the mask's object when the mask is enabled or disabled; without an
 * owner, nothing happens.
 */
#include "Engine/Render/Masks.h"

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Revision.h"

namespace Engine
{

void Mask::SetShowsMaskGraphic(bool value)
{
    SetLook(*this, showsMaskGraphic, value);
}

void Mask::RebuildShape() const
{
    if (!Owner())
        return;
    for (const Ref<Drawable>& drawable : Owner()->GetComponents<Drawable>())
        drawable->Invalidate();
}

}
