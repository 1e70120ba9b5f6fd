/*
 * Declares the controller that stands between the story driver and the scene objects. The driver
 * calls the overrides to open windows, set text and follow voices, while taps arrive at
 * OnPointerDown and leave through an event only when the interface has no use for them. The
 * private flags carry state between calls: what was hidden, how many modals are open and which
 * voice is being followed.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/PointerHandlers.h"
#include "Vestra/Story/Driver/Contexts/NovelModes.h"
#include "Vestra/Story/Driver/UserInterfaces/IUiController.h"

namespace Engine
{
class Button;
class Camera;
}

namespace Vestra::CommonUI
{
class CommonButton;
class ICommonModalController;
class ICommonPopupController;
class ITextModalController;
}

namespace Vestra::Story::Driver
{

class AbstractNameWindow;
class AbstractWindow;
class NovelPagePrompt;
class SystemDialogBase;
class TitleInfoList;
class TitleView;

/// The reader's windows and buttons. It decides what a tap means before the driver hears of it.
class NovelUiController : public AbstractUiController, public IPointerPressHandler
{
public:
    /// A voice that has not begun after this long counts as ended.
    static constexpr float VoiceStartTimeout = 0.5f;

    // While this is true, OnPointerDown ignores every tap, even one that would bring back a hidden
    // interface.
    bool IsModal() const override;
    bool AreUserInterfacesHidden() const override { return isUiHiddenTemporary; }
    // True from ShowVoiceIcon on, so it also covers the short wait before the sound is heard.
    bool IsVoicePlaying() const override { return isVoicePlaying; }

    void OpenMessageWindow(bool open) override;
    void ClearMessageText() override;
    void ClearRubyText() override;
    void SetMessageText(const std::string& message, std::span<NovelLetter> novelLetters) override;
    // Passes back the text window's own result.
    bool SetRubyText(int num, const std::string& ruby, bool isOffsetX) override;
    void OpenNameWindow(bool open) override;
    void SetNameText(const std::string& nameText) override;
    void OpenPagePrompt(bool open) override;

    void ShowUserInterfaces() override;
    void HideUserInterfaces(bool isAutoPlayStop) override;
    void Modalize(IUiModal& modal) override;
    void SetBackgroundColor(const std::string& color) override;

    void ShowVoiceIcon(const std::string& voiceName) override;
    void HideVoiceIcon() override;
    void SetReplayVoiceCb(Action callback) override { replayVoiceCallback = std::move(callback); }

    void ShowTitleText(const std::string& kind, const std::string& mainTitle, const std::string& subTitle) override;
    void HideTitleText() override;
    bool IsTitleVisible() const override;

    void SetUIMode(UIMode mode);
    // In these modes the paging, settings and hide buttons are switched off and the voice icons
    // stay hidden.
    bool IsAutoMode() const { return uiMode == UIMode::Movie || uiMode == UIMode::FullAuto; }
    void SetAutoPagingMode(bool isOn);
    void OnTogglePagingMode();
    void OnClickReplayVoice() const { Invoke(replayVoiceCallback); }
    void OnPointerDown(const PointerEvent& event) override;

    /// A tap that is meant for the story.
    Event<> onPointerClickDelegate;
    Ref<SystemDialogBase> currentSystemDialog;

    // Must be set before OnStart, which takes the UI mode from it.
    Ref<NovelContext> context;
    Ref<Camera> bgCamera;
    Ref<AbstractWindow> textWindow;
    /// Shown and hidden along with the message window.
    std::vector<Ref<SceneObject>> windowCompanions;
    Ref<AbstractNameWindow> nameWindow;
    Ref<NovelPagePrompt> pagePrompt;
    Ref<SceneObject> voicePlayIcon, voiceWaitIcon;
    Ref<CommonUI::CommonButton> autoModeButton, skipButton, movieSkipButton, rereadSkipButton, fastForwardSkipButton,
        settingButton, hideWindowButton;
    // May be left empty, unlike the other buttons, which are used without a check.
    Ref<Button> debugSkipButton;
    Ref<TitleInfoList> titleInfoList;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ShowWindow(bool show);
    void ShowNameWindow(bool show);
    Routine MonitorVoice(std::string voiceName);

    Inject<CommonUI::ICommonModalController> commonModal;
    Inject<CommonUI::ICommonPopupController> commonPopup;
    Inject<CommonUI::ITextModalController> textModal;
    UIMode uiMode = UIMode::Normal;
    // Counts modals handed to Modalize and not yet closed; the injected controllers are asked
    // separately.
    int modalCount = 0;
    // Holds the current card from ShowTitleText until HideTitleText, even after its animation has
    // ended.
    Ref<TitleView> titleView;

    bool isUiHiddenTemporary = false;
    /// What comes back when the interface is shown again.
    bool isWindowVisible = false, isNameWindowVisible = false, isPromptVisible = false;

    // The one running MonitorVoice routine. It is stopped before another starts and whenever the
    // icons are hidden.
    RoutineHandle voiceMonitor;
    // The monitor compares against this name on each check, so it must not change while that
    // routine runs.
    std::string playVoiceName;
    bool isVoicePlaying = false;
    Action replayVoiceCallback;
};

}
