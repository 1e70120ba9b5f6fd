#include "Vestra/Sounds/MiddlewareSoundChannel.h"

#include "Vestra/Sounds/MiddlewareSoundSetting.h"

namespace Vestra::Sounds
{

void MiddlewareSoundChannel::Play(const MiddlewareCueInfo& info, bool doLoop, float volume,
                                  std::optional<SoundFadeSetting> fade, Listener completion)
{
    if (IsPlaying())
        Stop(false);
    const AudioClip* clip = MiddlewareSoundSetting::FindClip(info);
    if (!clip)
        return;

    cueInfo = info;
    SetFadeSetting(fade);
    sources[mainSource].SetVolume(volume);
    sources[mainSource].Play(*clip, doLoop);
    lastPlayTime = Time::Now();
    listener = std::move(completion);
    if (listener)
        WakeFrameHook();
}

// A fade that a setting does not name stays on the source as an earlier cue left it.
void MiddlewareSoundChannel::SetFadeSetting(std::optional<SoundFadeSetting> fade)
{
    fadeSetting = fade;
    if (!fade)
        return;

    AudioSource::Fader& fader = sources[mainSource].fader;
    const float fadeIn = static_cast<float>(fade->fadeInTime) / 1000;
    const float fadeOut = static_cast<float>(fade->fadeOutTime) / 1000;
    switch (fade->fadeKind)
    {
    case SoundFadeKind::NonFade: break;
    case SoundFadeKind::FadeInOut: fader = {fadeIn, fadeOut}; break;
    case SoundFadeKind::FadeInOnly: fader.fadeIn = fadeIn; break;
    case SoundFadeKind::FadeOutOnly: fader.fadeOut = fadeOut; break;
    default: fader = {}; fadeSetting->fadeKind = SoundFadeKind::NonFade;
    }
}

void MiddlewareSoundChannel::Stop(bool stopImmidiately)
{
    AudioSource& source = sources[mainSource];
    if (stopImmidiately && (!fadeSetting || fadeSetting->fadeKind != SoundFadeKind::NonFade))
        source.fader.fadeOut = 0;
    source.Stop();
    // Before the report, whose listener may start the next cue here.
    mainSource = (mainSource + 1) % SourceMaxNum;
    ReportCompletion();
}

void MiddlewareSoundChannel::OnFrame()
{
    // Only a cue with a listener waits for its end; the next one wakes the hook.
    if (!listener)
        return RestFrameHook();
    if (sources[mainSource].GetStatus() == AudioSource::Status::PlayEnd)
        ReportCompletion();
}

void MiddlewareSoundChannel::ReportCompletion()
{
    Invoke(std::exchange(listener, nullptr), std::string(cueInfo.cue));
}

}
