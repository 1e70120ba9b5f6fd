/*
 * Turns an incoming link into a path, its query values and a scene request, and holds it until
 * links are enabled. A link goes from `OnDeepLinkActivated` through `TryCreateDeepLinkData` into
 * one pending slot. `TryConsumePendingDeepLink` empties the slot, raises the event and passes the
 * scene name and parameters to `IDeepLinkActions`. Links start out disabled, and each additive
 * scene load disables them again.
 */
#include "Vestra/SceneManager/DeepLinkManager.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Url.h"
#include "Platform/Activity.h"

namespace Vestra::SceneManager
{

DeepLinkParameter::DeepLinkParameter(const QueryMap& query)
    : sceneName(GetValue(query, "scene_name")), sceneParams(CreateSceneParams(query)),
      visible(GetIntValue(query, "visible", 0))
{
}

std::optional<std::string> DeepLinkParameter::GetValue(const QueryMap& query, const std::string& key)
{
    // A key that is present without a value gives an empty string, not null.
    return query.contains(key) ? std::optional(query.at(key)) : std::nullopt;
}

int DeepLinkParameter::GetIntValue(const QueryMap& query, const std::string& key, int defaultValue)
{
    return ParseInt(GetValue(query, key).value_or("")).value_or(defaultValue);
}

JsonObject DeepLinkParameter::CreateSceneParams(const QueryMap& query)
{
    const std::string text = GetValue(query, SceneParamsQueryKey).value_or("");
    // A link without parameters is normal and gives no warning, unlike text that cannot be used.
    if (text.empty())
        return {};
    const std::optional<Json> json = ParseJson(text);
    if (json && json->is_object())
        return json->get_object();
    Log::Warning("DeepLinkManager failed to parse scene_params: the text is not a JSON object");
    return {};
}

std::optional<std::string> DeepLinkData::GetQueryParameter(const std::string& key) const
{
    return DeepLinkParameter::GetValue(queryParameters, key);
}

DeepLinkManager& DeepLinkManager::InstallBindings()
{
    return Install<DeepLinkManager>("DeepLinkManager");
}

void DeepLinkManager::OnCreated()
{
    auto* activity = TryResolve<Platform::IActivity>();
    if (!activity)
        return;
    activity->linkActivated.Add(Bind(this, &DeepLinkManager::OnDeepLinkActivated));
    // The link that launched the app is asked for directly, as the event only reports links
    // activated after the subscription.
    if (const std::string link = activity->LaunchLink(); !link.empty())
        OnDeepLinkActivated(link);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& link)
{
    std::optional<DeepLinkData> data = TryCreateDeepLinkData(link);
    // An invalid link leaves an earlier pending one in place; a valid one replaces it.
    if (!data)
        return Log::Warning("DeepLinkManager received an invalid URL: {}", link);
    pendingDeepLinkData = std::move(data);
    if (isDeepLinkEnabled)
        TryConsumePendingDeepLink();
}

void DeepLinkManager::SetDeepLinkEnabled(bool enabled)
{
    // Set before the link is handled: its action may open a scene, whose load disables links, and
    // a later assignment would undo that.
    isDeepLinkEnabled = enabled;
    if (enabled)
        TryConsumePendingDeepLink();
}

std::optional<DeepLinkData> DeepLinkManager::GetPendingDeepLinkData()
{
    // The exchange leaves the slot empty; a plain move would leave it holding a moved-from value.
    return std::exchange(pendingDeepLinkData, std::nullopt);
}

bool DeepLinkManager::TryConsumePendingDeepLink()
{
    // Taken out before the event is raised, so a handler that calls this again does not handle the
    // link twice. False can also mean that the link named no scene; it is used up all the same.
    const std::optional<DeepLinkData> data = GetPendingDeepLinkData();
    if (!data)
        return false;
    deepLinkReceived.Raise(*data);
    return TryOpenScene(*data);
}

bool DeepLinkManager::TryOpenScene(const DeepLinkData& data)
{
    const std::string sceneName = data.SceneName().value_or("");
    if (sceneName.empty())
        return false;
    Resolve<IDeepLinkActions>().Run(sceneName, data.parameter.sceneParams, this);
    return true;
}

std::optional<DeepLinkData> DeepLinkManager::TryCreateDeepLinkData(const std::string& link)
{
    // Quotes written as `\"` become plain ones, so the JSON in the query can be parsed. An `&`
    // inside a value must be escaped twice: `%2526` becomes `%26` here and `&` after the split,
    // whereas `%26` would already split the query.
    std::string text = Strings::Replace(Url::Unescape(link), "\\", "");
    const std::optional<Url> url = Url::Parse(text);
    if (!url)
        return std::nullopt;
    const QueryMap query = ParseQuery(url->query);
    return DeepLinkData{.url = std::move(text),
                        .path = url->path.empty() ? "/" : url->path,
                        .queryParameters = query,
                        .parameter = DeepLinkParameter(query)};
}

// `?a=1&b&=2&a=3` gives `a` as 3 and `b` as empty: the last duplicate wins, and a piece without a
// key is dropped. Only the first `=` separates, so `x=1=2` gives `x` the value `1=2`.
QueryMap DeepLinkManager::ParseQuery(std::string_view query)
{
    if (query.starts_with('?'))
        query.remove_prefix(1);

    QueryMap values;
    for (const std::string& piece : Strings::Split(query, "&", Strings::Empty::Drop))
    {
        const std::size_t equals = piece.find('=');
        const std::string key = DecodeQueryPart(piece.substr(0, equals));
        if (!key.empty())
            values[key] = equals == std::string::npos ? "" : DecodeQueryPart(piece.substr(equals + 1));
    }
    return values;
}

std::string DeepLinkManager::DecodeQueryPart(std::string_view text)
{
    return Url::Unescape(text);
}

}
