#include "sandbox/Row.h"

#include "sandbox/Refusal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Sandbox
{
namespace
{

/// Digits alone, with a '-' before them for a negative, as numbers are written in text: not "+1", " 1", "1.5", "0x10"
/// or "abc". Empty when it is not one, or is beyond 64 bits.
std::optional<std::int64_t> DigitsOf(std::string_view text)
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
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
    if (member && member.json->is_string())
    {
        // Only digits make a number in text: one beyond 64 bits, with a sign, a space, a fraction, an exponent or a
        // prefix is refused.
        if (const std::optional<std::int64_t> value = DigitsOf(member.json->get_string()))
            return *value;
        RefuseOutOfRange(key);
    }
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
