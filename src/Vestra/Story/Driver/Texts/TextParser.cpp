/*
 * Turns story markup into one `NovelLetter` per UTF-16 unit. Variables are expanded over the whole
 * text first, so their values may bring tags of their own. A single pass then collects tag bodies
 * and sends the other units to a `LetterList`, whose current attributes are copied into each
 * letter. Rubies are only marked on the way; `Finish` attaches each to one middle letter.
 */
#include "Vestra/Story/Driver/Texts/TextParser.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Unicode.h"

#include <algorithm>
#include <utility>

namespace Vestra::Story::Driver
{
namespace
{

using Markup = ConstNovelString;

/// The closing sign of the variable that opens at `at`, if it is one.
std::optional<std::size_t> FindKeyEnd(std::string_view text, std::size_t at)
{
    // A space or control character ends the search, so `50% of` holds no variable. The cast keeps
    // the bytes of non-ASCII letters above the space where `char` is signed, so they may be part
    // of a key.
    for (std::size_t end = at + 1; end < text.size() && static_cast<unsigned char>(text[end]) > ' '; ++end)
    {
        if (text[end] == Markup::InterpolationLetter)
            return end;
    }
    return std::nullopt;
}

std::string Interpolate(std::string_view text, const BlackBoard& blackBoard)
{
    std::string expanded;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const auto end = text[at] == Markup::InterpolationLetter ? FindKeyEnd(text, at) : std::nullopt;
        // `%%` gives a single percent sign, and one that opens no variable stays as it is. A
        // closed key that the blackboard does not know expands to nothing.
        if (!end || *end == at + 1)
            expanded += text[at];
        else if (const auto value = blackBoard.Get(text.substr(at + 1, *end - at - 1)))
            expanded += value->AsString();
        // Moves to the closing sign, so that it cannot open another variable. Inserted values are
        // not searched again.
        at = end.value_or(at);
    }
    return expanded;
}

/// What follows "name=", and `extra` more characters.
std::string_view ValueOf(std::string_view tag, std::string_view name, std::size_t extra = 0)
{
    // The limit keeps `substr` from throwing: a bare `size` has 4 characters, the value would
    // start at 5, and the result is empty.
    return tag.substr(std::min(tag.size(), name.size() + Markup::RichTextTagEqual.size() + extra));
}

// Marks the first or last letter of a ruby, or both at once when it covers a single letter.
struct NovelLetterRuby
{
    int index = 0;
    bool isStart = false;
    bool isEnd = false;
    std::string rubyText;
};

/// Collects letters under the tags that are in force.
class LetterList
{
public:
    // Remembered until the next letter, which carries it as `crlf`. Several breaks in a row
    // therefore count as one, and a break at the very end leaves no trace.
    void BreakLine() { isBreakPending = true; }
    void Add(char16_t letter) { letters.push_back({letter, std::exchange(isBreakPending, false), attribute}); }

    void ApplyTag(std::string_view tag)
    {
        if (tag.starts_with(Markup::RichTextTagEnd))
            Close(tag.substr(Markup::RichTextTagEnd.size()));
        else
            Open(tag);
    }

    std::vector<NovelLetter> Finish()
    {
        NovelLetterRuby start;
        for (const NovelLetterRuby& mark : marks)
        {
            // Marks are stored in text order, so an end belongs to the latest start before it.
            if (mark.isStart)
                start = mark;
            if (!mark.isEnd)
                continue;
            // Letters 2 to 4 put the ruby on letter 3. Letters 2 to 5 also give 3, as 7 / 2 rounds
            // down, but the odd sum sets the offset, because the middle lies between letters 3 and
            // 4.
            NovelLetterAttribute& middle = letters[(start.index + mark.index) / 2].attribute;
            middle.rubyText = start.rubyText;
            middle.isRubyOffsetX = (start.index + mark.index) % 2 != 0;
        }
        // Moves the letters out, so the list is used up after this call.
        return std::move(letters);
    }

private:
    int Count() const { return static_cast<int>(letters.size()); }

    /// A size or colour that is no number is ignored: the player's name comes through here too.
    void Open(std::string_view tag)
    {
        // Only the beginning of a tag is compared. The present names start with different letters,
        // so their order does not matter; a new one starting with `b` or `i` would have to be
        // tested before those.
        if (tag.starts_with(Markup::RichTextTagSize))
            attribute.size = ParseInt(ValueOf(tag, Markup::RichTextTagSize)).value_or(attribute.size);
        else if (tag.starts_with(Markup::RichTextTagColor))
        {
            const bool hasSharp = tag.find(Markup::RichTextTagSharp) != std::string_view::npos;
            // `hasSharp` counts as one more character to skip, so `color=#FF0000` and
            // `color=FF0000` give the same colour.
            attribute.color = ParseHex(ValueOf(tag, Markup::RichTextTagColor, hasSharp)).value_or(attribute.color);
        }
        else if (tag.starts_with(Markup::RichTextTagBold))
            attribute.bold = true;
        else if (tag.starts_with(Markup::RichTextTagItalic))
            attribute.italic = true;
        else if (tag.starts_with(Markup::RichTextTagRuby))
            marks.push_back(
                {.index = Count(), .isStart = true, .rubyText = std::string(ValueOf(tag, Markup::RichTextTagRuby))});
    }

    void Close(std::string_view name)
    {
        // Closing returns to the default, not to the value of an enclosing tag.
        if (name.starts_with(Markup::RichTextTagSize))
            attribute.size = NovelLetterAttribute::DefaultSize;
        else if (name.starts_with(Markup::RichTextTagColor))
            attribute.color = NovelLetterAttribute::DefaultColor;
        else if (name.starts_with(Markup::RichTextTagBold))
            attribute.bold = false;
        else if (name.starts_with(Markup::RichTextTagItalic))
            attribute.italic = false;
        else if (name.starts_with(Markup::RichTextTagRuby) && !letters.empty())
            EndRuby(Count() - 1);
    }

    // A ruby over one letter starts and ends at the same index, so its existing mark is completed
    // instead of adding a second. `Close` calls this only once there is a letter, which keeps the
    // index from being -1.
    void EndRuby(int index)
    {
        if (const auto mark = std::ranges::find(marks, index, &NovelLetterRuby::index); mark != marks.end())
            mark->isEnd = true;
        else
            marks.push_back({.index = index, .isEnd = true});
    }

    std::vector<NovelLetter> letters;
    std::vector<NovelLetterRuby> marks;
    NovelLetterAttribute attribute;
    bool isBreakPending = false;
};

}

std::vector<NovelLetter> TextParser::Parse(std::string_view text, const BlackBoard& blackBoard) const
{
    LetterList letters;
    std::u16string tag;
    bool isInTag = false;
    for (const char16_t unit : Unicode::ToUtf16(Interpolate(text, blackBoard)))
    {
        // Tested before the tag state, so a line break counts even between `<` and `>`.
        if (unit == lineBreak)
            letters.BreakLine();
        else if (unit == Markup::RichTextTagClose)
        {
            // Empties the buffer for the next tag. A stray `>` applies an empty tag, which matches
            // nothing.
            letters.ApplyTag(Unicode::ToUtf8(std::exchange(tag, {})));
            isInTag = false;
        }
        else if (unit == Markup::RichTextTagOpen)
            isInTag = true;
        else if (isInTag)
            tag += unit;
        else
            letters.Add(unit);
    }
    return letters.Finish();
}

}
