#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Vestra/Sounds/MiddlewareCueInfo.h"

#include <array>

namespace Vestra::Sounds
{

/// Plays one cue at a time on two sources in turn, so that a new cue can start while the last one fades out.
class MiddlewareSoundChannel : public Component
{
public:
    /// Called once with the cue part of the name, when the cue ends or is stopped.
    using Listener = std::function<void(const std::string& cue)>;

    static constexpr int SourceMaxNum = 2;

    void Play(const MiddlewareCueInfo& info, bool doLoop, float volume, std::optional<SoundFadeSetting> fade,
              Listener completion);
    void Stop(bool stopImmidiately);
    void SetVolume(float volume) { sources[mainSource].SetVolume(volume); }
    void Pause(bool paused) { sources[mainSource].Pause(paused); }

    bool IsPlaying() const { return sources[mainSource].GetStatus() == AudioSource::Status::Playing; }
    bool IsPlaying(std::string_view cue) const { return IsPlaying() && cueInfo.cue == cue; }
    bool IsLooping() const { return sources[mainSource].IsLooping(); }
    float ElapsedTime() const { return static_cast<float>(sources[mainSource].ElapsedTime()); }
    const MiddlewareCueInfo& CueInfo() const { return cueInfo; }
    double LastPlayTime() const { return lastPlayTime; }
    const std::optional<SoundFadeSetting>& FadeSetting() const { return fadeSetting; }

protected:
    void OnFrame() override;

private:
    void SetFadeSetting(std::optional<SoundFadeSetting> fade);
    void ReportCompletion();

    std::array<AudioSource, SourceMaxNum> sources;
    int mainSource = 0;
    MiddlewareCueInfo cueInfo;
    double lastPlayTime = 0;
    std::optional<SoundFadeSetting> fadeSetting;
    Listener listener;
};

}
