#pragma once

#include "Engine/Core/SceneObject.h"
#include "Vestra/Story/Driver/Texts/NovelLetter.h"

#include <span>

namespace Vestra::Story::Driver
{

class NovelContext;

/// A dialog that holds the story up while it is open.
class IUiModal
{
public:
    using CloseCallback = std::function<void(IUiModal&)>;

    virtual ~IUiModal() = default;

    virtual void SetContext(Ref<NovelContext> context) = 0;
    virtual void SetParent(Ref<SceneObject> parent) = 0;
    virtual void SetCloseCallback(CloseCallback callback) = 0;
};

/// All that commands may do to the windows, the prompt, the title card and the voice icons.
class IUiController
{
public:
    virtual ~IUiController() = default;

    virtual bool IsModal() const = 0;
    virtual bool AreUserInterfacesHidden() const = 0;
    /// From `ShowVoiceIcon` until that voice has ended.
    virtual bool IsVoicePlaying() const = 0;

    virtual void OpenMessageWindow(bool open) = 0;
    virtual void ClearMessageText() = 0;
    virtual void ClearRubyText() = 0;
    /// Places the rubies of the letters that are now shown, and marks them in `novelLetters`.
    virtual void SetMessageText(const std::string& message, std::span<NovelLetter> novelLetters) = 0;
    virtual bool SetRubyText(int num, const std::string& ruby, bool isOffsetX) = 0;
    virtual void OpenNameWindow(bool open) = 0;
    virtual void SetNameText(const std::string& nameText) = 0;
    virtual void OpenPagePrompt(bool open) = 0;

    virtual void ShowUserInterfaces() = 0;
    virtual void HideUserInterfaces(bool isAutoPlayStop) = 0;
    virtual void Modalize(IUiModal& modal) = 0;
    /// RRGGBB.
    virtual void SetBackgroundColor(const std::string& color) = 0;

    virtual void ShowVoiceIcon(const std::string& voiceName) = 0;
    virtual void HideVoiceIcon() = 0;
    virtual void SetReplayVoiceCb(Action callback) = 0;

    virtual void ShowTitleText(const std::string& kind, const std::string& mainTitle, const std::string& subTitle) = 0;
    virtual void HideTitleText() = 0;
    /// Only while the card's animation plays.
    virtual bool IsTitleVisible() const = 0;
};

class AbstractUiController : public Component, public IUiController
{
};

}
