#include "Engine/UI/Text.h"

#include "Engine/Text/RichText.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Shadow.h"

namespace Engine
{

void Text::SetText(std::string value)
{
    if (value == text)
        return;
    text = std::move(value);
    // Only its triangles change, unless a glyph lies on another page: the renderer finds that out.
    SetShapeDirty();
}

std::string Text::PlainText() const
{
    return style.richText ? RichText::Strip(DisplayedText()) : DisplayedText();
}

void Text::SetStyle(const TextStyle& value)
{
    Restyle(style, value);
}

TextStyle& Text::EditStyle()
{
    SetAllDirty();
    return style;
}

Text::Measured& Text::Measurements() const
{
    std::string displayed = DisplayedText();
    if (displayed != measured.text || style != measured.style)
        measured = {.text = std::move(displayed), .style = style};
    return measured;
}

float Text::PreferredWidth() const
{
    Measured& known = Measurements();
    if (!known.width)
        known.width = TextLayout::PreferredWidth(known.text, style);
    return *known.width;
}

float Text::PreferredHeight() const
{
    Measured& known = Measurements();
    // Before its first layout a text has no width, and would count one line for each character.
    const float width = Owner() && Owner()->Size().x > 0 ? Owner()->Size().x : std::ceil(PreferredWidth()) + 1;
    if (!known.height || known.heightAtWidth != width)
    {
        known.height = TextLayout::PreferredHeight(known.text, style, width);
        known.heightAtWidth = width;
    }
    return *known.height;
}

TextLayout Text::LayOut() const
{
    return TextLayout(DisplayedText(), style, Owner()->LocalRect());
}

std::optional<Extent> Text::Measure(Axis axis) const
{
    if (axis == Axis::Horizontal)
    {
        const float width = std::ceil(PreferredWidth());
        return Extent{.min = style.wrap || style.minSize > 0 ? 0 : width, .preferred = width};
    }
    const float height = PreferredHeight();
    const bool canYield = style.truncate || style.minSize > 0;
    return Extent{.min = canYield ? std::min(height, style.size * TextStyle::LineHeight) : height, .preferred = height};
}

void Text::BuildGeometry(Geometry& geometry)
{
    LayOut().AddTo(geometry, PixelsPerUnit());
    // A glyph page that the atlas lets go shrinks, and the text is then rebuilt from glyphs rasterised again.
    for (const Geometry::Surface& surface : geometry.surfaces)
        DependOnSizeOf(surface.texture);
    Shadow::ApplyAll(*Owner(), geometry);
}

void Text::OnRectChanged()
{
    Layout::NoteRectChange(*Owner());
}

}
