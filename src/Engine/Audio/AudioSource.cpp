/*
 * Keeps a timer for the game and a `Playback` that it shares with the output. Status and elapsed
 * time come from the timer alone; settings are written to the playback, followed by a wake so that
 * the output picks them up soon.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Container.h"

namespace Engine
{

AudioSource::~AudioSource()
{
    Release(0);
}

void AudioSource::Play(AudioClip clip, bool loop)
{
    Stop();
    looping = loop;
    // `Restart` alone would keep an earlier pause.
    timer = {};
    timer.Restart();
    playback = std::make_shared<Playback>(std::move(clip), loop, fader.fadeIn, volume);
    output = &Service<AudioOutput>();
    output->Start(playback);
}

void AudioSource::Stop()
{
    // The device runs a little behind the clock: let it play the last of an ended clip.
    if (GetStatus() == Status::PlayEnd && !timer.IsPaused())
        playback.reset();
    // A negative fade could equal `KeepPlaying`, and the sound would never be told to end.
    Release(std::max(fader.fadeOut, 0.0f));
}

void AudioSource::Release(float fadeOut)
{
    if (!playback)
        return;
    // The mixer holds its own reference, so the fade can outlive this one.
    std::exchange(playback, nullptr)->fadeOutSeconds = fadeOut;
    WakeOutput();
}

void AudioSource::Pause(bool paused)
{
    if (!playback || paused == timer.IsPaused())
        return;
    timer.SetPaused(paused);
    playback->paused = paused;
    WakeOutput();
}

void AudioSource::SetVolume(float value)
{
    volume = value;
    if (!playback)
        return;
    playback->volume = value;
    WakeOutput();
}

AudioSource::Status AudioSource::GetStatus() const
{
    if (!playback)
        return Status::Stopped;
    return looping || timer.Elapsed() < playback->clip.seconds ? Status::Playing : Status::PlayEnd;
}

double AudioSource::ElapsedTime() const
{
    if (!playback)
        return 0;
    return looping ? timer.Elapsed() : std::min(timer.Elapsed(), playback->clip.seconds);
}

void AudioSource::WakeOutput() const
{
    if (output)
        output->Wake();
}

}
