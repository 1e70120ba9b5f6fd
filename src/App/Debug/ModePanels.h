#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

#include <string_view>

namespace Engine
{
class InputField;
class ScrollRect;
}

namespace Vestra::HTTPCommunication
{
class WWWClientConf;
}

// The small mode panels of the debug screen. A panel runs its first step each time it is shown.
namespace App::Debug
{

/// Shows the uuid that requests carry, and replaces the device's identity with a typed one.
class AccountModeController : public Component
{
public:
    void ChangeUuid();

    Ref<InputField> uuidField;

protected:
    void OnEnabled() override;

private:
    Inject<Vestra::HTTPCommunication::WWWClientConf> wWWClientConf;
};

/// Which server the next start is meant for, kept as a preference; choosing one quits.
class ChangeVersionModeController : public Component
{
public:
    static constexpr const char* SaveKey = "DebugModeChangeToQA";

    /// "目前的版本: " with the label and version of a stored value.
    static std::string VersionText(int value, std::string_view appVersion);

    void ChangeVersion(int value);

    Ref<CommonText> versionText;

protected:
    void OnEnabled() override;
};

class DebugConsoleOnOffSettingController : public Component
{
public:
    static constexpr const char* SaveKey = "DebugConsoleOnOffSetting";

    void OnToggle(bool) {}

protected:
    void OnStart() override;

private:
    int setting = 0;
};

/// Its two buttons do nothing in this build.
class EventModeController : public Component
{
public:
    void OnClickEventTop() {}
    void OnClickEventHome() {}
};

/// The preference list needs the engine's own development build; it shows only that, and copies it.
class PlayerPrefsListModeController : public Component
{
public:
    static constexpr const char* DataText = "<color=#ff00ffff>Need Development Build.</color>";

    void OnClickCopy();

    Ref<CommonText> dataText;
    Ref<CommonButton> copyButton;
    Ref<ScrollRect> scrollRect;

protected:
    void OnStart() override { StartRoutine(ScrollToTop()); }
    void OnEnabled() override;

private:
    Routine ScrollToTop();
};

class ResourceListModeController : public Component
{
};

/// The pages of the maker's other titles, through the cross-promotion action.
class RoundPlayPageListModeController : public Component
{
public:
    struct ListItemData
    {
        std::string contentName;
        std::string contentCode;
    };

    static const std::vector<ListItemData>& ItemList();

    void OnClickItem(const ListItemData& item);

    Ref<CommonButton> buttonTemplate;
    Ref<SceneObject> listParent;
    Ref<ScrollRect> scrollRect;

protected:
    void OnStart() override { StartRoutine(Build()); }

private:
    Routine Build();

    Inject<LanguageManager> languageManager;
};

/// Its apply and server-change buttons do nothing in this build.
class ServerSettingController : public Component
{
public:
    static constexpr const char* ConnectingServerName = "connecting_server_name";

    void OnClickApply() {}
    void OnClickServerChange() {}
};

}
