/*
 * Turns marked-up text into letters that each carry their size, weight, slant and colour. `Parse`
 * walks the text once and hands what stands between angle brackets to `OpenTags`, whose stacks
 * give the look of the letters that follow. `Strip` uses the same walk and keeps only the code
 * points.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"

namespace Engine::RichText
{
namespace
{

constexpr float LargestSize = 500;
constexpr std::size_t LongestTag = 40;

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},  {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"gray", 0x808080},   {"fuchsia", 0xFF00FF}, {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},   {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500}, {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

std::string_view Unquote(std::string_view value)
{
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The values of one kind of tag, nested, above the text's own.
template <class T>
struct Nesting
{
    // The text's own value at the bottom stays, so a closing tag too many changes nothing and
    // `Current` can read `back`.
    void Close()
    {
        if (values.size() > 1)
            values.pop_back();
    }

    std::vector<T> values;
};

// Each kind has its own stack, so tags may overlap: `/b` ends the bold even if an italic was
// opened after it.
class OpenTags
{
public:
    explicit OpenTags(const TextStyle& style)
        : sizes{{style.size}}, bolds{{style.bold}}, italics{{style.italic}}, colors{{std::nullopt}}
    {
    }

    Look Current() const
    {
        return {sizes.values.back(), bolds.values.back(), italics.values.back(), colors.values.back()};
    }

    /// `tag` is what stands between the angle brackets. False when it is no tag.
    bool Apply(std::string_view tag)
    {
        const std::string lower = Strings::ToLower(tag);
        // Without "=" the npos from `find` wraps round to 0 and the value is the whole tag, which
        // the branches without a value ignore.
        const std::string_view value = Unquote(tag.substr(tag.find('=') + 1));
        if (lower == "b")
            bolds.values.push_back(true);
        else if (lower == "i")
            italics.values.push_back(true);
        else if (lower.starts_with("size="))
            sizes.values.push_back(std::clamp(ParseFloat(value).value_or(Current().size), 0.0f, LargestSize));
        else if (lower.starts_with("color="))
            colors.values.push_back(ParseColor(value));
        else if (lower == "/b")
            bolds.Close();
        else if (lower == "/i")
            italics.Close();
        else if (lower == "/size")
            sizes.Close();
        else if (lower == "/color")
            colors.Close();
        else
            return false;
        return true;
    }

private:
    Nesting<float> sizes;
    Nesting<bool> bolds;
    Nesting<bool> italics;
    // Empty where no colour applies. A colour that cannot be read is pushed as empty too, so that
    // its closing tag removes that one and not an outer colour.
    Nesting<std::optional<Color>> colors;
};

}

std::vector<Letter> Parse(std::string_view text, const TextStyle& style)
{
    OpenTags tags(style);
    std::vector<Letter> letters;
    for (std::size_t at = 0; at < text.size();)
    {
        if (style.richText && text[at] == '<')
        {
            // The closing bracket must lie in this window as well, so a tag has at most 39 bytes
            // inside its brackets.
            const std::string_view rest = text.substr(at + 1, LongestTag);
            const std::size_t length = rest.find_first_of("<>");
            if (length != std::string_view::npos && rest[length] == '>' && tags.Apply(rest.substr(0, length)))
            {
                // Passes the tag and both brackets: for `b` the length is 1 and `at` moves by 3.
                at += length + 2;
                continue;
            }
        }
        // `Next` moves `at` past the letter, so its start is kept first.
        const std::size_t offset = at;
        letters.push_back({Unicode::Next(text, at), offset, tags.Current()});
    }
    return letters;
}

std::string Strip(std::string_view text)
{
    std::string plain;
    for (const Letter& letter : Parse(text, {}))
        Unicode::Append(plain, letter.codePoint);
    return plain;
}

std::optional<Color> ParseColor(std::string_view code)
{
    for (const auto& [name, rgb] : NamedColors)
        if (!code.starts_with('#') && Strings::EqualsIgnoringCase(code, name))
            return Color::Rgb(rgb);

    // The sign is optional: digits without it are read too, once no name has matched.
    if (code.starts_with('#'))
        code.remove_prefix(1);
    const auto value = ParseHex(code);
    if (value && code.size() <= 6)
        return Color::Rgb(*value);
    // `FF000080` gives the colour FF0000 and an alpha of 128 / 255, about a half. Seven digits fit
    // neither form and give nothing.
    if (value && code.size() == 8)
        return Color::Rgb(*value >> 8, static_cast<float>(*value & 0xFF) / 255);
    return std::nullopt;
}

}
