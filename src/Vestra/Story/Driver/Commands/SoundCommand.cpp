/*
 * Plays or stops a sound once, after an optional delay. Update counts the delay down and Flush
 * cuts it short; both end in SetSound, which alone talks to the sound system, and they differ in
 * the fade they hand to it.
 */
#include "Vestra/Story/Driver/Commands/SoundCommand.h"

#include "Engine/Core/Clock.h"
#include "Vestra/Sounds/ISoundSubSystem.h"
#include "Vestra/Story/Driver/Contexts/NovelContext.h"

namespace Vestra::Story::Driver
{

using Sounds::SoundChannelKind;

CommandPtr SoundCommand::Play(SoundChannelKind kind, std::string sourceName, EffectPtr effect, float delaySeconds,
                              bool willLoop)
{
    return std::make_unique<SoundCommand>(Mode::Play, kind, std::move(sourceName), std::move(effect), delaySeconds,
                                          willLoop);
}

CommandPtr SoundCommand::Stop(SoundChannelKind kind, std::string sourceName, EffectPtr effect)
{
    return std::make_unique<SoundCommand>(Mode::Stop, kind, std::move(sourceName), std::move(effect), 0, false);
}

// A null effect is replaced here, so Update can call `effect->FindEffect()` without a check. A
// delay other than 0 makes the command both asynchronous and flushable.
SoundCommand::SoundCommand(Mode mode, SoundChannelKind kind, std::string sourceName, EffectPtr effect,
                           float delaySeconds, bool willLoop)
    : mode(mode), kind(kind), sourceName(std::move(sourceName)),
      effect(effect ? std::move(effect) : std::make_unique<SoundEffect::FadeOut>(StopSpeed)), delay(delaySeconds),
      isDelayed(delaySeconds != 0), willLoop(willLoop)
{
}

void SoundCommand::Update(NovelContext& context)
{
    if (!isBusy)
        return;
    delay.Update(Time::Delta());
    if (delay.IsFinished())
        SetSound(context, effect->FindEffect());
}

void SoundCommand::Flush(NovelContext& context)
{
    if (isBusy)
        SetSound(context, std::nullopt);
}

// Clearing `isBusy` makes this a one-time step, since later updates and flushes then do nothing.
// An empty `fade`, as Flush passes it, reaches Stop as true through `!fade`; Play gets the setting
// itself.
void SoundCommand::SetSound(NovelContext& context, std::optional<Sounds::SoundFadeSetting> fade)
{
    isBusy = false;
    Sounds::ISoundSubSystem& sound = *context.soundSystem;
    if (mode == Mode::Play)
    {
        sound.Play(kind, sourceName, willLoop, fade);
        if (kind == SoundChannelKind::Voice)
            context.uiController->ShowVoiceIcon(sourceName);
    }
    else if (sourceName.empty())
        sound.Stop(kind, !fade);
    else
        sound.Stop(kind, sourceName, !fade);
}

}
