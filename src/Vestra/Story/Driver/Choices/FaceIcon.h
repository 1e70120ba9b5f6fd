#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine
{
class Image;
}

namespace Vestra::Story::Driver
{

class FaceIcon : public Component
{
public:
    Ref<Image> FaceImage() const;
    /// Hides the icon when the atlas has no such sprite.
    void SetImage(const std::string& spriteName);

    std::string faceTextureAtlasName;
    /// Unless set, the one on its own object.
    Ref<Image> image;
};

}
