#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Text/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::RichText
{

/// What the tags round a letter make of it.
struct Look
{
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;

    bool operator==(const Look&) const = default;
};

struct Letter
{
    char32_t codePoint = 0;
    /// Its first byte in the marked-up text.
    std::size_t offset = 0;
    Look look;
};

/// A tag that is left open holds to the end; what is no known tag is ordinary text.
std::vector<Letter> Parse(std::string_view text, const TextStyle& style);

/// The text as it is read, without its tags.
std::string Strip(std::string_view text);

/// A colour name, or "#" and hexadecimal digits: up to six are RGB padded with leading zeros, eight are RGBA.
std::optional<Color> ParseColor(std::string_view code);

}
