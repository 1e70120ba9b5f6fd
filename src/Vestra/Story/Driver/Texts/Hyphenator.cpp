/*
 * Breaks rich text into lines by measuring it letter by letter against the width of the text's
 * object. Tags are copied through without taking any width. An overflowing letter either starts a
 * new line or, if it is a hyphenation letter, stays and leaves the break to the next letter.
 */
#include "Vestra/Story/Driver/Texts/Hyphenator.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Unicode.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Text.h"
#include "Vestra/Story/Driver/Texts/NovelLetter.h"

namespace Vestra::Story::Driver
{

using Markup = ConstNovelString;

void Hyphenator::SetHyphenationLetters(std::string_view letters)
{
    hyphenationLetters = Unicode::ToUtf32(letters);
}

void Hyphenator::UpdateText(const Ref<Text>& text, std::string_view message) const
{
    if (text)
        text->SetText(Format(*text, message));
}

std::string Hyphenator::Format(Text& text, std::string_view message) const
{
    if (message.empty())
        return {};
    text.SetWrap(false);
    const float spaceWidth = GetSpaceWidth(text);
    const float lineWidth = text.Owner()->Size().x;

    std::string lines;
    float width = 0;
    bool isBreakPending = false;
    bool isInTag = false;
    const auto breakLine = [&] {
        lines += Markup::LineBreakChar;
        width = 0;
        isBreakPending = false;
    };

    for (const char32_t letter : Unicode::ToUtf32(message))
    {
        const std::string written = Unicode::ToUtf8(letter);
        if (isInTag || letter == Markup::RichTextTagOpen)
        {
            isInTag = letter != Markup::RichTextTagClose;
            lines += written;
            continue;
        }
        // A pending break that meets a written line break gives one break, not two.
        if (isBreakPending || letter == Markup::LineBreakChar)
            breakLine();
        if (letter == Markup::LineBreakChar)
            continue;

        const float letterWidth = letter == ' ' ? spaceWidth : GetTextWidth(text, written);
        // Reaching the width already counts: at width 100 with letters of 10, the tenth overflows
        // and nine fit. If the tenth is a hyphenation letter, it stays and the eleventh starts the
        // new line.
        const bool overflows = width + letterWidth >= lineWidth;
        if (overflows && IsHyphenationChara(letter))
            isBreakPending = true;
        else if (overflows)
            breakLine();
        width += letterWidth;
        lines += written;
    }
    return lines;
}

float Hyphenator::GetSpaceWidth(const Text& text)
{
    // Measures the space between two letters rather than alone: if `m m` is 25 wide and `mm` is
    // 20, a space is 5.
    return GetTextWidth(text, "m m") - GetTextWidth(text, "mm");
}

float Hyphenator::GetTextWidth(const Text& text, std::string_view message)
{
    return TextLayout::PreferredWidth(message, text.Style());
}

}
