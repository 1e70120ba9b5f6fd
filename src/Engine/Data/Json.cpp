#include "Engine/Data/Json.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/format.h>

#include <cmath>

namespace Engine
{
namespace
{

constexpr std::size_t MaxDepth = 128;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Boost's own serializer cannot indent, and writes 0.5 as 5E-1.
class Writer
{
public:
    explicit Writer(int indentWidth) : indentWidth(indentWidth) {}

    std::string Text(const Json& json)
    {
        Write(json, 0);
        return std::move(text);
    }

private:
    void Write(const Json& json, int depth)
    {
        switch (json.kind())
        {
        case boost::json::kind::object: WriteItems('{', json.get_object(), '}', depth); break;
        case boost::json::kind::array: WriteItems('[', json.get_array(), ']', depth); break;
        case boost::json::kind::double_: WriteDouble(json.get_double()); break;
        default: text += boost::json::serialize(json);
        }
    }

    void Write(const boost::json::key_value_pair& member, int depth)
    {
        text += boost::json::serialize(member.key());
        text += indentWidth > 0 ? ": " : ":";
        Write(member.value(), depth);
    }

    void WriteItems(char open, const auto& items, char close, int depth)
    {
        text += open;
        const char* separator = "";
        for (const auto& item : items)
        {
            text += std::exchange(separator, ",");
            BreakLine(depth + 1);
            Write(item, depth + 1);
        }
        if (!items.empty())
            BreakLine(depth);
        text += close;
    }

    void WriteDouble(double number)
    {
        if (!std::isfinite(number))
        {
            text += "null";
            return;
        }
        const std::string digits = fmt::format("{}", number);
        text += digits;
        if (digits.find_first_of(".e") == std::string::npos)
            text += ".0";
    }

    void BreakLine(int depth)
    {
        if (indentWidth > 0)
            text.append("\n").append(depth * indentWidth, ' ');
    }

    int indentWidth;
    std::string text;
};

}

std::optional<Json> ParseJson(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    boost::json::error_code error;
    Json json = boost::json::parse(text, error, {}, options);
    if (error)
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string WriteJson(const Json& json)
{
    return Writer(0).Text(json);
}

std::string WriteJsonIndented(const Json& json)
{
    return Writer(4).Text(json);
}

}
