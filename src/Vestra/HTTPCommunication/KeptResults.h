#pragma once

#include "Vestra/HTTPCommunication/Response.h"

#include <map>
#include <string>

namespace Vestra::HTTPCommunication
{

/// Results by key, held parsed within a budget of memory. Beyond it, those read least recently are let go: packed
/// into compressed text, to be parsed again when next read, or dropped, for a caller that can read them elsewhere.
class KeptResults
{
public:
    enum class LetGo
    {
        Pack,
        Drop
    };

    KeptResults(std::size_t budget, LetGo letGo) : budget(budget), letGo(letGo) {}

    /// A null result removes the key.
    void Put(const std::string& key, SharedJson result);
    /// Null when the key has no result, or its result was dropped.
    SharedJson Get(std::string_view key);
    void Clear();

    bool IsParsed(std::string_view key) const;
    /// About how much memory the parsed results take.
    std::size_t ParsedBytes() const { return parsedBytes; }

private:
    struct Kept
    {
        SharedJson parsed;
        std::string packed;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    void Parse(Kept& kept);
    void KeepWithinBudget();

    std::size_t budget;
    LetGo letGo;
    std::map<std::string, Kept, std::less<>> results;
    std::size_t parsedBytes = 0;
    std::uint64_t uses = 0;
};

}
