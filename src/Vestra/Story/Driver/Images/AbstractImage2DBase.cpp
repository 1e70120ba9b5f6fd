/*
 * Remembers the requested scale apart from the one applied, and strips colour conversion from
 * properties while it is disabled.
 */
#include "Vestra/Story/Driver/Images/AbstractImage2DBase.h"

namespace Vestra::Story::Driver
{

void AbstractImage2DBase::SetScale(Vec3 scale)
{
    currentScale = scale;
    Owner()->SetLocalScale(scale * originalScale);
}

void AbstractImage2DBase::SetColorProperty(const ColorProperty& property)
{
    SetColorPropertyInner(enableColorConversion ? property : property.WithoutConversion());
}

}
