/*
 * Breaks shaped text into rows, places their code points in an area, and answers questions about
 * the result. The constructor looks for a type size by breaking one shaping against ever larger
 * rooms; `Place` then fills `lines` and `characters`, which the queries and `AddTo` only read.
 * Rows are measured at the full type size, and `scale` comes in when they are placed. `characters`
 * matches the start of the shaped letters index for index, so one index serves both.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Core/Container.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/ShapedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ranges>
#include <span>

namespace Engine
{
namespace
{

using Break = ShapedText::Break;

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// A text given exactly its preferred size must fit, whatever was rounded on the way.
constexpr float Tolerance = 0.05f;
constexpr float ItalicSlant = 0.2f;

/// A line before it has a place.
struct Row
{
    std::size_t begin = 0, end = 0;
    float width = 0;
    /// The largest type size on it.
    float size = 0;
};

bool Hangs(const ShapedText::Letter& letter)
{
    return letter.codePoint == U' ' || letter.advance == 0;
}

/// Where the line that starts at `begin` ends: at the last place before its edge where it may break best.
std::size_t RowEnd(const ShapedText& text, std::size_t begin, float width)
{
    // The last place of each kind, from `Break::LastResort` up to `Break::Allowed`.
    std::array<std::size_t, 4> last;
    // `begin` stands for no place found: a row that ended there would be empty, and `BreakRows`
    // would not advance.
    last.fill(begin);
    float pen = 0;
    for (std::size_t i = begin; i < text.letters.size(); ++i)
    {
        const auto& letter = text.letters[i];
        // The break after a line feed belongs to the letter that follows it, so the row that
        // starts with that letter must pass over it.
        if (i > begin && letter.breakBefore == Break::Forced)
            return i;
        if (letter.breakBefore != Break::Never)
        {
            last[0] = i;
            // Only the first letter of a row can still be `Forced` here; unclamped, it would index
            // past the four entries.
            const Break kind = std::min(letter.breakBefore, Break::Allowed);
            last[static_cast<std::size_t>(kind) - static_cast<std::size_t>(Break::LastResort)] = i;
        }
        pen += letter.advance;
        // The letter that overflows may itself start the next row: with advances of 30 and a width
        // of 100, `ab cd` reaches 120 at `c` and breaks before it. The strongest kind wins, even
        // if a weaker one lies further right. With no place to break, the row runs on over the
        // width.
        if (pen > width + Tolerance && !Hangs(letter) && last[0] > begin)
            return *std::ranges::find_if(last | std::views::reverse, [&](std::size_t at) { return at > begin; });
    }
    return text.letters.size();
}

Row MeasureRow(const ShapedText& text, std::size_t begin, std::size_t end, float width)
{
    Row row{begin, end};
    for (std::size_t i = begin; i < end; ++i)
    {
        row.width += text.letters[i].advance;
        row.size = std::max(row.size, text.letters[i].look.size);
    }
    // Spaces at a wrap, or beyond the edge, take no room.
    const bool wraps = end < text.letters.size() && text.letters[end].breakBefore != Break::Forced;
    // A row that ends its paragraph keeps the spaces that fit: at a width of 100, 60 of letters
    // and three spaces of 20 lose one space and measure 100. At a wrap the same row loses all
    // three and measures 60.
    for (std::size_t i = end; i > begin && Hangs(text.letters[i - 1]) && (wraps || row.width > width + Tolerance); --i)
        row.width -= text.letters[i - 1].advance;
    return row;
}

std::vector<Row> BreakRows(const ShapedText& text, const TextStyle& style, float width)
{
    if (!style.wrap)
        width = Unlimited;
    std::vector<Row> rows;
    for (std::size_t begin = 0; begin < text.letters.size(); begin = rows.back().end)
        rows.push_back(MeasureRow(text, begin, RowEnd(text, begin, width), width));
    // An empty text, or the place after a final line feed, still needs a row for the caret, and no
    // letter there gives it a size. `rows` is thus never empty, which `Place`, `Bounds` and
    // `CaretAt` rely on.
    if (text.letters.empty() || text.letters.back().codePoint == U'\n')
        rows.push_back({text.letters.size(), text.letters.size(), 0, style.size});
    return rows;
}

Vec2 Extent(std::span<const Row> rows, const TextStyle& style)
{
    Vec2 extent(0);
    for (const Row& row : rows)
    {
        extent.x = std::max(extent.x, row.width);
        // Spacing counts between rows, not after the last: two rows of size 20 at spacing 1.5 make
        // 26 * 1.5 + 26 = 65.
        extent.y += row.size * TextStyle::LineHeight * (&row == &rows.back() ? 1 : style.lineSpacing);
    }
    return extent;
}

/// The most rows from the top that fit in the height, and at least one; in one pass, for texts of thousands of lines.
std::size_t RowsThatFit(std::span<const Row> rows, const TextStyle& style, float height)
{
    std::size_t fitting = 1;
    float above = 0;
    for (std::size_t count = 1; count <= rows.size(); ++count)
    {
        const float rowHeight = rows[count - 1].size * TextStyle::LineHeight;
        // The loop goes on after a miss, as a small row can end above a large one before it:
        // heights 40 and 10 at spacing 0.5 reach down to 40, then 30.
        if (above + rowHeight <= height + Tolerance)
            fitting = count;
        above += rowHeight * style.lineSpacing;
    }
    return fitting;
}

bool FitsIn(Vec2 extent, Vec2 room)
{
    return extent.x <= room.x + Tolerance && extent.y <= room.y + Tolerance;
}

/// 0 is left or top, 1 is right or bottom.
Vec2 AnchorFractions(TextAnchor anchor)
{
    // Relies on the order of `TextAnchor`, three to a row: `MiddleRight` is 5, which gives (2, 1)
    // / 2 = (1, 0.5).
    return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.0f;
}

}

float TextLayout::PreferredWidth(std::string_view text, const TextStyle& style)
{
    return Extent(BreakRows(*ShapedText::Of(text, style), style, Unlimited), style).x;
}

float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float width)
{
    return Extent(BreakRows(*ShapedText::Of(text, style), style, width), style).y;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect area) : shaped(ShapedText::Of(text, style))
{
    // Smaller type is the same as a larger area, so the shaping serves for every size tried.
    const auto fitsNow = [&] {
        return FitsIn(Extent(BreakRows(*shaped, style, area.width / scale), style), area.Size() / scale);
    };
    // The size falls by one until the text fits, and the last step is cut short: from 28 with a
    // minimum of 26.5 it tries 28 and 27, then settles for 26.5 untested.
    for (float size = style.size; style.minSize > 0 && size > style.minSize && !fitsNow();)
    {
        size = std::max(size - 1, style.minSize);
        scale = size / style.size;
    }
    Place(style, area);
}

void TextLayout::Place(const TextStyle& style, Rect area)
{
    const Vec2 room = area.Size() / scale;
    std::vector<Row> rows = BreakRows(*shaped, style, room.x);
    // Taken before rows are dropped, so a truncated text still reports that it did not fit.
    fits = FitsIn(Extent(rows, style), room);
    if (style.truncate)
        rows.resize(RowsThatFit(rows, style, room.y));

    const Vec2 anchor = AnchorFractions(style.alignment);
    float top = area.Max().y - (area.height - Extent(rows, style).y * scale) * anchor.y;
    characters.reserve(rows.back().end);
    for (const Row& row : rows)
    {
        const float height = row.size * TextStyle::LineHeight * scale;
        float pen = area.x + (area.width - row.width * scale) * anchor.x;
        lines.push_back({.begin = row.begin,
                         .end = row.end,
                         .box = {pen, top - height, row.width * scale, height},
                         .baseline = top - row.size * TextStyle::Ascent * scale});
        for (std::size_t i = row.begin; i < row.end; ++i)
        {
            const auto& letter = shaped->letters[i];
            characters.push_back(
                {letter.codePoint, letter.offset, {pen, top}, letter.advance * scale, lines.size() - 1});
            pen += letter.advance * scale;
        }
        top -= height * style.lineSpacing;
    }
}

Rect TextLayout::Bounds() const
{
    Rect bounds = lines.front().box;
    for (const Line& line : lines)
        bounds = Rect::FromCorners(glm::min(bounds.Min(), line.box.Min()), glm::max(bounds.Max(), line.box.Max()));
    return bounds;
}

std::vector<Rect> TextLayout::BoxesOf(std::size_t begin, std::size_t end) const
{
    std::vector<Rect> boxes;
    // No character has this line, so the first match opens a box.
    std::size_t line = lines.size();
    for (const Character& character : characters)
    {
        if (character.offset < begin || character.offset >= end || character.width <= 0)
            continue;
        if (std::exchange(line, character.line) != character.line)
            boxes.push_back({character.cursor.x, lines[line].box.y, 0, lines[line].box.height});
        boxes.back().width = character.cursor.x + character.width - boxes.back().x;
    }
    return boxes;
}

Rect TextLayout::CaretAt(std::size_t offset) const
{
    // Needs the offsets in ascending order. An offset inside a tag finds the next letter; one
    // behind the last placed letter falls to the end of the last line.
    const auto next = std::ranges::lower_bound(characters, offset, {}, &Character::offset);
    if (next != characters.end())
        return {next->cursor.x, lines[next->line].box.y, 0, lines[next->line].box.height};
    const Rect& last = lines.back().box;
    return {last.Max().x, last.y, 0, last.height};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const
{
    const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const Line& l) { return point.y >= l.box.y; });
    for (std::size_t i = line->begin; i < line->end; ++i)
    {
        const Character& character = characters[i];
        // The nearer edge wins: on a letter from 10 to 30, a tap at 19 goes before it and one at
        // 21 after. Other letters without width are passed over, but a line feed keeps the caret
        // on its line.
        const bool isBefore = character.width > 0 && point.x < character.cursor.x + character.width / 2;
        if (isBefore || character.codePoint == U'\n')
            return character.offset;
    }
    return line->end < shaped->letters.size() ? shaped->letters[line->end].offset : shaped->byteCount;
}

void TextLayout::AddTo(Geometry& geometry, float pixelsPerUnit) const
{
    if (!(pixelsPerUnit > 0))
        return;
    geometry.snapsToPixels = true;
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    for (const ShapedText::Glyph& glyph : shaped->glyphs)
    {
        // Truncated lines have letters but no characters; leaving the loop here relies on glyphs
        // standing in letter order.
        if (glyph.letter >= characters.size())
            break;
        const RichText::Look& look = shaped->letters[glyph.letter].look;
        const float size = look.size * scale;
        if (size <= 0)
            continue;
        // Above the atlas's limit a glyph is rasterised smaller and its quad stretched: if the
        // limit were 200, size 100 at 4 pixels a unit would get a density of 2, and dividing the
        // corners by it restores the size.
        const float density = std::min(pixelsPerUnit, GlyphAtlas::LargestPixelSize / size);
        const GlyphAtlas::Entry& entry = atlas.Find(*glyph.face, glyph.id, size * density);
        if (!entry.page)
            continue;

        // On whole pixels, a glyph is as sharp as it was rasterised.
        const Character& character = characters[glyph.letter];
        const Vec2 pen =
            glm::round((Vec2(character.cursor.x, lines[character.line].baseline) + glyph.offset * scale) * density);
        const Color tint = look.color.value_or(Color::White());
        const auto corner = [&](Vec2 at) {
            Vec2 position = entry.box.Min() + entry.box.Size() * at;
            position.x += look.italic ? position.y * ItalicSlant : 0;
            return Vertex{Vec3((pen + position) / density, 0), entry.uv.Min() + entry.uv.Size() * at, tint};
        };
        geometry.With(entry.page, look.color.has_value())
            .AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }
}

}
