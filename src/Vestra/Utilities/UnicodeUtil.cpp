/*
 * Walks the UTF-16 units of a text once to add up column widths and look for symbols, while the
 * length comes from a separate count of text elements.
 */
#include "Vestra/Utilities/UnicodeUtil.h"

#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"

namespace Vestra::Utilities
{

namespace
{

// Where each band of the width rule begins.
constexpr char16_t AsciiLetter = 0x0020;
constexpr char16_t GenericFullWidth = 0x2000;
constexpr char16_t EastAsianWidth = 0xFF60;
constexpr char16_t Others = 0xFFA0;

int WidthOf(char16_t unit)
{
    if (unit < AsciiLetter)
        return 0;
    // Units from 0xFF60 to 0xFF9F are narrow although they lie above 0x2000. Each half of a
    // surrogate pair counts 2.
    return unit < GenericFullWidth || (unit >= EastAsianWidth && unit < Others) ? 1 : 2;
}

}

UnicodeUtil::UnicodeUtil(std::string_view utf8String) : length(Unicode::TextElementCount(utf8String))
{
    for (const char16_t unit : Unicode::ToUtf16(utf8String))
    {
        width += WidthOf(unit);
        isIncludingEmoji = isIncludingEmoji || (unit >= 0x2600 && unit <= 0x27BF);
    }
}

std::string UnicodeUtil::ReplaceSpToNbsp(std::string_view src)
{
    return Strings::Replace(src, " ", "\u00A0");
}

}
