#include "Vestra/Story/Corvalis/ImageLoaders/ImageLoaderBase.h"

namespace Vestra::Story::Corvalis
{

ScopeExit ImageLoaderBase::MarkLoading()
{
    isLoading = true;
    return ScopeExit(Guard(this, [this] { isLoading = false; }));
}

Routine ImageLoaderBase::Read(std::string fileName, ResourceData::BytesCallback callback) const
{
    if (package)
        co_await package->LoadByte(std::move(callback), std::move(fileName));
}

}
