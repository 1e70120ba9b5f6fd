#pragma once

#include "Vestra/Story/Driver/Contexts/NovelContext.h"
#include "Vestra/Story/Driver/Execution/CommandExecution.h"
#include "Vestra/Story/Driver/Layers/LayerManager.h"

namespace Vestra::CommonUI
{
class ICommonModalController;
class ICommonPopupController;
class ITextModalController;
class LanguageManager;
}

namespace Vestra::Story::Driver
{

/// The root of a playing story: it runs the commands, and the story's own buttons and dialogs.
/// Its host fills in the context and the return actions, and then gives it a command provider.
class StoryDriver : public Component
{
public:
    static constexpr std::string_view StoryContentsCameraLayer = StoryContentsLayerName;

    struct LocalizeKey
    {
        static constexpr std::string_view StorySettingTitle = "STORY_SETTING_TITLE";
        static constexpr std::string_view SkipModalMessage = "STORY_SKIP_MODAL_MESSAGE";
        static constexpr std::string_view Yes = "YES", No = "NO";
    };

    static int GetContentsCameraLayer();

    NovelContext& Context() const { return *context; }
    void SetCommandProvider(std::shared_ptr<ICommandProvider> provider) const;
    /// For the settings dialog's way out.
    void SetReturnAction(Action callback);
    /// For a way out that asks first: an open choice stays, as the reader may read on.
    void SetCancellableReturnAction(Action callback) { returnCallback = std::move(callback); }
    /// For the skip buttons.
    void SetImmediateReturnAction(Action callback) { immediateReturnCallback = std::move(callback); }

    void OnPointerClick();
    /// Also what the back key should do while a story plays.
    void OpenSettingModal();
    void OnClickTextLogButton();
    void OnClickReturnButton() const { Invoke(returnCallback); }
    void OnClickImmediateReturnButton() const { Invoke(immediateReturnCallback); }
    void OnClickMovieSkipButton();
    void OnClickCloseButton() const;
    void AbortEventHandler() const;
    void DebugToggleSkipMode() const;

    Ref<NovelContext> context;

protected:
    void OnStart() override { commandExecution->emplace(context); }
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ConfirmMovieSkip();

    Inject<CommonUI::ICommonModalController> commonModalController;
    Inject<CommonUI::ICommonPopupController> commonPopupController;
    Inject<CommonUI::ITextModalController> textModal;
    Inject<CommonUI::LanguageManager> languageManager;
    Transient<std::optional<CommandExecution>> commandExecution;
    Action returnCallback, immediateReturnCallback;
};

}
