#pragma once

#include "Engine/Core/Ref.h"

#include <string>

namespace Engine
{
class Text;
}

namespace Vestra::Story::Driver
{

/// Breaks lines itself, so that letters stay where they are while a line is typed. A letter that may not begin a
/// line hangs over the end of the one before.
class Hyphenator
{
public:
    static constexpr std::string_view HyphenationLetters =
        ",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ‐゠–〜ー?!！？‼⁇⁈⁉・:;。.";

    Hyphenator() { SetHyphenationLetters(HyphenationLetters); }

    void SetHyphenationLetters(std::string_view letters);
    bool IsHyphenationChara(char32_t letter) const { return hyphenationLetters.find(letter) != std::u32string::npos; }

    void UpdateText(const Ref<Text>& text, std::string_view message) const;
    /// Also switches the text's own wrapping off.
    std::string Format(Text& text, std::string_view message) const;

    static float GetSpaceWidth(const Text& text);
    static float GetTextWidth(const Text& text, std::string_view message);

private:
    std::u32string hyphenationLetters;
};

}
