#include "Engine/UI/Image.h"

#include "Engine/Render/Masks.h"
#include "Engine/Render/TextureStorage.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Shadow.h"

#include <numbers>

namespace Engine
{

namespace
{

bool HasBorder(const Sprite& sprite)
{
    return sprite.border != SpriteBorder();
}

Vec2 Relative(Rect frame, Vec2 point)
{
    return (point - frame.Min()) / frame.Size();
}

/// Adds the part of a quad that lies inside `visible`.
void AddCropped(Mesh& mesh, Rect area, Rect uv, Rect visible)
{
    const Rect part = area.Intersection(visible);
    if (part.IsEmpty())
        return;
    const auto uvAt = [&](Vec2 point) { return uv.Min() + uv.Size() * Relative(area, point); };
    mesh.AddQuad(part, Rect::FromCorners(uvAt(part.Min()), uvAt(part.Max())));
}

/// The corners of a sliced sprite's nine cells, where it fills `area`, and of their texture coordinates.
struct Slices
{
    Slices(const Sprite& sprite, Rect area)
    {
        const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
        // Borders that do not fit shrink alike on both axes, so that round corners stay round.
        const Vec2 room = area.Size() / glm::max(low + high, Vec2(0.001f));
        const float scale = std::min({1.0f, room.x, room.y});
        const Vec2 uvPerUnit = sprite.uv.Size() / sprite.Size();
        points = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
        uvs = {sprite.uv.Min(), sprite.uv.Min() + low * uvPerUnit, sprite.uv.Max() - high * uvPerUnit, sprite.uv.Max()};
    }

    static Rect Cell(const std::array<Vec2, 4>& grid, std::size_t x, std::size_t y)
    {
        return Rect::FromCorners({grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y});
    }

    std::array<Vec2, 4> points, uvs;
};

/// The texels, from the bottom row, that a filtered sample anywhere in these coordinates may read: those under them and
/// a texel more on each side. None where a side reaches past the edge of a repeating texture, which then reads the
/// other edge.
std::optional<PixelRect> TexelsRead(const Texture& texture, Rect uv)
{
    const Vec2 low = glm::floor(uv.Min() * texture.Size()) - 1.0f, high = glm::ceil(uv.Max() * texture.Size()) + 1.0f;
    const PixelRect read{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                         static_cast<int>(high.y - low.y)};
    const PixelRect inside = read.Intersection({0, 0, texture.Width(), texture.Height()});
    if (texture.wrap == TextureWrap::Repeat && inside != read)
        return std::nullopt;
    return inside;
}

template <class T>
bool HasEnabled(const SceneObject& object)
{
    return std::ranges::any_of(object.GetComponents<T>(), &Component::IsEnabled);
}

/// The colour of a sliced sprite's centre where every texel that drawing it reads is of that one opaque colour: it is
/// then drawn as a fill, which a software renderer shades several times faster. Only where nothing else takes the
/// image's geometry as a picture: its material, a shadow, which shades the picture's texels in its own colour, or a
/// mask, which takes its first surface alone.
std::optional<Color> PlainCentre(const Image& image, const Sprite& sprite, const Slices& slices)
{
    const SceneObject& owner = *image.Owner();
    if (image.GetMaterial() || !sprite.texture || HasEnabled<Mask>(owner) || HasEnabled<Shadow>(owner))
        return std::nullopt;
    const auto texels = TexelsRead(*sprite.texture, Slices::Cell(slices.uvs, 1, 1));
    return texels ? sprite.texture->Storage().PlainColourOf(*texels) : std::nullopt;
}

void AddSliced(Geometry& geometry, const Sprite& sprite, const Slices& slices, Rect visible,
               std::optional<Color> plainCentre)
{
    Mesh& mesh = geometry.With(sprite.texture);
    for (std::size_t y = 0; y < 3; ++y)
    {
        for (std::size_t x = 0; x < 3; ++x)
        {
            if (x != 1 || y != 1 || !plainCentre)
                AddCropped(mesh, Slices::Cell(slices.points, x, y), Slices::Cell(slices.uvs, x, y), visible);
        }
    }
    if (plainCentre)
    {
        const Rect centre = Slices::Cell(slices.points, 1, 1).Intersection(visible);
        if (!centre.IsEmpty())
            geometry.With(nullptr).AddQuad(centre, Mesh::WholeTexture, *plainCentre);
    }
}

/// A fan about the centre, in eighths so that it has a vertex at each corner.
void AddSector(Mesh& mesh, Rect area, Rect uv, float amount)
{
    const auto vertex = [&](Vec2 relative) {
        return Vertex{Vec3(area.Min() + area.Size() * relative, 0), uv.Min() + uv.Size() * relative};
    };
    const auto rim = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float Step = 1.0f / 8;
    for (float from = 0; from < amount; from += Step)
        mesh.AddTriangle(vertex(Vec2(0.5f)), rim(from), rim(std::min(from + Step, amount)));
}

}

void Image::SetSprite(SpritePtr value)
{
    if (value == sprite)
        return;
    sprite = std::move(value);
    SetAllDirty();
}

void Image::SetOverrideSprite(SpritePtr value)
{
    Change(overrideSprite, std::move(value));
}

void Image::SetFillMethod(FillMethod value)
{
    SetType(Type::Filled);
    Change(fillMethod, value);
}

void Image::SetFillAmount(float value)
{
    Change(fillAmount, std::isnan(value) ? 0 : Clamp01(value));
}

void Image::SetNativeSize()
{
    if (sprite)
        FixSize(sprite->Size());
}

std::optional<Extent> Image::Measure(Axis axis) const
{
    if (!sprite || (type != Type::Simple && HasBorder(*sprite)))
        return std::nullopt;

    const Vec2 native = sprite->Size();
    const Axis other = axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
    const LayoutElement* element = LayoutElement::Of(*Owner());
    const std::optional<float> given = element ? element->FixedSize(other) : std::nullopt;
    const float scale = given && Along(native, other) > 0 ? *given / Along(native, other) : 1;
    const float size = Along(native, axis) * scale;
    return Extent{.min = size, .preferred = size, .isRigid = true};
}

Rect Image::DrawnArea() const
{
    const Rect rect = Owner()->LocalRect();
    const Vec2 native = ShownSprite() ? ShownSprite()->Size() : Vec2(0);
    if (!preserveAspect || native.x <= 0 || native.y <= 0)
        return rect;
    const Vec2 half = native * std::min(rect.width / native.x, rect.height / native.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart(Rect area) const
{
    if (type != Type::Filled)
        return area;
    const Vec2 filled = area.Size() * fillAmount;
    switch (fillMethod)
    {
    case FillMethod::FromLeft: return {area.x, area.y, filled.x, area.height};
    case FillMethod::FromRight: return {area.Max().x - filled.x, area.y, filled.x, area.height};
    case FillMethod::FromBottom: return {area.x, area.y, area.width, filled.y};
    case FillMethod::FromTop: return {area.x, area.Max().y - filled.y, area.width, filled.y};
    case FillMethod::Radial: break;
    }
    return area;
}

void Image::BuildGeometry(Geometry& geometry)
{
    const SpritePtr& shown = ShownSprite();
    if (shown && shown->texture)
        DependOnSizeOf(shown->texture);
    const Rect area = DrawnArea();
    if (area.IsEmpty() || (!shown && blankWithoutSprite))
        return;

    geometry.snapsToPixels = snapsToPixels;
    const Rect uv = shown ? shown->uv : Mesh::WholeTexture;
    if (type == Type::Filled && fillMethod == FillMethod::Radial)
        AddSector(geometry.With(shown ? shown->texture : nullptr), area, uv, fillAmount);
    else if (shown && type != Type::Simple && HasBorder(*shown))
    {
        const Slices slices(*shown, area);
        const std::optional<Color> plainCentre = PlainCentre(*this, *shown, slices);
        // Its colour comes from the texels, which may change whatever the texture's size.
        if (plainCentre)
            DependOnPixelsOf(shown->texture);
        AddSliced(geometry, *shown, slices, FilledPart(area), plainCentre);
    }
    else
        AddCropped(geometry.With(shown ? shown->texture : nullptr), area, uv, FilledPart(area));
    Shadow::ApplyAll(*Owner(), geometry);
}

}
