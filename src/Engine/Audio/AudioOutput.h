#pragma once

#include "Engine/Audio/Playback.h"
#include "Engine/Core/Object.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{

class Mixer;

/// Where sounds go: nowhere, until a host says otherwise. Reach it with `Service<AudioOutput>()`.
/// Nothing that the game can see depends on it, so a machine without sound behaves the same.
class AudioOutput : public Object
{
public:
    AudioOutput();
    ~AudioOutput() override;

    /// The device is opened with the first sound, on a thread of its own. It rests while the app is paused.
    void UseSpeakers();
    /// For a headless run that wants to listen: sounds wait for `Record`.
    void UseLoopback();
    /// The next stretch of the loopback's mix, in stereo.
    std::vector<std::int16_t> Record(float seconds);

    void SetMasterGain(float gain);

    void Start(std::shared_ptr<const Playback> playback);
    /// Says that the settings of a playback have changed.
    void Wake();

private:
    void SetSuspended(bool value);
    void Stream(const std::stop_token& stop);

    bool usesSpeakers = false;
    std::unique_ptr<Mixer> loopback;

    std::atomic<float> masterGain = 1;
    std::atomic<bool> suspended = false;
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    bool woken = false;
    std::vector<std::shared_ptr<const Playback>> arrivals;
    std::jthread thread;
};

}
