/*
 * Changes a parsed document in one to three places, so that an input stays well-formed while its
 * content goes wrong. Each round lists the values of the whole tree and picks a target and,
 * perhaps the same, a material. The target is then overwritten with the material or with an edge
 * value, or varied in place.
 */
#include "tools/fuzz/JsonMutator.h"

namespace Fuzz
{

using namespace Engine;

namespace
{

constexpr std::string_view EdgeValues = R"([
    null, true, [], {}, [{}], [null], "", "0", "-1", "_", ",", "nan", "inf", "1e39", "2147483648", "99999999999999999999",
    0, -1, 0.5, 1e-40, 1e38, -1e38, 1e308, 65536, 2147483647, -2147483648, 4294967296,
    9223372036854775807, -9223372036854775808, 18446744073709551615
])";

void CollectValues(Json& value, std::vector<Json*>& all)
{
    all.push_back(&value);
    if (JsonArray* array = value.if_array())
    {
        for (Json& element : *array)
            CollectValues(element, all);
    }
    else if (JsonObject* object = value.if_object())
    {
        for (auto& member : *object)
            CollectValues(member.value(), all);
    }
}

// The range must not be empty, since the remainder would divide by zero. CollectValues always
// lists at least the root.
template <class Range>
auto AnyOf(Range& range, std::minstd_rand& random)
{
    return range.begin() + random() % range.size();
}

/// A change that keeps the value's type.
void Vary(Json& value, const Json& other, std::minstd_rand& random,
          const std::function<void(std::string&)>& mutateBytes)
{
    const bool grows = random() % 2;
    if (value.is_string())
    {
        std::string text(value.get_string());
        mutateBytes(text);
        value = text;
    }
    else if (JsonArray* array = value.if_array(); array && !array->empty())
    {
        // The element is copied before push_back, which may move the storage that the source lies
        // in.
        if (grows)
            array->push_back(Json(*AnyOf(*array, random)));
        else
            array->erase(AnyOf(*array, random));
    }
    else if (JsonObject* object = value.if_object(); object && !object->empty())
    {
        if (grows && other.is_object())
            object->insert(other.get_object().begin(), other.get_object().end());
        else
            object->erase(AnyOf(*object, random));
    }
    else
        value = random() % (grows ? 128 : 16);
}

}

void MutateJson(Json& document, std::minstd_rand& random, const std::function<void(std::string&)>& mutateBytes)
{
    static const JsonArray edges = ParseJson(EdgeValues).value().as_array();
    for (int changes = 1 + random() % 3; changes > 0; --changes)
    {
        // Listed anew each round, because a change can free or move the values that older pointers
        // lead to.
        std::vector<Json*> values;
        CollectValues(document, values);
        Json& value = **AnyOf(values, random);
        // A copy, because the two may lie one inside the other, and overwriting the target could
        // then destroy the material.
        const Json other = **AnyOf(values, random);
        switch (random() % 5)
        {
        case 0: value = other; break;
        case 1: value = *AnyOf(edges, random); break;
        default: Vary(value, other, random, mutateBytes);
        }
    }
}

}
