#pragma once

#include "App/Common/Api/ApiCall.h"
#include "App/Common/Api/ApiModels.h"
#include "Engine/Core/Component.h"
#include "Engine/Data/DateTime.h"
#include "Engine/Data/Record.h"
#include "Vestra/HTTPCommunication/KeptResults.h"
#include "Vestra/HTTPCommunication/RequestData.h"
#include "Vestra/HTTPCommunication/Response.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

#include <map>

namespace App::Common::Api
{

using Vestra::HTTPCommunication::HeaderChecks;
using Vestra::HTTPCommunication::RequestDataPtr;
using Vestra::HTTPCommunication::SharedJson;
using Vestra::HTTPCommunication::WWWRecoverableError;

using RecoverableErrorCallback = std::function<void(const WWWRecoverableError&)>;

/// Whether user results go into, or are read from, the user-response cache rather than only the last response.
enum class UserCache
{
    No,
    Yes
};

/// The broker between the screens and the server: it sends one call at a time, caches user results, keeps the
/// server's clock and reads results into records.
class ApiRequestManager : public Component
{
public:
    using Response = Vestra::HTTPCommunication::Response;

    struct Call
    {
        RequestDataPtr master;
        RequestDataPtr user;
        /// The statuses that go to `onRecoverableError` instead of the common notice.
        std::vector<std::string> recoverableErrorCodes;
        RecoverableErrorCallback onRecoverableError;
        UserCache userCache = UserCache::Yes;
    };

    static ApiRequestManager& InstallBindings();

    static RequestDataPtr CreateMasterRequestData(const std::vector<MasterCall>& calls, HeaderChecks checks = {});
    /// The cache may answer whatever has no parameters and is not `Fresh`. The resource hash is always checked.
    static RequestDataPtr CreateUserRequestData(const std::vector<UserCall>& calls, bool isAppVersionUpCheck = true);
    static RequestDataPtr CreateUserForceRequestData(const std::vector<UserCall>& calls, HeaderChecks checks = {});

    /// Sends both batches at once. A call that asks just what the call in flight asks shares its answer, so that a
    /// double tap sends nothing twice; any other waits for the broker to be free and then sends its own.
    Routine Request(Call call);
    /// Records a call that was refused before anything was sent.
    void Refuse();
    /// Frees the broker after a batch that will never report.
    void Reset();

    bool IsBusy() const { return inFlight != nullptr; }
    bool IsCompleted() const { return isCompleted; }
    bool IsSucceeded() const { return isSucceeded; }
    const std::optional<Response>& MasterResponse() const { return masterResponse; }
    const std::optional<Response>& UserResponse() const { return userResponse; }

    /// The server's clock as of the last user batch; it does not tick in between.
    std::int64_t Timestamp() const { return timestamp; }
    std::int64_t TimeZoneOffset() const { return timeZoneOffset; }
    /// The server's wall clock.
    Engine::DateTime DateTime() const
    {
        return Engine::DateTime::FromUnixSeconds(Engine::SaturatingAdd(timestamp, timeZoneOffset));
    }

    bool IsCache(UserApi action) const;
    /// The next batch sends the action. Until then, typed reads still give the old result.
    void RemoveCache(UserApi action);
    void AllRemoveCache();

    // Typed reads. Each gives a fresh record that the caller may edit. A master result lasts only until the next
    // master batch, so read it right after the request.

    /// The result of the record's own action; an empty record when there is none.
    template <class T>
        requires MasterRecord<T> || UserRecord<T>
    T Get() const
    {
        static_assert(!(MasterRecord<T> && UserRecord<T>), "Both APIs give this record: name the action.");
        if constexpr (MasterRecord<T>)
            return Get<T>(MasterApiOf<T>);
        else
            return Get<T>(UserApiOf<T>);
    }

    /// For a record that several actions share.
    template <class T, class Api>
    T Get(Api action) const
    {
        std::optional<T> record = GetClassData<T>(action);
        return record ? std::move(*record) : T();
    }

    // The same, for callers to whom absence matters.
    template <MasterRecord T>
    std::optional<T> GetMasterClassData() const
    {
        return GetClassData<T>(MasterApiOf<T>);
    }

    template <UserRecord T>
    std::optional<T> GetUserClassData(UserCache cache = UserCache::Yes) const
    {
        return GetClassData<T>(UserApiOf<T>, cache);
    }

    template <class T>
    std::optional<T> GetClassData(MasterApi action) const
    {
        return Read<T>(FindResult(GetApiInfo(action).actionName, true, UserCache::No));
    }

    template <class T>
    std::optional<T> GetClassData(UserApi action, UserCache cache = UserCache::Yes) const
    {
        return Read<T>(FindResult(GetApiInfo(action).actionName, false, cache));
    }

    /// What the typed reads are made from; null when there is none.
    SharedJson FindResult(std::string_view actionName, bool isMaster, UserCache cache) const;

    // Untyped results of successful answers; null when there is none.
    SharedJson GetData(std::string_view actionName, bool isMaster, UserCache cache) const;
    SharedJson GetData(MasterApi action) const { return GetData(GetApiInfo(action).actionName, true, UserCache::No); }
    SharedJson GetData(UserApi action, UserCache cache) const;

    /// The records of a list-shaped result.
    static std::vector<JsonObject> FindList(const std::optional<Response>& response, const ApiInfo& info);

private:
    struct RequestInner;
    struct Asked;
    struct Exchange;

    struct CacheEntry
    {
        /// The last result answers for the action: not once removed, nor when it is no object.
        bool isAnswer = false;
        std::optional<std::int64_t> storedAt;
    };

    template <class T>
    static std::optional<T> Read(const SharedJson& result)
    {
        if (!result || result->is_null())
            return std::nullopt;
        return ReadRecord<T>(*result);
    }

    void OnFrame() override;
    /// Takes out of the user batch what the cache answers; a batch with nothing left is dropped.
    void AnswerFromCache(Call& call) const;
    Routine ShareAnswer(std::shared_ptr<Exchange> exchange, RecoverableErrorCallback onRecoverableError);
    const CacheEntry* FindCacheEntry(std::string_view actionName) const;
    bool CanAnswerFromCache(const Vestra::HTTPCommunication::RequestParam& action) const;
    void Finish(Exchange& exchange);
    void StoreInCache(const Vestra::HTTPCommunication::RequestData& batch);

    std::shared_ptr<Exchange> inFlight;
    bool isCompleted = false;
    bool isSucceeded = false;
    std::int64_t timestamp = 0;
    std::int64_t timeZoneOffset = Response::DefaultTimeZoneOffset;
    std::optional<Response> masterResponse;
    std::optional<Response> userResponse;
    std::map<std::string, CacheEntry, std::less<>> userResponseCache;
    /// The last result of each cached action, which stays after a removal. Rankings and long lists would otherwise
    /// stay parsed for good; reading one that was packed parses it again, hence mutable.
    mutable Vestra::HTTPCommunication::KeptResults lastResults{512 << 10,
                                                               Vestra::HTTPCommunication::KeptResults::LetGo::Pack};
};

}
