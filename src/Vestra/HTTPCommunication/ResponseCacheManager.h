#pragma once

#include "Engine/Core/Object.h"
#include "Vestra/HTTPCommunication/KeptResults.h"
#include "Vestra/HTTPCommunication/RequestData.h"
#include "Vestra/HTTPCommunication/Response.h"

#include <set>

namespace Vestra::HTTPCommunication
{

/// `Service<ResponseCacheManager>()`: the last answer to each master action, on disk and in memory. An entry serves
/// while the server's master hash is the one that it was saved under and its stamp is near the server's clock.
class ResponseCacheManager : public Object
{
public:
    static constexpr std::int64_t LifetimeSeconds = 10800;

    /// The results that the cache can give for a master batch, possibly none; an empty body for a user batch.
    ResponseBody GetData(const RequestData& batch);
    void Save(const Response& response, const std::vector<RequestParam>& sent);
    /// Makes every entry stale.
    static void DeleteCacheAll();

    static std::string ActionCacheKeyGen(const RequestParam& action);

    /// Nothing of a batch that holds one of these is saved.
    std::set<std::string> notCacheMasterActions{"manifest/resource"};

private:
    SharedJson Read(const RequestParam& action);

    /// Masters run to megabytes, and a scene reads only a few of them; those let go are parsed from the disk's cache
    /// again when asked for.
    KeptResults memoryCache{2 << 20, KeptResults::LetGo::Drop};
};

}
