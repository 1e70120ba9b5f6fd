#pragma once

#include <cstddef>
#include <string_view>

namespace Sandbox
{

/// How the client counts a text that it bounds.
enum class Measure
{
    Utf16Units,
    CodePoints,
    /// Characters with their combining marks, as the client counts a message.
    TextElements,
};

/// How much of a text that a player gives the server may keep: the client's own bound, in its measure.
struct TextLimit
{
    int most;
    Measure measure;
};

/// The most combining marks that one character carries: the bound of the stream-safe text format, far more than any
/// writing needs. The client counts every mark after a character with it, however many, so that one character could
/// take megabytes; past these, each mark counts alone.
constexpr int MostMarks = 30;

/// The most bytes of UTF-8 that a text within the limit takes, which its measure bounds: 3 a unit of UTF-16 (a
/// character of 4 bytes takes two), 4 a code point, and a text element (a character of 4 bytes with its most marks of
/// 4 bytes each) 124.
std::size_t MostBytes(TextLimit limit);

/// The text's length in the measure.
int LengthOf(std::string_view text, Measure measure);

/// Within the limit, by the client's measure and so in bytes. The bytes are counted first, so that a huge text is
/// refused before it is decoded.
bool Fits(std::string_view text, TextLimit limit);

/// Whether a text that a player gives holds only what is shown as it stands: no NUL or other control character (but
/// line breaks where `lineBreaks` allows them), and none of the marks that turn or embed the direction of the text
/// after them, by which a name could pass for another.
bool IsPlainText(std::string_view text, bool lineBreaks = false);

}
