#pragma once

#include "Engine/Text/RichText.h"

#include <memory>

namespace Engine
{

class FontFace;

/// A text turned into glyphs and break points, before it is given a width. Lengths are in canvas units.
struct ShapedText
{
    enum class Break
    {
        /// Inside a grapheme or a ligature.
        Never,
        /// Where no rule lets a line break: only when a word is wider than the line and breaks nowhere else.
        LastResort,
        /// Inside a word of the dictionary: only when it is wider than the line.
        WithinWord,
        /// Between the words of a name in corner brackets: only when the name is wider than the line.
        WithinName,
        Allowed,
        /// After a line feed.
        Forced,
    };

    struct Letter : RichText::Letter
    {
        float advance = 0;
        Break breakBefore = Break::LastResort;
    };

    struct Glyph
    {
        FontFace* face = nullptr;
        std::uint32_t id = 0;
        /// The letter from whose pen position `offset` counts.
        std::size_t letter = 0;
        Vec2 offset{0};
    };

    /// A text that does not wrap shows no more than this many code points on any screen, however narrow they are: the
    /// narrowest letters at the smallest type run some three times the screen's width.
    static constexpr std::size_t MostUnwrappedCodePoints = 1000;

    /// What of the text can show: all of a text that wraps, and the first `MostUnwrappedCodePoints` of one that does
    /// not, so that a name of millions of letters in a cell costs no more than one that runs over it.
    static std::string_view ShownPart(std::string_view text, const TextStyle& style);
    /// Recently used texts are kept. Only `ShownPart` is shaped.
    static std::shared_ptr<const ShapedText> Of(std::string_view text, const TextStyle& style);

    std::vector<Letter> letters;
    std::vector<Glyph> glyphs;
    std::size_t byteCount = 0;
};

}
