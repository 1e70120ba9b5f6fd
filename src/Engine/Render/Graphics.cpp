/*
 * Blits are queued with the renderer, while the functions that return pixels force the drawing
 * first and then read from the device.
 */
#include "Engine/Render/Graphics.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Renderer.h"

namespace Engine::Graphics
{

void Blit(const TexturePtr& source, const TexturePtr& target, const MaterialPtr& material)
{
    Service<Renderer>().Defer(DrawList::ForBlit(source, {target->Width(), target->Height()}, material), target);
}

Bitmap ReadPixels(const TexturePtr& texture)
{
    // Through a copy, as not every format can be read directly.
    const TexturePtr copy = Texture::Create(texture->Width(), texture->Height());
    Blit(texture, copy);
    // The blit above is only deferred, so without this the copy would be read before it is filled.
    Service<Renderer>().DrawDeferred();
    return Device::Current().Read(*copy);
}

Bitmap CaptureScreen()
{
    Renderer& renderer = Service<Renderer>();
    renderer.DrawFrame();
    return Device::Current().Read(*renderer.Picture());
}

Bitmap RenderRgb(Camera& camera)
{
    if (!camera.TargetTexture())
        return {};
    camera.Render();
    Bitmap picture = ReadPixels(camera.TargetTexture());
    // Four bytes a pixel; the bound also lets an empty picture pass through untouched.
    for (std::size_t index = 0; index + 3 < picture.pixels.size(); index += 4)
    {
        std::uint8_t* pixel = &picture.pixels[index];
        // Multiplies by alpha, rounding to the nearest: 200 at alpha 128 gives (25600 + 127) / 255
        // = 100. Alpha must be overwritten only afterwards.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        pixel[3] = 255;
    }
    return picture;
}

}
