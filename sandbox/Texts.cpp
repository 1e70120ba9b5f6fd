/*
 * Bounds and vets UTF-8 text by one of three measures. Fits is the entry for limits: MostBytes
 * turns a limit into a byte ceiling, and LengthOf decodes only what passes it. IsPlainText stands
 * apart and looks through the code points for controls and direction marks.
 */
#include "sandbox/Texts.h"

#include "Engine/Data/Unicode.h"

#include <algorithm>

namespace Sandbox
{
namespace
{

using namespace Engine;

constexpr std::size_t MostBytesPerUnit = 3;
constexpr std::size_t MostBytesPerCodePoint = 4;

bool IsControl(char32_t letter)
{
    return letter < U' ' || (letter >= 0x7F && letter < 0xA0);
}

/// The embeddings, overrides and isolates of the bidirectional algorithm, and their ends.
bool TurnsDirection(char32_t letter)
{
    return (letter >= 0x202A && letter <= 0x202E) || (letter >= 0x2066 && letter <= 0x2069);
}

std::size_t MostBytesOfOne(Measure measure)
{
    switch (measure)
    {
    case Measure::Utf16Units: return MostBytesPerUnit;
    case Measure::CodePoints: return MostBytesPerCodePoint;
    case Measure::TextElements: return (1 + MostMarks) * MostBytesPerCodePoint;
    }
    return 0;
}

}

std::size_t MostBytes(TextLimit limit)
{
    // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge size.
    // Fits then refuses even an empty text for it, as 0 <= -1 is false.
    return static_cast<std::size_t>(std::max(limit.most, 0)) * MostBytesOfOne(limit.measure);
}

int LengthOf(std::string_view text, Measure measure)
{
    switch (measure)
    {
    case Measure::Utf16Units: return Unicode::Utf16Length(text);
    case Measure::CodePoints: return static_cast<int>(Unicode::ToUtf32(text).size());
    case Measure::TextElements: return Unicode::TextElementCount(text, MostMarks);
    }
    return 0;
}

bool Fits(std::string_view text, TextLimit limit)
{
    // With a limit of 10 UTF-16 units, a text of 31 bytes is refused here without decoding.
    return text.size() <= MostBytes(limit) && LengthOf(text, limit.measure) <= limit.most;
}

bool IsPlainText(std::string_view text, bool lineBreaks)
{
    return std::ranges::none_of(Unicode::ToUtf32(text), [&](char32_t letter) {
        return (IsControl(letter) && !(lineBreaks && letter == U'\n')) || TurnsDirection(letter);
    });
}

}
