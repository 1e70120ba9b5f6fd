#include "Engine/Render/Masks.h"

#include "Engine/Render/Revision.h"

namespace Engine
{

void Mask::SetShowsMaskGraphic(bool value)
{
    SetLook(*this, showsMaskGraphic, value);
}

}
