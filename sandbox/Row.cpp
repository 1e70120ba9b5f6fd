#include "sandbox/Row.h"

#include "Engine/Data/Numbers.h"

namespace Sandbox
{

Row Row::operator[](std::string_view key) const
{
    const Json* member = json && json->is_object() ? json->get_object().if_contains(key) : nullptr;
    return member ? Row(*member) : Row();
}

std::int64_t Row::Int(std::string_view key) const
{
    const Row member = (*this)[key];
    return member && member.json->is_int64() ? member.json->get_int64() : ParseLong(member.Text()).value_or(0);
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
