#pragma once

#include "Vestra/ResourceData/BaseBinder.h"

#include <map>

namespace Vestra::ResourceData
{

/// One binder for each package code, so that a package is mounted once however many screens load it.
class BinderCache
{
public:
    /// Null when there is none.
    BinderPtr Get(const std::string& code) const;
    /// A code that is cached already keeps its binder.
    void Set(const std::string& code, BinderPtr binder);
    bool Exists(const std::string& code) const { return cache.contains(code); }

    // These remove binders and dispose them, one after the other.
    Routine Flush() { return ExceptFlush({}); }
    Routine Flush(std::vector<std::string> codes);
    Routine ExceptFlush(const std::vector<std::string>& codesToKeep);

private:
    std::map<std::string, BinderPtr> cache;
};

}
