/*
 * Turns a volume's profile into what the renderer needs: how strongly the soft copy is drawn, and
 * the copy's textures and settings. Both are worked out from the profile at each call, and one
 * that is not `Bloom` is read as `DepthOfField`.
 */
#include "Engine/Render/PostProcessVolume.h"

#include "Engine/Render/Revision.h"

namespace Engine
{

namespace
{

/// The soft copy is this wide on any screen, so that the blur looks the same and costs little.
constexpr int SoftCopyWidth = 150;

float BlurAmount(const DepthOfField& field)
{
    return Clamp01((field.focalLength - DepthOfField::SharpFocalLength) /
                   (DepthOfField::BlurriestFocalLength - DepthOfField::SharpFocalLength));
}

}

PostProcessVolume::PostProcessVolume(Profile profile) : profile(profile)
{
    SetSortingOrder(std::numeric_limits<int>::max());
}

void PostProcessVolume::Set(Profile value)
{
    SetLook(*this, profile, value);
}

float PostProcessVolume::Strength() const
{
    if (const Bloom* bloom = Get<Bloom>())
        return bloom->threshold * (1 - bloom->softKnee) >= 1 ? 0 : bloom->intensity;
    // Times 3, the copy reaches full strength at a third of the blur range: a focal length of 150
    // gives 0.498, then 1.49, clamped to 1.
    return Clamp01(BlurAmount(*Get<DepthOfField>()) * 3);
}

SoftCopy PostProcessVolume::SoftCopyFor(PixelSize picture)
{
    // A picture of 1920 x 1080 gives 150 x 84. The textures are kept until this height differs.
    const int height = std::max(1, SoftCopyWidth * picture.height / picture.width);
    if (!softCopy->picture || softCopy->picture->Height() != height)
        softCopy = {.picture = Texture::Create(SoftCopyWidth, height),
                    .scratch = Texture::Create(SoftCopyWidth, height)};

    SoftCopy result = *softCopy;
    if (const Bloom* bloom = Get<Bloom>())
    {
        result.threshold = bloom->threshold;
        result.knee = bloom->threshold * bloom->softKnee;
        result.radius = 1.6f;
    }
    else
        result.radius = BlurAmount(*Get<DepthOfField>());
    return result;
}

}
