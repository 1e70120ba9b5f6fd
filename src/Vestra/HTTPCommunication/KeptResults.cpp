/*
 * Keeps JSON results by key and limits the estimated memory of those that are parsed. Put and Get
 * stamp an entry with a rising use number, and KeepWithinBudget lets go of the lowest numbers
 * first. parsedBytes must equal the sum of the entries' bytes, so each step that parses, packs or
 * removes an entry adjusts both.
 */
#include "Vestra/HTTPCommunication/KeptResults.h"

#include "Engine/Data/Gzip.h"

namespace Vestra::HTTPCommunication
{

namespace
{

/// Roughly the memory that a parsed value takes beyond its own node: containers' slots, long strings and keys.
std::size_t Beyond(const Json& value)
{
    constexpr std::size_t Node = sizeof(Json);
    // Text shorter than a node counts as nothing, longer text as its buffer and the closing null.
    if (const auto* text = value.if_string())
        return text->size() < Node ? 0 : text->capacity() + 1;
    std::size_t bytes = 0;
    if (const auto* list = value.if_array())
    {
        bytes = list->capacity() * Node;
        for (const Json& element : *list)
            bytes += Beyond(element);
    }
    else if (const auto* object = value.if_object())
    {
        bytes = object->capacity() * sizeof(boost::json::key_value_pair);
        for (const auto& member : *object)
            bytes += member.key().size() + 1 + Beyond(member.value());
    }
    return bytes;
}

}

void KeptResults::Put(const std::string& key, SharedJson result)
{
    if (const auto found = results.find(key); found != results.end())
    {
        // A packed entry has a count of 0, so this subtraction is right for both forms.
        parsedBytes -= found->second.bytes;
        results.erase(found);
    }
    if (!result)
        return;
    const std::size_t bytes = sizeof(Json) + Beyond(*result);
    results[key] = {.parsed = std::move(result), .bytes = bytes, .lastUse = ++uses};
    parsedBytes += bytes;
    KeepWithinBudget();
}

SharedJson KeptResults::Get(std::string_view key)
{
    const auto found = results.find(key);
    if (found == results.end())
        return nullptr;
    Kept& kept = found->second;
    // Reading a parsed result changes its rank but not the sum, so this path needs no budget
    // check.
    kept.lastUse = ++uses;
    if (kept.parsed)
        return kept.parsed;
    Parse(kept);
    // Kept even beyond the budget, for the reader.
    SharedJson result = kept.parsed;
    KeepWithinBudget();
    return result;
}

void KeptResults::Clear()
{
    results.clear();
    parsedBytes = 0;
}

bool KeptResults::IsParsed(std::string_view key) const
{
    const auto found = results.find(key);
    return found != results.end() && found->second.parsed;
}

void KeptResults::Parse(Kept& kept)
{
    // The text was written from a parsed value, so only a fault of memory could spoil it.
    std::optional<Json> parsed = ParseJson(Gzip::Decompress(kept.packed).value_or("null"));
    // Text that cannot be read back becomes a JSON null, so the reader still gets a valid pointer.
    kept.parsed = std::make_shared<const Json>(parsed ? std::move(*parsed) : Json());
    kept.packed.clear();
    kept.packed.shrink_to_fit();
    kept.bytes = sizeof(Json) + Beyond(*kept.parsed);
    parsedBytes += kept.bytes;
}

void KeptResults::KeepWithinBudget()
{
    // The newest stays parsed whatever its size: its reader is about to use it.
    while (parsedBytes > budget)
    {
        // With a budget of 100 and results of 60, 30 and 40 bytes used in that order, the sum of
        // 130 loses the 60 and the loop ends at 70.
        auto oldest = results.end();
        for (auto kept = results.begin(); kept != results.end(); ++kept)
        {
            if (kept->second.parsed && (oldest == results.end() || kept->second.lastUse < oldest->second.lastUse))
                oldest = kept;
        }
        if (oldest == results.end() || oldest->second.lastUse == uses)
            return;
        Kept& kept = oldest->second;
        // Setting the count to 0 keeps a later Put for this key from subtracting the same bytes
        // twice.
        parsedBytes -= std::exchange(kept.bytes, 0);
        if (letGo == LetGo::Drop)
        {
            results.erase(oldest);
            continue;
        }
        kept.packed = Gzip::Compress(WriteJson(*kept.parsed));
        kept.parsed = nullptr;
    }
}

}
