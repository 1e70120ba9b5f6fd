#pragma once

#include "Engine/Audio/AudioClip.h"

#include <atomic>

namespace Engine
{

/// One play of a clip: what the game asks for and the mixer, on its own thread, follows.
struct Playback
{
    static constexpr float KeepPlaying = -1;

    const AudioClip clip;
    const bool loop = false;
    const float fadeInSeconds = 0;

    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    /// Anything but `KeepPlaying` ends the play, fading out over that long.
    std::atomic<float> fadeOutSeconds = KeepPlaying;
};

}
