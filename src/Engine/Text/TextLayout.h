#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Text/TextStyle.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{

struct Geometry;
struct ShapedText;

/// A text placed in an area. Shaping is cached, so it is cheap to make one whenever it is needed.
class TextLayout
{
public:
    /// A code point of the text. Tags have none; line breaks and combining marks have no width.
    struct Character
    {
        char32_t codePoint = 0;
        /// Its first byte in the text as given, tags included.
        std::size_t offset = 0;
        /// Its left edge and the top of its line.
        Vec2 cursor{0};
        float width = 0;
        std::size_t line = 0;
    };

    struct Line
    {
        /// The range in `Characters()`.
        std::size_t begin = 0, end = 0;
        Rect box;
        float baseline = 0;
    };

    /// The width of the longest line when nothing wraps.
    static float PreferredWidth(std::string_view text, const TextStyle& style);
    /// The height of all lines at this width. An empty text has one line.
    static float PreferredHeight(std::string_view text, const TextStyle& style, float width);

    TextLayout(std::string_view text, const TextStyle& style, Rect area);

    const std::vector<Character>& Characters() const { return characters; }
    /// Never empty.
    const std::vector<Line>& Lines() const { return lines; }
    /// The rectangle round all lines.
    Rect Bounds() const;
    /// Whether the whole text lies inside the area.
    bool Fits() const { return fits; }
    /// Below 1 when the text was shrunk to fit.
    float Scale() const { return scale; }

    /// One rectangle for each line that the bytes from `begin` up to `end` lie on: a link or a selection.
    std::vector<Rect> BoxesOf(std::size_t begin, std::size_t end) const;
    /// The place of a caret before this byte: no width, and the height of its line.
    Rect CaretAt(std::size_t offset) const;
    /// The byte before which a tap at this point puts the caret.
    std::size_t OffsetAt(Vec2 point) const;

    /// Appends one quad for each glyph that draws something, rasterised for this many screen pixels a unit.
    /// Glyphs outside colour tags are white, so that they take the colour of the drawable.
    void AddTo(Geometry& geometry, float pixelsPerUnit) const;

private:
    void Place(const TextStyle& style, Rect area);

    std::shared_ptr<const ShapedText> shaped;
    /// Below 1 when the text was shrunk to fit.
    float scale = 1;
    bool fits = true;
    std::vector<Character> characters;
    std::vector<Line> lines;
};

}
