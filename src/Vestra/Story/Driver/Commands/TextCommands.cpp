/*
 * Runs the reading of a story: lines of text, title cards, choices and the waits between pages. A
 * line is typed over many updates, and a flush shows the rest of it at once. The page wait then
 * holds the story until a tap, a timer or skipping ends it, and commits the text log on the way
 * out. Most commands keep an `isBusy` flag that guards their Update and Flush, and they share the
 * reader's modes through the context.
 */
#include "Vestra/Story/Driver/Commands/TextCommands.h"

#include "Engine/Core/Clock.h"
#include "Vestra/Sounds/ISoundSubSystem.h"
#include "Vestra/Story/Driver/Contexts/NovelContext.h"
#include "Vestra/Story/Driver/SoundEffect/SoundEffects.h"
#include "Vestra/Story/Driver/SystemDialogs/SystemDialogBase.h"
#include "Vestra/Story/Driver/Texts/SetupMessageWindowService.h"

namespace Vestra::Story::Driver
{

TextCommand::TextCommand(std::string sceneCode, std::string speakerName, std::string message, std::string voiceName)
    : sceneCode(std::move(sceneCode)), speakerName(std::move(speakerName)), message(std::move(message)),
      voiceName(std::move(voiceName))
{
}

// Fills `typematic` before the line can become busy, which is what lets Update and Flush use it
// without a check. An empty message is logged and voiced like any other, but leaves nothing to
// type, so the command is not busy.
void TextCommand::Start(NovelContext& context)
{
    typematic = SetupMessageWindowService::Setup(context, speakerName, message);
    AddTextLogService::Log(context, sceneCode, speakerName, message, voiceName);
    if (!voiceName.empty())
        context.uiController->SetReplayVoiceCb(Bind(&context, &TextCommand::ReplayVoice, voiceName));
    // Called without a voice too, as that silences the voice of the line before and hides its
    // icon.
    ReplayVoice(context, voiceName);
    isBusy = !message.empty();
}

void TextCommand::ReplayVoice(NovelContext& context, const std::string& voiceName)
{
    constexpr float VoiceFadeSeconds = 0.1f;
    constexpr auto Channel = Sounds::SoundChannelKind::Voice;

    // The channel is stopped first, so a replay starts over and two lines are not heard together.
    context.soundSystem->Stop(Channel);
    if (voiceName.empty())
    {
        context.uiController->HideVoiceIcon();
        return;
    }
    context.uiController->ShowVoiceIcon(voiceName);
    context.soundSystem->Play(Channel, voiceName, false, SoundEffect::FadeOut(VoiceFadeSeconds).FindEffect());
}

void TextCommand::Update(NovelContext& context)
{
    if (!isBusy)
        return;
    // In either skip mode the reader's speed gives way to NoWait, which ToFloat turns into -1, the
    // value for all letters at once.
    const TextSpeed speed = context.skipMode == SkipMode::Off ? context.speed : TextSpeed::NoWait;
    typematic->Update(*context.uiController, NovelTextSpeedExtension::ToFloat(speed));
    // Reported before `isBusy` is renewed, so the images also get the count of the last letters.
    ReportProgress(context);
    isBusy = typematic->IsBusy();
}

void TextCommand::Flush(NovelContext& context)
{
    // Lets a second flush, or one for an empty line, pass without touching `typematic`.
    if (!std::exchange(isBusy, false))
        return;
    typematic->Flush(*context.uiController);
    ReportProgress(context);
}

/// A character may change expression in the middle of a line.
void TextCommand::ReportProgress(NovelContext& context) const
{
    for (const std::string& name : {LayerName::Center, LayerName::Left, LayerName::Right})
    {
        // A layer that is absent or holds no image is passed over.
        const auto layer = context.layerManager->GetLayer<IImageLayer>(name);
        if (const auto image = layer ? layer->GetImage() : nullptr)
            image->LettersProgressionAction(typematic->NumLetters());
    }
}

void WindowCommand::Apply(NovelContext& context)
{
    context.uiController->OpenMessageWindow(showWindow);
    if (showWindow)
        return;
    context.uiController->OpenNameWindow(false);
    context.uiController->OpenPagePrompt(false);
}

// `isShow` must read the member through `this->`, because the parameter of the same name has
// already been moved from.
TitleCommand::TitleCommand(std::string kind, std::string mainTitle, std::string subTitle)
    : kind(std::move(kind)), mainTitle(std::move(mainTitle)), subTitle(std::move(subTitle)), isShow(!this->kind.empty())
{
}

// Update comes here as well. With a kind, the card is shown and the command is done, so the story
// goes on while the card stands. Without one, it stays busy for as long as a title is visible.
void TitleCommand::Flush(NovelContext& context)
{
    if (isShow)
    {
        context.uiController->ShowTitleText(kind, mainTitle, subTitle);
        isBusy = false;
    }
    else if (isBusy)
        RemoveFinishedTitle(context);
}

void TitleCommand::RemoveFinishedTitle(NovelContext& context)
{
    isBusy = context.uiController->IsTitleVisible();
    if (!isBusy)
        context.uiController->HideTitleText();
}

void SelectCommand::Start(NovelContext& context)
{
    // A dialog with nothing to choose could never be closed.
    if (selectItemData->GetSelectItemValues().empty())
        return;
    const auto modal = OpenSystemDialogService::Open(context, context.selectItemModalPrefab);
    if (!modal)
        return;
    const auto dialogController = modal.As<ISelectItemDialogController>();
    if (!dialogController)
    {
        modal->Close();
        return;
    }

    // The dialog gets its items and its handler before it is made active, so it is not shown
    // without them. `isBusy` is set last, and the early returns above therefore let the story go
    // on without a choice.
    dialogController->SetSelectItemData(*selectItemData, context.blackBoard);
    dialogController->OnItemSelected().Add(Bind(this, &SelectCommand::OnItemSelected, Ref(&context)));
    modal->SetActive(true);
    context.onSelectionDialogOpen.Raise();
    context.uiController->HideUserInterfaces(false);
    isBusy = true;
}

// Only stores the answer; the next Update hands it on.
void SelectCommand::OnItemSelected(const Ref<NovelContext>& context, const SelectItemValue& item)
{
    context->uiController->ShowUserInterfaces();
    selectedItem = item;
}

void SelectCommand::Update(NovelContext& context)
{
    if (!isBusy || !selectedItem)
        return;
    // The callback runs before the provider sees the answer, and again on each frame after the
    // provider has refused it.
    Invoke(callback, *selectedItem);
    isBusy = !context.commandProvider->OnSelectChoices(*selectedItem);
}

void ForceSelectCommand::Flush(NovelContext& context)
{
    context.commandProvider->OnSelectChoices(selectedItem);
}

void PauseCommand::Start(NovelContext& context)
{
    context.isPaused = true;
}

void WaitAsyncCommand::Update(NovelContext& context)
{
    // Start sets the flag without looking, so even an empty list is noticed only here.
    isBusy = !context.asyncCommands->IsEmpty();
}

void WaitUserInteractionCommand::Start(NovelContext& context)
{
    isBusy = true;
    const float untimed = context.autoPagingMode ? AutoPagingWaitSeconds : SkipModeWaitSeconds;
    duration = DurationFunction(IsTimed() ? autoPlayWaitSeconds : untimed);
}

// The first call never turns the page: with a wait of 0.03 and a frame of 0.05 seconds, the time
// is up at once, but the page turns on the second call. The exchange stands first in its condition
// so that it runs on every frame and not just when the time is up.
void WaitUserInteractionCommand::Update(NovelContext& context)
{
    if (!isBusy)
        return;
    const bool isAutomatic = IsTimed() || context.autoPagingMode;
    const bool isInterrupted = context.isInterruptAutoPagingMode;
    // The prompt asks for a tap, so it is hidden while the page will turn by itself or a title
    // covers it.
    context.uiController->OpenPagePrompt(!isAutomatic && !isInterrupted && !context.uiController->IsTitleVisible());

    // Timed pages and auto paging let the voice end before the clock runs; a finished movie or
    // skipping does not wait for it. In other cases the clock stands still, and only a tap ends
    // the page.
    if ((isAutomatic && !context.IsVoicePlaying()) || isInterrupted || context.skipMode != SkipMode::Off)
        duration.Update(Time::Delta());
    // Every page gets a frame, or scenes that lead in a circle would never let the frame end.
    if (!std::exchange(isFirstFrame, false) && duration.IsFinished())
        Flush(context);
}

void WaitUserInteractionCommand::Flush(NovelContext& context)
{
    AddTextLogService::Commit(context);
    context.uiController->OpenPagePrompt(false);
    isBusy = false;
    // Cleared here so that a movie turns one page and not all that follow.
    context.isInterruptAutoPagingMode = false;
}

}
