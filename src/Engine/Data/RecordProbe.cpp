/*
 * Announces fields to the innermost listener of the thread, under a path built from the scopes
 * open at that moment.
 */
#include "Engine/Data/RecordProbe.h"

#include "Engine/Data/Strings.h"

namespace Engine
{

namespace
{

thread_local RecordProbe* current = nullptr;

}

RecordProbe::RecordProbe(Listener listener) : outer(current), listener(std::move(listener))
{
    current = this;
}

RecordProbe::~RecordProbe()
{
    current = outer;
}

// Keeps the probe found at the start, so that the destructor takes the key off the same one.
RecordProbe::Scope::Scope(std::string_view key, Kind kind, bool isList) : probe(current), kind(kind), isList(isList)
{
    if (!probe)
        return;
    probe->keys.emplace_back(key);
    probe->listener({Strings::Join(probe->keys, "/"), kind, isList, std::nullopt});
}

void RecordProbe::Scope::Read(std::size_t entries) const
{
    if (probe)
        probe->listener({Strings::Join(probe->keys, "/"), kind, isList, entries});
}

RecordProbe::Scope::~Scope()
{
    if (probe)
        probe->keys.pop_back();
}

}
