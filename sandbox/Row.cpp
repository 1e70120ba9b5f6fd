#include "sandbox/Row.h"

#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "sandbox/Refusal.h"

#include <cmath>

namespace Sandbox
{
namespace
{

/// Sets out as a number, with an optional sign: "12", "1.5", "0x10", "1e3", ".5" or "3 號", but not "abc".
bool LooksLikeNumber(std::string_view text)
{
    const std::string trimmed = Strings::Trim(text);
    std::string_view rest = trimmed;
    if (rest.starts_with('-') || rest.starts_with('+'))
        rest.remove_prefix(1);
    if (rest.starts_with('.'))
        rest.remove_prefix(1);
    return !rest.empty() && rest.front() >= '0' && rest.front() <= '9';
}

}

Row Row::operator[](std::string_view key) const
{
    const Json* member = json && json->is_object() ? json->get_object().if_contains(key) : nullptr;
    return member ? Row(*member) : Row();
}

std::int64_t Row::Whole(std::string_view key) const
{
    const Row member = (*this)[key];
    if (member && member.json->is_int64())
        return member.json->get_int64();
    if (member && member.json->is_uint64())
        RefuseOutOfRange(key);
    if (member && member.json->is_double())
        return WholeOf(member.json->get_double(), key);
    const std::string text = member.Text();
    if (const std::optional<std::int64_t> value = ParseLong(text))
        return *value;
    // Only digits make a number in text: one beyond 64 bits, with a fraction, an exponent or a prefix is refused.
    if (LooksLikeNumber(text))
        RefuseOutOfRange(key);
    return 0;
}

/// A number written with a point or an exponent, or one beyond 64 bits, which the parser keeps as a double.
std::int64_t Row::WholeOf(double value, std::string_view key)
{
    // Beyond the largest double below 2^63 the conversion is undefined.
    constexpr double Bound = 9223372036854775808.0;
    if (value != std::trunc(value) || value < -Bound || value >= Bound)
        RefuseOutOfRange(key);
    return static_cast<std::int64_t>(value);
}

void Row::RefuseOutOfRange(std::string_view key)
{
    throw Refusal(Status::BadParameter, fmt::format("請求裡的 {} 超出範圍。", key));
}

double Row::Number(std::string_view key) const
{
    const Row member = (*this)[key];
    if (member && member.json->is_double())
        return member.json->get_double();
    return static_cast<double>(Int(key));
}

std::vector<Row> Row::List(std::string_view key) const
{
    std::vector<Row> rows;
    if (const Row list = (*this)[key]; list && list.json->is_array())
        for (const Json& element : list.json->get_array())
            rows.emplace_back(element);
    return rows;
}

Row Row::Find(std::string_view list, std::string_view field, std::string_view text) const
{
    for (const Row row : List(list))
        if (row[field] && row.Text(field) == text)
            return row;
    return {};
}

std::string Row::Text() const
{
    return json && json->is_string() ? std::string(json->get_string()) : "";
}

JsonObject Row::Object() const
{
    return json && json->is_object() ? json->get_object() : JsonObject();
}

}
