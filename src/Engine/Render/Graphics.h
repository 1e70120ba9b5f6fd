#pragma once

#include "Engine/Render/Material.h"

namespace Engine
{
class Camera;
}

/// Drawing outside the frame.
namespace Engine::Graphics
{

/// Replaces the target's pixels by the source, stretched over it, through the material with its present values.
/// The work waits until something is next drawn or read, so it needs no graphics device.
void Blit(const TexturePtr& source, const TexturePtr& target, const MaterialPtr& material = nullptr);

/// The texture's pixels, through the graphics device.
Bitmap ReadPixels(const TexturePtr& texture);

/// Draws the scenes as they stand and gives the screen's pixels.
Bitmap CaptureScreen();

/// Draws what the camera sees into its target texture now, and gives the pixels as colour alone: each as it would
/// show over black, and opaque, so that it encodes without alpha. Empty without a target.
Bitmap RenderRgb(Camera& camera);

}
