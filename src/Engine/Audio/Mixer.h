#pragma once

#include "Engine/Audio/Playback.h"

#include <cstdint>
#include <list>
#include <vector>

namespace Engine
{

/// Streams playbacks to an OpenAL device. One at a time, and used from one thread.
class Mixer
{
public:
    enum class Target
    {
        Speakers,
        /// Nothing sounds; `Render` takes the mix.
        Loopback,
    };

    static constexpr int LoopbackRate = 44100;

    /// Without a device the mixer takes playbacks and drops them.
    explicit Mixer(Target target);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    bool IsOpen() const;
    bool IsIdle() const;
    bool IsFading() const;

    void Add(std::shared_ptr<const Playback> playback);
    /// Follows the playbacks' settings, moves fades on and refills the buffers. Call it a few times a second at least.
    void Update(float seconds, float masterGain);
    /// A suspended device costs nothing, and its sounds stand still.
    void SetSuspended(bool value);

    /// The next frames of the loopback's stereo mix.
    std::vector<std::int16_t> Render(int frames);

private:
    struct Device;
    class Voice;

    std::unique_ptr<Device> device;
    std::list<Voice> voices;
    bool suspended = false;
};

}
