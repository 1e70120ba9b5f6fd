#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Container.h"

/// Records the loopback for that long and gives the level of its last 20 ms, where 1 is `SampleMedia::Tone` in full.
inline float LoudnessAfter(float seconds)
{
    constexpr float TonePeak = 4096;
    constexpr int TailSamples = 2 * 882;
    const auto samples = Engine::Service<Engine::AudioOutput>().Record(seconds);
    return static_cast<float>(*std::max_element(samples.end() - TailSamples, samples.end())) / TonePeak;
}
