/*
 * Puts the story's windows, buttons, voice icons and title card on screen, and sorts taps before
 * they reach the story. The paging and skip modes live in the context, so the tap handler, the
 * paging toggle and the per-frame button update all work from the same values. Hiding the
 * interface saves what was visible and showing it puts that back; a page prompt opened or closed
 * in between changes only the saved state. One routine at a time follows the current voice and
 * switches the icons when it ends.
 */
#include "Vestra/Story/Driver/UserInterfaces/NovelUiController.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Render/Camera.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/ICommonModalController.h"
#include "Vestra/CommonUI/ICommonPopupController.h"
#include "Vestra/CommonUI/ITextModalController.h"
#include "Vestra/Sounds/ISoundSubSystem.h"
#include "Vestra/Story/Driver/Contexts/NovelContext.h"
#include "Vestra/Story/Driver/SystemDialogs/SystemDialogBase.h"
#include "Vestra/Story/Driver/Texts/NovelTextArea.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelNameWindow.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelPagePrompt.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelWindow.h"
#include "Vestra/Story/Driver/UserInterfaces/TitleView.h"

namespace Vestra::Story::Driver
{

void NovelUiController::OnStart()
{
    SetUIMode(context->uiMode);
    if (debugSkipButton)
        debugSkipButton->SetActive(false);
    OpenMessageWindow(false);
}

void NovelUiController::OnFrame()
{
    // Skipping is also switched by the driver.
    if (const bool isSkipping = context->skipMode != SkipMode::Off; isSkipping != fastForwardSkipButton->IsSelected())
        fastForwardSkipButton->SetIsSelected(isSkipping);
}

void NovelUiController::OnDestroyed()
{
    // Only automatic paging asks for the screen to stay awake, so only then is the request
    // withdrawn.
    if (context->autoPagingMode)
        KeepScreenAwake(false);
}

void NovelUiController::SetUIMode(UIMode mode)
{
    // Stored before the buttons are set, because IsAutoMode reads it.
    uiMode = mode;
    movieSkipButton->SetActive(mode == UIMode::Movie);
    skipButton->SetActive(mode == UIMode::Collection);
    rereadSkipButton->SetActive(mode == UIMode::Reread);
    // Normal mode shows just this one of the four skip buttons. Movie, Collection and Reread each
    // show their own instead, and FullAuto shows none.
    fastForwardSkipButton->SetActive(!IsAutoMode() && mode != UIMode::Collection && mode != UIMode::Reread);
    if (!IsAutoMode())
        return;
    for (const auto& button : {autoModeButton, hideWindowButton, settingButton})
        button->SetActive(false);
    HideVoiceIcon();
}

// A tap does one thing only, and the order of the tests decides which. If automatic paging and
// skipping are both on, the first tap stops the paging, the second stops the skipping, and the
// third reaches the story.
void NovelUiController::OnPointerDown(const PointerEvent&)
{
    if (IsModal())
        return;
    if (isUiHiddenTemporary)
        ShowUserInterfaces();
    else if (context->autoPagingMode)
        SetAutoPagingMode(false);
    else if (context->skipMode == SkipMode::Off)
        onPointerClickDelegate.Raise();
    else
        context->skipMode = SkipMode::Off;
}

void NovelUiController::SetAutoPagingMode(bool isOn)
{
    // The mode, the button's look and the screen request change together here; writing the context
    // alone would leave the other two behind.
    context->autoPagingMode = isOn;
    autoModeButton->SetIsSelected(isOn);
    KeepScreenAwake(isOn);
}

void NovelUiController::OnTogglePagingMode()
{
    SetAutoPagingMode(!context->autoPagingMode);
}

// Adds up two sources: dialogs counted by Modalize, and the three injected controllers, each of
// which may be absent and is tested first.
bool NovelUiController::IsModal() const
{
    // The message box is a dialog frame of its own; a question asked over the story holds it too.
    return modalCount > 0 || (commonModal && commonModal->IsShowing()) || (commonPopup && commonPopup->IsShowing()) ||
           (textModal && textModal->IsShowing());
}

void NovelUiController::Modalize(IUiModal& modal)
{
    // Raised once for each modal and lowered by its close callback, so taps stay blocked until the
    // last of several has closed. The clamp keeps a surplus close from driving the count below
    // zero.
    ++modalCount;
    // A modal of another type gives null here, which replaces the dialog noted before.
    currentSystemDialog = dynamic_cast<SystemDialogBase*>(&modal);
    modal.SetParent(Owner());
    modal.SetCloseCallback(Guard(this, [this](IUiModal&) { modalCount = std::max(0, modalCount - 1); }));
}

void NovelUiController::ShowWindow(bool show)
{
    if (show)
        textWindow->Show();
    else
        textWindow->Hide();
    for (const auto& companion : windowCompanions)
        companion->SetActive(show);
}

void NovelUiController::ShowNameWindow(bool show)
{
    if (show)
        nameWindow->Show();
    else
        nameWindow->Hide();
}

void NovelUiController::OpenMessageWindow(bool open)
{
    ShowWindow(open);
    if (!open)
        HideVoiceIcon();
}

void NovelUiController::ClearMessageText()
{
    textWindow->SetText({});
}

void NovelUiController::ClearRubyText()
{
    textWindow->ClearRubyText();
}

// The text goes in before the rubies. The controller passes itself, so PlaceRubies can reach
// SetRubyText.
void NovelUiController::SetMessageText(const std::string& message, std::span<NovelLetter> novelLetters)
{
    textWindow->SetText(message);
    PlaceRubies(*this, novelLetters);
}

bool NovelUiController::SetRubyText(int num, const std::string& ruby, bool isOffsetX)
{
    return textWindow->SetRubyText(num, ruby, isOffsetX);
}

void NovelUiController::OpenNameWindow(bool open)
{
    ShowNameWindow(open);
    if (!open)
        HideVoiceIcon();
}

void NovelUiController::SetNameText(const std::string& nameText)
{
    nameWindow->SetSpeakerName(nameText);
}

void NovelUiController::OpenPagePrompt(bool open)
{
    // In some modes the page wait runs on while the player looks at the picture.
    if (isUiHiddenTemporary)
        isPromptVisible = open;
    else if (open)
        pagePrompt->Show();
    else
        pagePrompt->Hide();
}

void NovelUiController::HideUserInterfaces(bool isAutoPlayStop)
{
    isUiHiddenTemporary = true;
    // The three states must be read before anything is hidden, or they would all be saved as
    // false.
    isWindowVisible = textWindow->IsVisible();
    isNameWindowVisible = nameWindow->IsVisible();
    isPromptVisible = pagePrompt->IsVisible();
    // ShowWindow is used rather than OpenMessageWindow, which would also stop the voice monitor
    // and clear the icons.
    ShowWindow(false);
    nameWindow->Hide();
    pagePrompt->Hide();
    if (isAutoPlayStop && context->autoPagingMode)
        SetAutoPagingMode(false);
}

void NovelUiController::ShowUserInterfaces()
{
    // The flag is read and cleared in one step. A call while nothing is hidden stops here, so old
    // saved states cannot reopen a window.
    if (!std::exchange(isUiHiddenTemporary, false))
        return;
    if (isWindowVisible)
        ShowWindow(true);
    if (isNameWindowVisible)
        nameWindow->Show();
    if (isPromptVisible)
        pagePrompt->Show();
}

void NovelUiController::SetBackgroundColor(const std::string& color)
{
    if (const auto value = ParseHex(color))
        bgCamera->SetClearColor(Color::Rgb(*value));
    else
        Log::Warning("The background colour is not hexadecimal: {}", color);
}

void NovelUiController::ShowVoiceIcon(const std::string& voiceName)
{
    if (!IsAutoMode())
        voicePlayIcon->SetActive(true);
    // The previous monitor has to stop first: both would share playVoiceName and isVoicePlaying,
    // and the older one could end the newer voice's state.
    voiceMonitor.Stop();
    isVoicePlaying = true;
    voiceMonitor = StartRoutine(MonitorVoice(voiceName));
}

// The name is taken by value because the routine lives on across frames, after the caller's string
// may be gone.
Routine NovelUiController::MonitorVoice(std::string voiceName)
{
    voiceWaitIcon->SetActive(false);
    playVoiceName = std::move(voiceName);
    const auto isHeard = [this] {
        return context->soundSystem->IsPlaying(Sounds::SoundChannelKind::Voice, playVoiceName);
    };
    const double deadline = Time::Now() + VoiceStartTimeout;
    // Waits for the voice to begin, but no longer than the timeout. If it never begins, the next
    // wait ends at once and the voice counts as finished after about half a second.
    co_await Until([=] { return isHeard() || Time::HasReached(deadline); });
    co_await While(isHeard);

    voicePlayIcon->SetActive(false);
    // Automatic modes show neither icon, so the wait icon stays off there.
    voiceWaitIcon->SetActive(!IsAutoMode());
    isVoicePlaying = false;
}

void NovelUiController::HideVoiceIcon()
{
    voicePlayIcon->SetActive(false);
    voiceWaitIcon->SetActive(false);
    isVoicePlaying = false;
    playVoiceName.clear();
    // Without this the monitor could run on and bring up the wait icon after everything was
    // hidden.
    voiceMonitor.Stop();
}

void NovelUiController::ShowTitleText(const std::string& kind, const std::string& mainTitle,
                                      const std::string& subTitle)
{
    // A card that has finished playing still counts as present, so a new one is refused until
    // HideTitleText has run.
    if (titleView)
        return;
    const auto& infos = titleInfoList->infoList;
    // The first entry with a matching key wins; an unknown kind is logged and shows no card.
    const auto info = std::ranges::find(infos, kind, &TitleInfoList::TitleInfo::key);
    if (info == infos.end())
    {
        Log::Error("扉絵IDが見つからない : {}", kind);
        return;
    }
    titleView = Instantiate(info->view, Owner());
    // Behind the buttons.
    titleView->Owner()->SetAsFirstSibling();
    titleView->SetTitleText(mainTitle, subTitle);
}

void NovelUiController::HideTitleText()
{
    // The member is emptied before the card is destroyed, so IsTitleVisible is false at once. With
    // no card this does nothing.
    if (const auto card = std::exchange(titleView, {}))
        Destroy(card->Owner());
}

// Tells whether the animation is running, not whether a card exists: a finished card gives false.
bool NovelUiController::IsTitleVisible() const
{
    return titleView && titleView->IsPlaying();
}

}
