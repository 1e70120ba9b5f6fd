/*
 * Declares a list cell whose parts the layout binds and `Setup` fills with the data of one
 * character.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace App::Commu
{

class CommuListCellItem : public Component
{
public:
    void Setup(TexturePtr texture2D, int level, bool isLevelUp, Action clickAction);

    Ref<CommonButton> button;
    Ref<RawImage> buttonImage;
    Ref<CommonText> levelText;
    Ref<SceneObject> levelUpObject;
};

}
