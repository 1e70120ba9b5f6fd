#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Render/Material.h"

#include <array>

namespace Engine
{
class RawImage;
}

namespace Vestra::CommonUI
{

/// Blurs a texture once, at half size, and shows the result in a raw image.
class GaussianBlur : public Component
{
public:
    /// One side of the kernel, the centre first.
    static std::array<float, 10> WeightsFor(float strength);

    void SetTexture(TexturePtr source);
    void Blur();

    /// Unless set, the one on its own object.
    Ref<RawImage> renderer;
    /// The sampling step, in texels of the half-size texture.
    float offset = 1;
    float blur = 100;
    /// Blurs the raw image's texture when the component is created.
    bool isAutomatically = true;
    std::string shader{Shader::GaussianBlur};

protected:
    void OnCreated() override { Initialize(); }
    void OnDestroyed() override { work = Work(); }

private:
    struct Work
    {
        MaterialPtr material;
        TexturePtr texture, rt1, rt2;
    };

    void Initialize();

    Transient<Work> work;
};

}
