/*
 * Works on UTF-8 text: trimming and case mapping go character by character, while splitting,
 * joining and replacing match plain bytes. The character loops rely on `Unicode::Next` to move
 * `at` past what it decodes.
 */
#include "Engine/Data/Strings.h"

#include "Engine/Data/Unicode.h"

#include <algorithm>
#include <cctype>
#include <fmt/ranges.h>
#include <unicode/uchar.h>

namespace Engine::Strings
{
namespace
{

// Maps one character to one, so "ß" stays as it is in upper case. The result may differ in length
// in bytes.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32))
{
    std::string mapped;
    for (std::size_t at = 0; at < text.size();)
        Unicode::Append(mapped, map(static_cast<UChar32>(Unicode::Next(text, at))));
    return mapped;
}

}

std::string Trim(std::string_view text)
{
    return TrimStart(TrimEnd(text));
}

std::string TrimStart(std::string_view text)
{
    std::size_t start = 0;
    // `start` follows `at` only past white space: for "  a" it stops at 2, though `at` has reached
    // 3.
    for (std::size_t at = 0; at < text.size() && Unicode::IsWhiteSpace(Unicode::Next(text, at));)
        start = at;
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text)
{
    std::size_t end = 0;
    // Scans forward and remembers the end of the last character that is not blank: "a b " gives 3.
    for (std::size_t at = 0; at < text.size();)
        if (!Unicode::IsWhiteSpace(Unicode::Next(text, at)))
            end = at;
    return std::string(text.substr(0, end));
}

bool IsBlank(std::string_view text)
{
    return TrimStart(text).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty)
{
    std::vector<std::string> pieces;
    while (true)
    {
        // An empty separator matches nowhere, so the text stays one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        // "a,,b" gives three pieces with `Keep` and two without. Empty text gives one empty piece
        // or none.
        if (const auto piece = text.substr(0, end); !piece.empty() || empty == Empty::Keep)
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // The search goes on behind each match and never looks at what was put in, so replacing "a" by
    // "aa" ends. An empty `from` changes nothing.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;)
    {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, u_tolower);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, u_toupper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return ToLower(a) == ToLower(b);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // A byte goes to <cctype> as unsigned: a hostile text holds bytes past 0x7F.
    const auto sameLetter = [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); };
    return std::ranges::equal(a, b, sameLetter);
}

}
