/*
 * Plays each `Playback` as a `Voice`: a decoder that feeds an OpenAL source through a few buffers
 * used in turn. `Add` makes the voice, and `Update` moves its fade on, sets its gain, refills its
 * queue and drops it once it is over. OpenAL calls need the current context that `Device` sets up,
 * so the methods that make them check `IsOpen` first.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/Audio/VorbisDecoder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

namespace Engine
{

class Mixer::Voice
{
public:
    // `playback` is declared first, so the decoder and the level can read from it after the move.
    explicit Voice(std::shared_ptr<const Playback> request)
        : playback(std::move(request)), decoder(playback->clip.ogg), level(playback->fadeInSeconds > 0 ? 0 : 1)
    {
        alGenSources(1, &source);
        alGenBuffers(BufferCount, buffers.data());
        // Sends left and right straight to their own outputs, not through virtual speakers.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // All buffers start out spare, so the first `Refill` fills the whole queue.
        spare.assign(buffers.begin(), buffers.end());
    }

    Voice(const Voice&) = delete;

    ~Voice()
    {
        // The source goes first, as OpenAL does not delete a buffer that is still queued on one.
        alDeleteSources(1, &source);
        alDeleteBuffers(BufferCount, buffers.data());
    }

    bool IsFading() const { return level < 1 || playback->fadeOutSeconds != Playback::KeepPlaying; }

    /// False once it is over.
    bool Update(float seconds)
    {
        // Read once, as the game may change it meanwhile and the fade and the source must agree.
        const bool paused = playback->paused;
        if (!Fade(seconds, paused))
            return false;
        alSourcef(source, AL_GAIN, std::max(0.0f, playback->volume * level));

        // Read first: a source that runs dry after the refill must not replay what it has queued.
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        Refill();
        // Still empty after a refill: the stream has ended and its last buffer has been played. A
        // paused voice keeps its queue and so stays.
        if (Get(AL_BUFFERS_QUEUED) == 0)
            return false;
        // A source that is new or ran dry is not playing either, so this also starts or restarts
        // it.
        if (paused && playing)
            alSourcePause(source);
        else if (!paused && !playing)
            alSourcePlay(source);
        return true;
    }

private:
    static constexpr int BufferCount = 4;
    // About 186 ms at 44100 Hz, or 743 ms for all four: the longest gap between updates that such
    // a stream survives.
    static constexpr std::size_t BufferFrames = 8192;

    ALint Get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    bool Fade(float seconds, bool paused)
    {
        const float fadeOut = playback->fadeOutSeconds;
        if (fadeOut != Playback::KeepPlaying)
        {
            // Starts from the current level: with a fade of 0.5 s, a step of 10 ms takes off 0.02,
            // so full level lasts 50 steps and half level 25. A paused voice has nothing to fade
            // and ends at once.
            level = fadeOut > 0 && !paused ? level - seconds / fadeOut : 0;
            return level > 0;
        }
        // The level is below 1 here only if the constructor saw a fade-in above 0, so the division
        // is sound.
        if (level < 1 && !paused)
            level = std::min(1.0f, level + seconds / playback->fadeInSeconds);
        return true;
    }

    void Refill()
    {
        for (ALint done = Get(AL_BUFFERS_PROCESSED); done > 0; --done)
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());

        std::array<std::int16_t, BufferFrames * VorbisDecoder::Channels> samples;
        while (!spare.empty())
        {
            // Counts samples, not frames: a full buffer is 16384 samples, or 32768 bytes.
            const auto count = decoder.Read(samples, playback->loop);
            if (count == 0)
                return;
            alBufferData(spare.back(), AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(count * sizeof samples[0]), decoder.Rate());
            alSourceQueueBuffers(source, 1, &spare.back());
            spare.pop_back();
        }
    }

    std::shared_ptr<const Playback> playback;
    VorbisDecoder decoder;
    float level;
    ALuint source = 0;
    std::array<ALuint, BufferCount> buffers{};
    std::vector<ALuint> spare;
};

struct Mixer::Device
{
    explicit Device(Target target)
    {
        constexpr ALCint Speakers[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        constexpr ALCint Loopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_SHORT_SOFT,
                                       ALC_FREQUENCY,
                                       LoopbackRate,
                                       0};
        handle = target == Target::Speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
        if (handle)
            context = alcCreateContext(handle, target == Target::Speakers ? Speakers : Loopback);
        // If either step failed, `context` stays null and the mixer counts as closed.
        if (context)
            alcMakeContextCurrent(context);
    }

    Device(const Device&) = delete;

    ~Device()
    {
        if (context)
        {
            // A context must not be current when it is destroyed, and the device is closed after
            // its context.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle)
            alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

Mixer::Mixer(Target target) : device(std::make_unique<Device>(target)) {}

// `voices` is declared after `device`, so it is destroyed first, while the context that its
// sources belong to still exists.
Mixer::~Mixer() = default;

bool Mixer::IsOpen() const
{
    return device->context != nullptr;
}

bool Mixer::IsIdle() const
{
    return voices.empty();
}

bool Mixer::IsFading() const
{
    return std::ranges::any_of(voices, &Voice::IsFading);
}

void Mixer::Add(std::shared_ptr<const Playback> playback)
{
    if (IsOpen())
        voices.emplace_back(std::move(playback));
}

void Mixer::Update(float seconds, float masterGain)
{
    if (!IsOpen())
        return;
    alListenerf(AL_GAIN, masterGain);
    voices.remove_if([seconds](Voice& voice) { return !voice.Update(seconds); });
}

void Mixer::SetSuspended(bool value)
{
    // Acts only on a change, as the streaming thread calls this on each of its rounds.
    if (!IsOpen() || std::exchange(suspended, value) == value)
        return;
    if (suspended)
        alcDevicePauseSOFT(device->handle);
    else
        alcDeviceResumeSOFT(device->handle);
}

std::vector<std::int16_t> Mixer::Render(int frames)
{
    // Two samples a frame, zeroed, so a closed mixer renders silence.
    std::vector<std::int16_t> samples(frames * 2);
    if (IsOpen())
        alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

}
