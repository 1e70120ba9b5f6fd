#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Strings
{

// These drop Unicode white space, the full-width and the no-break space included.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Empty, or only white space.
bool IsBlank(std::string_view text);

enum class Empty
{
    Keep,
    Drop
};

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Tells no case of the ASCII letters apart, and only of those, as protocols compare their names.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}
