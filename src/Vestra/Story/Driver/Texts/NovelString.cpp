/*
 * Turns story markup into letters and writes any beginning of them back as rich text. `Create`
 * prepares the line breaks and leaves the rest to `TextParser`; `ToString` feeds letters to a
 * writer that opens and closes tags as their attributes change. Rubies are not written out and
 * stay in the letters' attributes.
 */
#include "Vestra/Story/Driver/Texts/NovelString.h"

#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"
#include "Vestra/Story/Driver/Texts/TextParser.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vestra::Story::Driver
{
namespace
{

using Markup = ConstNovelString;

bool IsHighSurrogate(char16_t unit)
{
    // 0xD83D masks to 0xD800 and matches; a low surrogate such as 0xDE00 masks to 0xDC00 and does
    // not.
    return (unit & 0xFC00) == 0xD800;
}

/// A tag that the writer opens, by the name that the parser knows it by.
struct Tag
{
    std::string_view name, closing;
};

// `IsOpen` compares addresses, so these objects themselves must be passed to `Keep`, not copies.
constexpr Tag SizeTag{Markup::RichTextTagSize, Markup::RichTextTagCloseSize},
    ColorTag{Markup::RichTextTagColor, Markup::RichTextTagCloseColor},
    BoldTag{Markup::RichTextTagBold, Markup::RichTextTagCloseBold},
    ItalicTag{Markup::RichTextTagItalic, Markup::RichTextTagCloseItalic};

class RichTextWriter
{
public:
    void Add(const NovelLetter& letter)
    {
        const NovelLetterAttribute& look = letter.attribute;
        if (letter.crlf)
            text += Markup::LineBreakChar;
        Keep(SizeTag, look.size != NovelLetterAttribute::DefaultSize, Markup::RichTextTagOpenSize, look.size);
        Keep(ColorTag, look.color != NovelLetterAttribute::DefaultColor, Markup::RichTextTagOpenColor, look.color);
        Keep(BoldTag, look.bold, Markup::RichTextTagOpenBold);
        Keep(ItalicTag, look.italic, Markup::RichTextTagOpenItalic);
        text += letter.letter;
    }

    std::string Finish()
    {
        // A beginning can stop inside a tagged span, so whatever is still open is closed here.
        while (!open.empty())
            CloseLast();
        return Unicode::ToUtf8(text);
    }

private:
    bool IsOpen(const Tag& tag) const { return std::ranges::find(open, &tag) != open.end(); }

    /// Opens the tag, or closes it along with all that were opened after it.
    template <class... Value>
    void Keep(const Tag& tag, bool isWanted, fmt::format_string<Value...> opening, Value&&... value)
    {
        if (isWanted && !IsOpen(tag))
        {
            text += Unicode::ToUtf16(fmt::format(opening, std::forward<Value>(value)...));
            open.push_back(&tag);
        }
        // If size was opened first and bold second, ending the size writes `</b></size>`, which
        // keeps the tags nested.
        while (!isWanted && IsOpen(tag))
            CloseLast();
    }

    void CloseLast()
    {
        text += Unicode::ToUtf16(open.back()->closing);
        open.pop_back();
    }

    std::u16string text;
    std::vector<const Tag*> open;
};

}

NovelString NovelString::Create(std::string_view text, const BlackBoard& blackBoard)
{
    NovelString parsed;
    // The parser compares single units with its line break, so the two-character form is replaced
    // first. Variables are expanded later, so that form inside a variable's value is not replaced.
    parsed.letters = TextParser(Markup::LineBreakChar)
                         .Parse(Strings::Replace(text, Markup::LineBreakTag, Markup::LineBreak), blackBoard);
    return parsed;
}

std::string NovelString::ToString(int count) const
{
    count = std::clamp(count, 0, Length());
    // Never cuts a surrogate pair in half: with a pair at indices 4 and 5, a count of 5 becomes 4,
    // and 6 shows the whole character.
    if (count > 0 && IsHighSurrogate(letters[count - 1].letter))
        --count;

    RichTextWriter writer;
    for (const NovelLetter& letter : std::span(letters).first(count))
        writer.Add(letter);
    return writer.Finish();
}

}
