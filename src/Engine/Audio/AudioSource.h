#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/PlayTimer.h"
#include "Engine/Core/Ref.h"

namespace Engine
{

class AudioOutput;
struct Playback;

/// Plays one clip at a time. Its status follows the engine's clock, so ends come on time with no sound device too.
class AudioSource
{
public:
    enum class Status
    {
        Stopped,
        Playing,
        PlayEnd
    };

    /// Seconds; zero is no fade.
    struct Fader
    {
        float fadeIn = 0;
        float fadeOut = 0;
    };

    AudioSource() = default;
    /// A copy is silent, and has none of the original's settings.
    AudioSource(const AudioSource&) {}
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Stops what it was playing, and ends a pause.
    void Play(AudioClip clip, bool loop = false);
    /// The source is free at once; the sound fades out by itself.
    void Stop();
    void Pause(bool paused);

    float Volume() const { return volume; }
    void SetVolume(float value);

    /// A paused clip counts as playing. A loop never reaches its end.
    Status GetStatus() const;
    bool IsLooping() const { return looping; }
    /// Seconds since the start, over all rounds of a loop.
    double ElapsedTime() const;

    Fader fader;

private:
    void Release(float fadeOut);
    void WakeOutput() const;

    Ref<AudioOutput> output;
    std::shared_ptr<Playback> playback;
    PlayTimer timer;
    float volume = 1;
    bool looping = false;
};

}
