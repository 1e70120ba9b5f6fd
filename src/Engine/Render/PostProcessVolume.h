#pragma once

#include "Engine/Render/Drawable.h"

namespace Engine
{

/// Makes bright parts glow.
struct Bloom
{
    float intensity = 1;
    /// The brightness, from 0 to 1, above which things glow.
    float threshold = 1;
    /// How far below the threshold the glow sets in, as a share of it.
    float softKnee = 0.5f;

    bool operator==(const Bloom&) const = default;
};

/// Puts the picture out of focus.
struct DepthOfField
{
    static constexpr float SharpFocalLength = 1, BlurriestFocalLength = 300;

    float focalLength = SharpFocalLength;

    bool operator==(const DepthOfField&) const = default;
};

/// A small, softened copy of the picture so far, which an effect draws back over it.
struct SoftCopy
{
    float threshold = 0, knee = 0;
    /// In its own pixels.
    float radius = 1;
    TexturePtr picture, scratch;
};

/// An effect over all that is drawn up to and including the depth of the camera that sees it.
class PostProcessVolume final : public WorldDrawable
{
public:
    using Profile = std::variant<Bloom, DepthOfField>;

    explicit PostProcessVolume(Profile profile);

    /// Null when the profile is of the other kind.
    template <class Setting>
    const Setting* Get() const
    {
        return std::get_if<Setting>(&profile);
    }
    void Set(Profile value);

    /// For the renderer: how strongly the soft copy is drawn, how, and what it is.
    float Strength() const;
    BlendMode Blend() const { return Get<Bloom>() ? BlendMode::Screen : BlendMode::Alpha; }
    SoftCopy SoftCopyFor(PixelSize picture);

protected:
    void BuildGeometry(Geometry&) override {}

private:
    Profile profile;
    Transient<SoftCopy> softCopy;
};

}
