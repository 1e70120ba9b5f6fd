/*
 * Parses the text of an answer into a header and a list of results, and gives typed access to
 * both. ResponseBody::Parse moves the values out of the parsed document, and a Response then wraps
 * the body and, for the master API, fills its gaps from cached results. The getters read the
 * header anew on each call.
 */
#include "Vestra/HTTPCommunication/Response.h"

#include "Engine/Core/Log.h"
#include "Vestra/HTTPCommunication/WWWClient.h"
#include "Vestra/Utilities/DictExtension.h"

namespace Vestra::HTTPCommunication
{

using namespace Utilities::DictExtension;

std::optional<ResponseBody> ResponseBody::Parse(std::string_view text)
{
    std::optional<Json> parsed = ParseJson(text, WWWClient::AnswerBudget);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    JsonObject& document = parsed->get_object();
    Json* header = document.if_contains("header");
    if (!header || !header->is_object())
        return std::nullopt;

    ResponseBody body{.header = std::move(header->get_object())};
    Json* results = document.if_contains("response");
    // An answer without a list of results is still valid and keeps its header.
    if (!results || !results->is_array())
        return body;
    for (Json& result : results->get_array())
    {
        // Entries that are not objects are skipped.
        if (JsonObject* entry = result.if_object())
        {
            // Each result owns its values, so that a cache that keeps one of them does not keep the whole answer.
            Json* data = entry->if_contains("data");
            // A missing "data" gives a null pointer, but a "data" of null gives a pointer to a
            // JSON null, which counts as present.
            body.response.push_back(
                {GetAsString(*entry, "action"), data ? std::make_shared<const Json>(std::move(*data)) : nullptr});
        }
    }
    return body;
}

Response::Response(ResponseBody answer, bool isMaster, const std::vector<ResponseJson>& cached)
    : body(std::move(answer)), isMasterApi(isMaster)
{
    if (!isMasterApi)
        return;
    for (const ResponseJson& result : cached)
    {
        // A fresh result wins over a cached one: if the answer holds A and the cache A and B, the
        // list is the fresh A, then the cached B.
        if (std::ranges::count(body.response, result.action, &ResponseJson::action) == 0)
            body.response.push_back(result);
    }
}

std::optional<std::string> Response::Status() const
{
    return GetAsStringOption(body.header, "status");
}

std::optional<std::string> Response::MasterHash() const
{
    return GetAsStringOption(body.header, "master_hash");
}

std::int64_t Response::UserCacheAtPerAll() const
{
    return GetAsLong(body.header, "user_cache_at_per_all");
}

std::int64_t Response::UserCacheAtPerUser() const
{
    return GetAsLong(body.header, "user_cache_at_per_user");
}

SharedJson Response::FindResult(std::string_view action) const
{
    const auto found = std::ranges::find(body.response, action, &ResponseJson::action);
    // Null can mean that the action has no result or that its result came without data.
    return found == body.response.end() ? nullptr : found->data;
}

void Response::LogWarning() const
{
    if (isMasterApi)
        Log::Warning("<color=red>[{}] マスターAPIのレスポンスからは正しいTimestampを取得できません</color>",
                     body.response.empty() ? "不明なアクション" : body.response.front().action);
}

std::int64_t Response::UserValue(std::string_view key, std::int64_t absent) const
{
    // The default applies to a master answer even if its header holds the key, so its time zone
    // offset is 28800 whatever was sent.
    return isMasterApi ? absent : GetAsLong(body.header, key, absent);
}

}
