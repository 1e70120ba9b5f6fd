#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Data/Json.h"

#include <map>
#include <optional>

namespace Vestra::SceneManager
{

using QueryMap = std::map<std::string, std::string>;

/// The action that a link asks for.
struct DeepLinkParameter
{
    static constexpr char SceneParamsQueryKey[] = "scene_params";

    DeepLinkParameter() = default;
    explicit DeepLinkParameter(const QueryMap& query);

    static std::optional<std::string> GetValue(const QueryMap& query, const std::string& key);
    static int GetIntValue(const QueryMap& query, const std::string& key, int defaultValue);
    /// Empty when the key is absent, or its text is not a JSON object.
    static JsonObject CreateSceneParams(const QueryMap& query);

    std::optional<std::string> sceneName;
    JsonObject sceneParams;
    int visible = 0;
};

struct DeepLinkData
{
    std::optional<std::string> SceneName() const { return parameter.sceneName; }
    std::optional<std::string> GetQueryParameter(const std::string& key) const;

    std::string url;
    std::string path;
    QueryMap queryParameters;
    DeepLinkParameter parameter;
};

/// Runs the action of a link as a banner's would be run. Anybody can send a link, so it is not to be trusted.
class IDeepLinkActions
{
public:
    virtual ~IDeepLinkActions() = default;

    virtual void Run(const std::string& sceneName, const JsonObject& sceneParams, Ref<Component> caller) = 0;
};

/// Holds the newest link that opened the app until a screen is ready for it.
class DeepLinkManager : public Component
{
public:
    static DeepLinkManager& InstallBindings();
    static DeepLinkManager& Instance() { return InstallBindings(); }

    void OnDeepLinkActivated(const std::string& link);

    bool IsDeepLinkEnabled() const { return isDeepLinkEnabled; }
    void EnableDeepLink() { SetDeepLinkEnabled(true); }
    void DisableDeepLink() { SetDeepLinkEnabled(false); }
    void SetDeepLinkEnabled(bool enabled);

    const std::optional<DeepLinkData>& PendingDeepLinkData() const { return pendingDeepLinkData; }
    /// Takes the pending link away without handling it.
    std::optional<DeepLinkData> GetPendingDeepLinkData();
    bool TryConsumePendingDeepLink();
    bool TryOpenScene(const DeepLinkData& data);

    /// The whole link is unescaped before its query is split, so values are decoded twice.
    static std::optional<DeepLinkData> TryCreateDeepLinkData(const std::string& link);
    static QueryMap ParseQuery(std::string_view query);
    static std::string DecodeQueryPart(std::string_view text);

    /// Before the link's action runs.
    Event<const DeepLinkData&> deepLinkReceived;

protected:
    void OnCreated() override;

private:
    bool isDeepLinkEnabled = false;
    std::optional<DeepLinkData> pendingDeepLinkData;
};

}
