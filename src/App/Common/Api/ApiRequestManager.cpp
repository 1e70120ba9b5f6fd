/*
 * Sends batches of API calls to the server one exchange at a time, and answers user actions from a
 * cache where it can. Request runs as a routine: it strips the cached user actions, waits or
 * shares while another exchange is in flight, sends the master and user batches, then lets Finish
 * copy the outcome into the members that the read methods use. OnFrame does that last step for an
 * exchange whose routine ended early. The cache has two halves, marks per action in
 * userResponseCache and the results themselves in lastResults, and they are cleared separately.
 */
#include "App/Common/Api/ApiRequestManager.h"

#include "App/Common/Api/ListBounds.h"
#include "App/Common/Api/MasterReading.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Vestra/HTTPCommunication/AnswerRules.h"
#include "Vestra/HTTPCommunication/RequestWWW.h"
#include "Vestra/HTTPCommunication/ResponseCacheManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::Common::Api
{

using Vestra::HTTPCommunication::RequestData;
using Vestra::HTTPCommunication::RequestParam;
using Vestra::HTTPCommunication::RequestWWW;
namespace UserConfig = Vestra::User::UserConfig;

namespace
{

/// Whether a result is the object that its action's records are read from, with the list that the catalogue names in
/// it: a draw whose result is a list, or a card list without its cards, would show as though the server had none.
bool IsShapedAsItsRecord(std::string_view action, const Json& data, bool isMaster)
{
    const JsonObject* result = data.if_object();
    if (!result)
        return false;
    const ApiInfo* info = FindApiInfo(action, isMaster);
    // An action without a catalogue entry or a named list passes with any object. With a list key
    // of "cards", {"cards":[]} passes, while {} and {"cards":null} do not.
    if (!info || !info->listKey || info->listKey->empty())
        return true;
    const Json* list = result->if_contains(*info->listKey);
    return list && list->is_array();
}

// Gives a batch even when every call is left out; AnswerFromCache later drops an empty user batch.
template <class Api>
RequestDataPtr MakeBatch(const std::vector<ApiCall<Api>>& calls, HeaderChecks checks, bool forceAll)
{
    const auto batch =
        std::make_shared<RequestData>(RequestData{.isMasterApi = std::same_as<Api, MasterApi>, .checks = checks});
    for (const ApiCall<Api>& call : calls)
    {
        // Parameters that are present but empty still keep the action away from the cache, because
        // the test is whether they were given, not what they hold.
        if (call.isIncluded)
            batch->requestParams.push_back({.actionName = std::string(GetApiInfo(call.action).actionName),
                                            .apiParameters = call.parameters.value_or(JsonObject{}),
                                            .isUseCacheUserApi = !forceAll && !call.isForced && !call.parameters});
    }
    return batch;
}

}

/// One batch in flight.
struct ApiRequestManager::RequestInner
{
    bool isCompleted = false;
    std::optional<Response> response;
    std::optional<WWWRecoverableError> recoverableError;
    std::int64_t timestamp = 0;
    std::int64_t timeZoneOffset = Response::DefaultTimeZoneOffset;

    /// Null without a batch.
    static std::shared_ptr<RequestInner> Send(const RequestDataPtr& batch, const std::vector<std::string>& codes)
    {
        if (!batch)
            return nullptr;
        // The callbacks share ownership, so an answer that comes after Reset still has somewhere
        // to write.
        const auto inner = std::make_shared<RequestInner>();
        RequestWWW::CallBack callBack{.onFinishedJson = [inner](const Response& answer) { inner->OnFinished(answer); },
                                      .onError = [inner](const WebRequest&) { inner->isCompleted = true; }};
        for (const std::string& code : codes)
            callBack.onRecoverableErrors[code] = [inner](const WWWRecoverableError& error) { inner->OnRefused(error); };
        RequestWWW::Create(batch, std::move(callBack))->Request();
        return inner;
    }

    void OnFinished(const Response& answer)
    {
        response = answer;
        timestamp = answer.Timestamp();
        timeZoneOffset = answer.TimeZoneOffset();
        isCompleted = true;
    }

    // Does not mark the batch completed; only the finished and error callbacks do that.
    void OnRefused(const WWWRecoverableError& error)
    {
        recoverableError = error;
        timestamp = error.timestamp;
        timeZoneOffset = error.timeZoneOffset;
    }
};

/// What a call asks of the server, as it stood before the HTTP layer's master cache took its part.
struct ApiRequestManager::Asked
{
    // Held by value, because the caller's batch is shared and loses actions after this copy is
    // taken.
    std::optional<RequestData> master;
    std::optional<RequestData> user;
    std::vector<std::string> codes;
    UserCache userCache = UserCache::Yes;

    static Asked Of(const Call& call)
    {
        const auto copy = [](const RequestDataPtr& batch) {
            return batch ? std::optional<RequestData>(*batch) : std::nullopt;
        };
        return {copy(call.master), copy(call.user), call.recoverableErrorCodes, call.userCache};
    }

    // The error callback is no part of the comparison, so two calls that differ only there share
    // one answer. The codes do count, in their order.
    bool operator==(const Asked&) const = default;
};

struct ApiRequestManager::Exchange
{
    Call call;
    Asked asked;
    std::shared_ptr<RequestInner> master;
    std::shared_ptr<RequestInner> user;
    /// The caller's routine ended first, so the broker has to see the exchange out itself.
    bool isAbandoned = false;
    /// Its answer is stored, and may be read.
    bool isFinished = false;

    // A missing batch counts as completed and succeeded, so a call answered wholly from the cache
    // ends well without sending anything.
    bool IsCompleted() const { return (!master || master->isCompleted) && (!user || user->isCompleted); }
    bool IsSucceeded() const { return (!master || master->response) && (!user || user->response); }

    void RaiseRecoverableErrors(const RecoverableErrorCallback& onRecoverableError) const
    {
        // Master comes before user, and if both were refused the callback runs twice.
        for (const auto& inner : {master, user})
        {
            if (inner && inner->recoverableError)
                Invoke(onRecoverableError, *inner->recoverableError);
        }
    }
};

ApiRequestManager& ApiRequestManager::InstallBindings()
{
    Service<Vestra::HTTPCommunication::ResponseCacheManager>().notCacheMasterActions.emplace(
        GetApiInfo(MasterApi::StoryTicket).actionName);
    auto& rules = Service<Vestra::HTTPCommunication::AnswerRules>();
    // The shape is tested first, so the later checks run only on an object that has its list.
    // Master results must also read as their record; user results need not.
    rules.masterReads = [](std::string_view action, const Json& data) {
        return IsShapedAsItsRecord(action, data, true) && ListsWithinBounds(action, data, true) &&
               ReadsAsItsRecord(action, data);
    };
    rules.userReads = [](std::string_view action, const Json& data) {
        return IsShapedAsItsRecord(action, data, false) && ListsWithinBounds(action, data, false);
    };
    return Install<ApiRequestManager>("ApiRequestManager");
}

RequestDataPtr ApiRequestManager::CreateMasterRequestData(const std::vector<MasterCall>& calls, HeaderChecks checks)
{
    return MakeBatch(calls, checks, false);
}

RequestDataPtr ApiRequestManager::CreateUserRequestData(const std::vector<UserCall>& calls, bool isAppVersionUpCheck)
{
    return MakeBatch(calls, {.appVersion = isAppVersionUpCheck}, false);
}

RequestDataPtr ApiRequestManager::CreateUserForceRequestData(const std::vector<UserCall>& calls, HeaderChecks checks)
{
    return MakeBatch(calls, checks, true);
}

Routine ApiRequestManager::Request(Call call)
{
    // A loop, since another waiting call may take the broker first when it becomes free.
    while (IsBusy())
    {
        // Repeated on each pass, because the exchange that just ended may have cached some of
        // these actions. It also has to precede the comparison, as the call in flight was recorded
        // after the same stripping.
        AnswerFromCache(call);
        if (inFlight->asked == Asked::Of(call))
        {
            co_await ShareAnswer(inFlight, std::move(call.onRecoverableError));
            co_return;
        }
        Log::Info("A request waits for the one in flight");
        co_await Until([this] { return !IsBusy(); });
    }

    AnswerFromCache(call);
    // Before the HTTP layer's master cache takes its part of the batch.
    Asked asked = Asked::Of(call);
    // The initializers run in order, so the call and its comparison copy are in place before
    // either batch is sent.
    const auto exchange = std::make_shared<Exchange>(Exchange{
        .call = call,
        .asked = std::move(asked),
        .master = RequestInner::Send(call.master, call.recoverableErrorCodes),
        .user = RequestInner::Send(call.user, call.recoverableErrorCodes),
    });
    inFlight = exchange;
    // OnFrame rests its hook whenever nothing is in flight, so each exchange has to wake it again.
    WakeFrameHook();
    isCompleted = false;
    // Runs on a normal end too, where it changes nothing: Finish has already taken the exchange
    // out of inFlight, the only place OnFrame looks.
    const ScopeExit abandon([exchange] { exchange->isAbandoned = true; });
    // Even a batch that the master cache answered holds the broker until its caller can read the results.
    if (call.master || call.user)
        co_await Until([exchange] { return exchange->IsCompleted(); });

    Finish(*exchange);
    // Comes after Finish, so the callback finds the outcome stored and this exchange no longer
    // holding the broker.
    exchange->RaiseRecoverableErrors(call.onRecoverableError);
}

void ApiRequestManager::AnswerFromCache(Call& call) const
{
    if (!call.user)
        return;
    // Erases in the shared batch itself, so whoever else holds the pointer sees the shorter list.
    std::erase_if(call.user->requestParams, [this](const RequestParam& action) { return CanAnswerFromCache(action); });
    if (call.user->requestParams.empty())
        call.user = nullptr;
}

Routine ApiRequestManager::ShareAnswer(std::shared_ptr<Exchange> exchange, RecoverableErrorCallback onRecoverableError)
{
    Log::Info("A request like the one in flight is not sent again; it takes that one's answer");
    co_await Until([exchange] { return exchange->isFinished; });
    // A call that started since may have set the flag, but the caller reads the outcome of the one it shared.
    isSucceeded = exchange->IsSucceeded();
    exchange->RaiseRecoverableErrors(onRecoverableError);
}

void ApiRequestManager::OnFrame()
{
    // Only an exchange in flight can be left behind by its caller; the next one wakes the hook.
    if (!inFlight)
        return RestFrameHook();
    // The local copy keeps the exchange alive: Finish clears inFlight and goes on reading the
    // exchange it was given.
    if (const auto exchange = inFlight; exchange->isAbandoned && exchange->IsCompleted())
        Finish(*exchange);
}

void ApiRequestManager::Finish(Exchange& exchange)
{
    exchange.isFinished = true;
    // After a reset, a newer call may be the one in flight.
    if (inFlight.get() == &exchange)
        inFlight = nullptr;
    // Stays false when a reset let a newer call in, because that one is still running.
    isCompleted = !IsBusy();
    isSucceeded = exchange.IsSucceeded();

    // A batch that was not part of the exchange leaves its earlier response readable; one that
    // failed empties it.
    if (exchange.master)
        masterResponse = exchange.master->response;
    if (!exchange.user)
        return;
    userResponse = exchange.user->response;
    timestamp = exchange.user->timestamp;
    timeZoneOffset = exchange.user->timeZoneOffset;
    // Needs userResponse to be set already, since StoreInCache reads from it and not from the
    // exchange.
    if (isSucceeded && exchange.call.userCache == UserCache::Yes)
        StoreInCache(*exchange.call.user);
}

void ApiRequestManager::Refuse()
{
    isSucceeded = false;
}

// The routine still waiting on the old exchange keeps it alive, and may yet finish it and store
// its answer.
void ApiRequestManager::Reset()
{
    isCompleted = false;
    inFlight = nullptr;
}

const ApiRequestManager::CacheEntry* ApiRequestManager::FindCacheEntry(std::string_view actionName) const
{
    const auto found = userResponseCache.find(actionName);
    return found == userResponseCache.end() ? nullptr : &found->second;
}

bool ApiRequestManager::CanAnswerFromCache(const RequestParam& action) const
{
    const CacheEntry* entry = FindCacheEntry(action.actionName);
    if (!action.isUseCacheUserApi || !entry || !entry->storedAt)
        return false;
    // A result must be strictly newer than both marks. With marks 90 and 100, one stored at 100 is
    // requested again and one stored at 101 is not.
    if (*entry->storedAt <= std::max(UserConfig::GetUserCacheAtPerAll(), UserConfig::GetUserCacheAtPerUser()))
        return false;
    Log::Info("API実行結果をcacheデータから取り出しました : {}", action.actionName);
    return true;
}

// Requires a userResponse that holds a value; Finish ensures it by calling only after success.
void ApiRequestManager::StoreInCache(const RequestData& batch)
{
    for (const RequestParam& action : batch.requestParams)
    {
        // The two marks work apart: storedAt decides whether the action is sent again, isAnswer
        // whether GetData may read the kept result.
        CacheEntry& entry = userResponseCache[action.actionName];
        const SharedJson data = userResponse->GetData(action.actionName);
        entry.isAnswer = data && data->is_object();
        // Without a new result, the previous one stays in lastResults.
        if (SharedJson result = userResponse->FindResult(action.actionName))
            lastResults.Put(action.actionName, std::move(result));
        entry.storedAt = userResponse->Timestamp();
    }
    // Runs after the loop, so an action that is both in the batch and in this list ends without a
    // time and is sent again next time. Its result stays readable.
    for (const std::string& path : batch.listCacheClearTimeApi)
        userResponseCache[path].storedAt.reset();
}

// Says nothing of age: an action can be cached here and still be sent again by the next batch.
bool ApiRequestManager::IsCache(UserApi action) const
{
    return GetData(action, UserCache::Yes) != nullptr;
}

void ApiRequestManager::RemoveCache(UserApi action)
{
    CacheEntry& entry = userResponseCache[std::string(GetApiInfo(action).actionName)];
    // Untyped cached reads by UserApi give null from here on, while FindResult ignores this flag
    // and still finds the kept result.
    entry.isAnswer = false;
    entry.storedAt.reset();
}

void ApiRequestManager::AllRemoveCache()
{
    userResponseCache.clear();
    lastResults.Clear();
    UserConfig::SetUserCacheAtPerAll(std::numeric_limits<std::int64_t>::max());
    UserConfig::SetUserCacheAtPerUser(std::numeric_limits<std::int64_t>::max());
}

SharedJson ApiRequestManager::FindResult(std::string_view actionName, bool isMaster, UserCache cache) const
{
    if (!isMaster && cache == UserCache::Yes)
        return lastResults.Get(actionName);
    const auto& response = isMaster ? masterResponse : userResponse;
    return response ? response->FindResult(actionName) : nullptr;
}

SharedJson ApiRequestManager::GetData(std::string_view actionName, bool isMaster, UserCache cache) const
{
    const CacheEntry* entry = FindCacheEntry(actionName);
    // Without a usable entry this falls through to the last user response, whereas the UserApi
    // overload gives null for a cached read.
    if (!isMaster && cache == UserCache::Yes && entry && entry->isAnswer)
        return lastResults.Get(actionName);
    const auto& response = isMaster ? masterResponse : userResponse;
    return response ? response->GetData(actionName) : nullptr;
}

SharedJson ApiRequestManager::GetData(UserApi action, UserCache cache) const
{
    const std::string_view actionName = GetApiInfo(action).actionName;
    if (cache == UserCache::No)
        return GetData(actionName, false, cache);
    const CacheEntry* entry = FindCacheEntry(actionName);
    return entry && entry->isAnswer ? lastResults.Get(actionName) : nullptr;
}

std::vector<JsonObject> ApiRequestManager::FindList(const std::optional<Response>& response, const ApiInfo& info)
{
    const SharedJson data = response && !info.primaryKey.empty() ? response->GetData(info.actionName) : nullptr;
    // A list key calls for an object and no list key for anything else; a bare value such as 5
    // passes here but yields no records below.
    if (!data || data->is_object() != info.listKey.has_value())
        return {};

    std::vector<JsonObject> records;
    const auto keepIfRecord = [&](const Json& value) {
        if (value.is_object())
            records.push_back(value.get_object());
    };
    // An empty key means that the object's members are the records: {"1":{"a":1},"2":null} gives
    // one, as values that are not objects are skipped.
    if (info.listKey == "")
    {
        for (const auto& member : data->get_object())
            keepIfRecord(member.value());
    }
    else if (const Json* list = info.listKey ? data->get_object().if_contains(*info.listKey) : data.get();
             list && list->is_array())
        std::ranges::for_each(list->get_array(), keepIfRecord);
    return records;
}

}
