/*
 * Turns styled text into letters with advances and break places, and into glyphs with offsets.
 * `Shape` parses the tags, marks the breaks, then cuts the letters into runs of one look and one
 * face for `ShapeRun` to pass to HarfBuzz. Breaks must be marked before shaping, which then
 * forbids those inside a cluster. `ShapedText::Of` is the way in: it shortens overlong unwrapped
 * text and answers from a cache that each thread has for itself.
 */
#include "Engine/Text/ShapedText.h"

#include "Engine/Data/Unicode.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/LineBreaks.h"

#include <hb.h>
#include <unicode/uchar.h>

#include <span>
#include <unordered_map>

namespace Engine
{
namespace
{

using Break = ShapedText::Break;

// In type sizes: at size 30 a tab is 30 wide.
constexpr float TabWidth = 1;

bool IsLineFeed(char32_t codePoint)
{
    return codePoint == U'\n' || codePoint == U'\u2028' || codePoint == U'\u2029';
}

bool IsControl(char32_t codePoint)
{
    // U+2028 and U+2029 have Unicode categories of their own, so the test for control characters
    // misses them.
    return u_charType(static_cast<UChar32>(codePoint)) == U_CONTROL_CHAR || IsLineFeed(codePoint);
}

/// Marks, joiners and variation selectors, which belong to the letter before them.
bool IsAttached(char32_t codePoint)
{
    return U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & (U_GC_MN_MASK | U_GC_ME_MASK | U_GC_CF_MASK);
}

void MarkBreaks(std::vector<ShapedText::Letter>& letters)
{
    if (letters.size() < 2)
        return;
    std::string plain;
    // Breaks are sought in the text without its tags, so a tag inside a word does not split it.
    // The offsets count bytes of `plain`, not of the source.
    for (const auto& letter : letters)
        Unicode::Append(plain, letter.codePoint);
    // The places come in order, so one pass finds the letter that each lies before.
    constexpr Break Breaks[] = {Break::Allowed, Break::WithinName, Break::WithinWord};
    // `offset` is the byte where `letters[letter]` starts: in "卡片" the break at byte 3 is reached
    // after one letter and goes to letter 1.
    std::size_t letter = 0, offset = 0;
    for (const LineBreak& place : LineBreaks(plain))
    {
        for (; offset < place.offset; ++letter)
            offset += Unicode::ToUtf8(letters[letter].codePoint).size();
        // `Breaks` is indexed by `LineBreak::Place`, so both must keep the same order.
        letters[letter].breakBefore = Breaks[static_cast<int>(place.place)];
    }

    // Overrides the places found above. The line feed is tested first, so even a mark right after
    // one starts a new line.
    for (std::size_t i = 1; i < letters.size(); ++i)
    {
        if (IsLineFeed(letters[i - 1].codePoint))
            letters[i].breakBefore = Break::Forced;
        else if (IsAttached(letters[i].codePoint))
            letters[i].breakBefore = Break::Never;
    }
}

/// A cluster's width is shared among its letters, so that each letter of a ligature still has a place.
void SpreadAdvance(std::span<ShapedText::Letter> cluster, float advance)
{
    // The first letter counts even when it is a mark, so the division below is never by zero.
    const auto takesRoom = [&](const auto& letter) { return &letter == &cluster[0] || !IsAttached(letter.codePoint); };
    // A cluster 30 wide with a letter, a mark and a letter gives them 15, 0 and 15.
    const float share = advance / static_cast<float>(std::ranges::count_if(cluster, takesRoom));
    for (auto& letter : cluster)
    {
        letter.advance = takesRoom(letter) ? share : 0;
        if (&letter != &cluster[0])
            letter.breakBefore = Break::Never;
    }
}

void ShapeRun(ShapedText& text, std::size_t begin, std::size_t end, FontFace& face)
{
    thread_local const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                         hb_buffer_destroy);
    // Clearing also resets the content type, direction and language, so they are set again for
    // each run.
    hb_buffer_clear_contents(buffer.get());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Each letter's index in the whole text serves as its cluster, which leads from a glyph back
    // to its letter.
    for (std::size_t i = begin; i < end; ++i)
        hb_buffer_add(buffer.get(), text.letters[i].codePoint, static_cast<unsigned>(i));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("zh-tw", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());

    // A Latin ligature would change letters that are already on screen while a line is being typed.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face.Shaper(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // One scale serves the run because its letters share one look: at size 30 with 1000 units, an
    // advance of 500 becomes 15.
    const float scale = text.letters[begin].look.size / face.UnitsPerEm();
    for (unsigned i = 0; i < count;)
    {
        const std::size_t first = infos[i].cluster;
        // Starts again for each cluster, so glyph offsets count from the cluster's first letter
        // and not from the run's.
        float pen = 0;
        for (; i < count && infos[i].cluster <= first; ++i)
        {
            const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * scale + Vec2(pen, 0);
            // White space gets no glyph, but its advance still counts below.
            if (!Unicode::IsWhiteSpace(text.letters[first].codePoint))
                text.glyphs.push_back({&face, infos[i].codepoint, first, offset});
            pen += static_cast<float>(positions[i].x_advance) * scale;
        }
        // A cluster reaches to the next one's first letter, or to the run's end: clusters 4 and 6
        // in a run ending at 8 hold two letters each.
        SpreadAdvance(std::span(text.letters).subspan(first, (i < count ? infos[i].cluster : end) - first), pen);
    }
}

ShapedText Shape(std::string_view source, const TextStyle& style)
{
    ShapedText text{.byteCount = source.size()};
    for (const RichText::Letter& letter : RichText::Parse(source, style))
        text.letters.push_back({letter});
    MarkBreaks(text.letters);

    const auto faceOf = [&](const auto& letter) {
        return &FontFace::For(style.font, letter.look.bold, letter.codePoint);
    };
    for (std::size_t begin = 0, end = 0; begin < text.letters.size(); begin = end)
    {
        // The reference stays good through the loop, since shaping adds glyphs but no letters.
        auto& first = text.letters[begin];
        end = begin + 1;
        // Control characters are not shaped: a tab gets its width, the others none, and each ends
        // the run before it.
        if (IsControl(first.codePoint))
        {
            first.advance = first.codePoint == U'\t' ? first.look.size * TabWidth : 0;
            continue;
        }
        FontFace* face = faceOf(first);
        // An attached letter stays in the run whatever face it would get alone, so that HarfBuzz
        // can join it to the letter before.
        const auto continuesRun = [&](const auto& letter) {
            return letter.look == first.look && !IsControl(letter.codePoint) &&
                   (IsAttached(letter.codePoint) || faceOf(letter) == face);
        };
        while (end < text.letters.size() && continuesRun(text.letters[end]))
            ++end;
        ShapeRun(text, begin, end, *face);
    }
    return text;
}

/// Two generations: whatever goes unused while one fills up is dropped with the next turn.
class ShapeCache
{
public:
    std::shared_ptr<const ShapedText> Get(std::string_view text, const TextStyle& style)
    {
        key.assign(text);
        // What follows the text has a fixed length, so different pairs of text and style cannot
        // give the same key. Any other style field that comes to affect shaping must be added
        // here.
        key.append(reinterpret_cast<const char*>(&style.size), sizeof style.size);
        key += {static_cast<char>(style.font), style.bold, style.italic, style.richText};
        if (const auto found = recent.find(key); found != recent.end())
            return found->second;

        // A text found in the older generation is moved to the recent one without being shaped
        // again, and so outlives the next turn.
        const auto kept = older.find(key);
        const auto shaped = kept != older.end() ? kept->second : std::make_shared<const ShapedText>(Shape(text, style));
        weight += shaped->letters.size() + EntryWeight;
        if (weight > LettersInGeneration)
        {
            // Turning before the insertion puts the new entry in the fresh generation. Dropped
            // texts live on while a caller still holds them.
            older = std::exchange(recent, {});
            weight = 0;
        }
        return recent[key] = shaped;
    }

private:
    /// Over twice what the wordiest screen shapes, so that a turn keeps whatever the screen shows.
    static constexpr std::size_t LettersInGeneration = 4000;
    // Makes many short texts fill a generation too: a single letter weighs 5.
    static constexpr std::size_t EntryWeight = 4;

    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> recent, older;
    std::size_t weight = 0;
    std::string key;
};

}

std::string_view ShapedText::ShownPart(std::string_view text, const TextStyle& style)
{
    if (style.wrap)
        return text;
    std::size_t codePoints = 0;
    for (std::size_t byte = 0; byte < text.size(); ++byte)
    {
        // Bytes of the form 10xxxxxx continue a code point; any other begins one.
        const bool begins = (static_cast<unsigned char>(text[byte]) & 0xC0) != 0x80;
        // Cuts before the first code point beyond the limit, so none is split. Those of the tags
        // count too, as the text is still marked up.
        if (begins && codePoints++ == MostUnwrappedCodePoints)
            return text.substr(0, byte);
    }
    return text;
}

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view text, const TextStyle& style)
{
    thread_local ShapeCache cache;
    // Shortened before the lookup, so long texts that differ only beyond the limit share one
    // entry.
    return cache.Get(ShownPart(text, style), style);
}

}
