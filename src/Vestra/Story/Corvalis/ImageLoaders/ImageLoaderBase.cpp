/*
 * Ties the loading flag to the life of a scope object, and passes reads on to the package if there
 * is one.
 */
#include "Vestra/Story/Corvalis/ImageLoaders/ImageLoaderBase.h"

namespace Vestra::Story::Corvalis
{

ScopeExit ImageLoaderBase::MarkLoading()
{
    isLoading = true;
    return ScopeExit(Guard(this, [this] { isLoading = false; }));
}

Routine ImageLoaderBase::Read(std::string fileName, ResourceData::Decoder decode) const
{
    if (package)
        co_await package->LoadDecoded(std::move(decode), std::move(fileName));
}

}
