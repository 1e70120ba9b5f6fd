/*
 * Passes playbacks to a `Mixer`, either the loopback one, which `Record` steps on the caller's
 * thread, or one that `Stream` keeps on its own thread. For the speakers, `Start` queues in
 * `arrivals` and `Wake` sets `woken`, both under the mutex. `Stream` takes the queue, updates the
 * mixer with the lock released, then sleeps until a step is due or it is woken.
 */
#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Container.h"
#include "Engine/Scene/Application.h"

using namespace std::chrono_literals;

namespace Engine
{
namespace
{

constexpr auto FadeStep = 10ms;
// The mixer queues up to 4 × 8192 frames, about 740 ms at 44100 Hz, so this leaves ample room.
constexpr auto RefillStep = 100ms;

}

AudioOutput::AudioOutput() = default;
// `thread` is declared last and so destroyed first: it asks for a stop, which ends the wait, and
// joins while the mutex and the queue still exist.
AudioOutput::~AudioOutput() = default;

void AudioOutput::UseSpeakers()
{
    if (!std::exchange(usesSpeakers, true))
        Service<Application>().paused.Add(Bind(this, &AudioOutput::SetSuspended));
}

void AudioOutput::UseLoopback()
{
    loopback = std::make_unique<Mixer>(Mixer::Target::Loopback);
}

std::vector<std::int16_t> AudioOutput::Record(float seconds)
{
    constexpr float Step = std::chrono::duration<float>(FadeStep).count();
    std::vector<std::int16_t> samples;
    // Half a second is 50 steps of 441 frames, so 44100 samples in stereo. Without a loopback the
    // result is empty.
    for (long steps = std::lround(seconds / Step); loopback && steps > 0; --steps)
    {
        loopback->Update(Step, masterGain);
        const auto mixed = loopback->Render(static_cast<int>(std::lround(Mixer::LoopbackRate * Step)));
        samples.insert(samples.end(), mixed.begin(), mixed.end());
    }
    return samples;
}

void AudioOutput::SetMasterGain(float gain)
{
    masterGain = gain;
    Wake();
}

void AudioOutput::SetSuspended(bool value)
{
    suspended = value;
    Wake();
}

void AudioOutput::Start(std::shared_ptr<const Playback> playback)
{
    if (loopback)
        loopback->Add(std::move(playback));
    else if (usesSpeakers)
    {
        if (!thread.joinable())
            thread = std::jthread([this](const std::stop_token& stop) { Stream(stop); });
        const std::scoped_lock lock(mutex);
        arrivals.push_back(std::move(playback));
    }
    Wake();
}

void AudioOutput::Wake()
{
    const std::scoped_lock lock(mutex);
    woken = true;
    wakeUp.notify_one();
}

void AudioOutput::Stream(const std::stop_token& stop)
{
    Mixer mixer(Mixer::Target::Speakers);
    auto last = std::chrono::steady_clock::now();
    bool wasFading = false;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested())
    {
        // Cleared under the lock that `Wake` takes: a wake during the update below sets it again,
        // and the wait returns at once.
        woken = false;
        const auto started = std::exchange(arrivals, {});
        lock.unlock();

        // A fade that was just asked for starts now, not at the last refill.
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<float> passed = now - std::exchange(last, now);
        for (const auto& playback : started)
            mixer.Add(playback);
        mixer.Update(wasFading ? passed.count() : 0, masterGain);
        const bool resting = suspended || mixer.IsIdle();
        mixer.SetSuspended(suspended);
        wasFading = !resting && mixer.IsFading();

        lock.lock();
        if (resting)
            wakeUp.wait(lock, stop, [this] { return woken; });
        else
            wakeUp.wait_for(lock, stop, wasFading ? FadeStep : RefillStep, [this] { return woken; });
    }
}

}
