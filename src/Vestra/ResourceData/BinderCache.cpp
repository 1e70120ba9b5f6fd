/*
 * Keeps binders by package code and disposes those that are flushed. ExceptFlush turns the codes
 * to keep into a list of codes to remove, and Flush works through it.
 */
#include "Vestra/ResourceData/BinderCache.h"

#include "Engine/Core/Log.h"

namespace Vestra::ResourceData
{

BinderPtr BinderCache::Get(const std::string& code) const
{
    const auto found = cache.find(code);
    return found == cache.end() ? nullptr : found->second;
}

void BinderCache::Set(const std::string& code, BinderPtr binder)
{
    if (!cache.try_emplace(code, std::move(binder)).second)
        Log::Warning("BinderCache {}はすでにキャッシュされています。このままDisposeしないとリークします。", code);
}

Routine BinderCache::Flush(std::vector<std::string> codes)
{
    for (const std::string& code : codes)
    {
        if (const BinderPtr binder = Get(code))
        {
            // Removed before the wait, so that nobody gets a binder that is being disposed. The
            // local pointer keeps it alive meanwhile.
            cache.erase(code);
            co_await binder->Disporse();
        }
    }
}

Routine BinderCache::ExceptFlush(const std::vector<std::string>& codesToKeep)
{
    // Gathered first, because Flush erases from the map that this loop walks.
    std::vector<std::string> codes;
    for (const auto& [code, binder] : cache)
    {
        if (std::ranges::count(codesToKeep, code) == 0)
            codes.push_back(code);
    }
    return Flush(std::move(codes));
}

}
