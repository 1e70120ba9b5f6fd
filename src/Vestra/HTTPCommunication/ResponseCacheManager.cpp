#include "Vestra/HTTPCommunication/ResponseCacheManager.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Vestra/HTTPCommunication/AnswerRules.h"
#include "Vestra/HTTPCommunication/WWWClient.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"
#include "Vestra/Utilities/DictExtension.h"
#include "Vestra/Utilities/Hash.h"

namespace Vestra::HTTPCommunication
{

namespace
{

namespace Prefs = Utilities::CustomPlayerPrefs;

/// The preference that maps each entry to the master hash that it was saved under.
constexpr const char* MetaKey = "S2qyssufx1PbztxnpoljBM4";

std::string VersionKey(const RequestParam& action)
{
    return action.actionName + "__" + WriteJson(action.apiParameters);
}

JsonObject Versions()
{
    const std::optional<Json> versions = ParseJson(Prefs::GetString(MetaKey));
    return versions && versions->is_object() ? versions->get_object() : JsonObject{};
}

/// A stamp that has run out is set to the clock, so that the answer about to be fetched lives a whole period.
bool RenewIfExpired(const std::string& actionName, std::int64_t clock)
{
    const std::int64_t age = SaturatingSubtract(clock, User::UserConfig::GetAPITenkTime(actionName));
    if (age > -ResponseCacheManager::LifetimeSeconds && age < ResponseCacheManager::LifetimeSeconds)
        return false;
    User::UserConfig::SetAPITenkTime(actionName, clock);
    return true;
}

}

ResponseBody ResponseCacheManager::GetData(const RequestData& batch)
{
    if (!batch.isMasterApi)
        return {};

    const std::string hash = User::UserConfig::GetMasterAPIHash();
    const std::int64_t clock = User::UserConfig::GetMasterTenkTime();
    const JsonObject versions = Versions();
    ResponseBody body{.header = {{"status", Response::ApiSuccessCode}}};
    for (const RequestParam& action : batch.requestParams)
    {
        if (RenewIfExpired(action.actionName, clock))
            continue;
        if (Utilities::DictExtension::GetAsStringOption(versions, VersionKey(action)) != hash)
            continue;
        if (SharedJson data = Read(action))
            body.response.push_back({action.actionName, std::move(data)});
    }
    return body;
}

void ResponseCacheManager::Save(const Response& response, const std::vector<RequestParam>& sent)
{
    const auto isNeverCached = [&](const RequestParam& action) {
        return notCacheMasterActions.contains(action.actionName);
    };
    if (!response.IsMasterApi() || std::ranges::any_of(sent, isNeverCached))
        return;

    JsonObject saved;
    for (const RequestParam& action : sent)
    {
        const SharedJson data = response.GetData(action.actionName);
        if (!data)
            continue;
        const std::string key = ActionCacheKeyGen(action);
        saved[VersionKey(action)] = response.MasterHash().value_or("");
        Prefs::SetMasterAPICache(key, data);
        memoryCache.Put(key, data);
    }
    // Only once the file holds the entries: otherwise, after a full disk, the next start would take the old entries for
    // the new version. That comes after the flush that the new hash makes, so it makes its own.
    Prefs::FlushMasterAPICache([saved = std::move(saved)](bool written) {
        if (!written)
            return;
        JsonObject versions = Versions();
        for (const auto& [key, hash] : saved)
            versions[key] = hash;
        Prefs::SetString(MetaKey, WriteJson(versions));
        Prefs::Flush();
    });
}

void ResponseCacheManager::DeleteCacheAll()
{
    Prefs::DeleteKey(MetaKey);
}

std::string ResponseCacheManager::ActionCacheKeyGen(const RequestParam& action)
{
    return "action_cache_" + Utilities::Hash::MakeSHA1(action.actionName + WriteJson(action.apiParameters));
}

SharedJson ResponseCacheManager::Read(const RequestParam& action)
{
    const std::string key = ActionCacheKeyGen(action);
    if (SharedJson held = memoryCache.Get(key))
        return held;
    std::optional<Json> stored = ParseJson(Prefs::GetMasterAPICache(key), WWWClient::AnswerBudget);
    if (!stored)
        return nullptr;
    // One kept before its records were checked, or spoilt on the disk, is asked for again.
    if (!Service<AnswerRules>().IsReadable(action.actionName, *stored, true))
    {
        Log::Warning("The kept master {} does not read, and is asked for again", action.actionName);
        return nullptr;
    }
    auto data = std::make_shared<const Json>(std::move(*stored));
    memoryCache.Put(key, data);
    return data;
}

}
