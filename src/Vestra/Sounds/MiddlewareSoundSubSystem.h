#pragma once

#include "Engine/Core/Event.h"
#include "Vestra/Sounds/AbstractSoundSubSystem.h"

#include <array>
#include <map>

namespace Vestra::ResourceData
{
class BaseBinder;
}

namespace Vestra::Sounds
{

class MiddlewareSoundChannel;

/// Fixed pools of channels for music, effects and voices. Until it has started, nothing plays.
class MiddlewareSoundSubSystem : public AbstractSoundSubSystem
{
public:
    using Binder = std::shared_ptr<const ResourceData::BaseBinder>;

    static constexpr int NumBgmChannels = 1;
    static constexpr std::array BuildInCueSheetNames = {"BUILDIN_SE", "BUILDIN_BGM", "BUILDIN_VOICE"};

    static std::string GetVoiceSheetAndCue(std::string_view sheet, std::string_view cue);

    void Initialize();
    bool Initialized() const { return initialized; }

    /// From the built-in folder.
    AddCueSheetStatus AddCueSheet(const std::string& cueSheetName);
    /// From an archive package; with any other binder the files are not found.
    AddCueSheetStatus AddCueSheet(const std::string& cueSheetName, const Binder& binder);
    /// "name", then "name_2" up to "name_<num>".
    std::vector<AddCueSheetStatus> AddCueSheets(const std::string& baseSheetName, int num, const Binder& binder);
    void RemoveCueSheet(const std::string& cueSheetName);
    /// All but the built-in ones.
    void RemoveAllCueSheet();
    /// Takes the effects and the music back from any package that has put its own sheets in their place.
    void RestoreBuiltInCueSheets();

    /// Of the cues that the kind's channels play now.
    void SetVolume(SoundChannelKind channelKind, float value);

    SoundVolumeBase& Volume() override;
    void Play(SoundChannelKind channelKind, std::string_view sourceName, bool doLoop = false,
              std::optional<SoundFadeSetting> fadeSetting = {}, float volume = 1) override;
    using ISoundSubSystem::Stop;
    void Stop(SoundChannelKind channelKind, bool stopImmidiately = false) override;
    void Stop(SoundChannelKind channelKind, std::string_view sourceName, bool stopImmidiately) override;
    void StopLoop(SoundChannelKind channelKind, bool stopImidiately) override;
    void Pause(SoundChannelKind channelKind, bool sw) override;
    void Mute(bool setMute) override;
    bool IsPlaying(SoundChannelKind channelKind) const override;
    bool IsPlaying(SoundChannelKind channelKind, std::string_view soundName) const override;
    bool IsSoundAvailable(std::string_view soundName) const override;
    float GetElapsedTime(SoundChannelKind channelKind) const override;

    /// Raised with the cue part of the name whenever a cue ends or is stopped.
    Event<const std::string&> completionDelegate;

    std::string configFileName = "Mixer";
    std::string filePathInStreamingAssets = "sounds";
    int numSeChannels = 2;
    int numVoiceChannels = 2;

protected:
    void OnStart() override { Initialize(); }

private:
    using Channels = std::vector<Ref<MiddlewareSoundChannel>>;

    void CreateChannels(SoundChannelKind kind, std::string_view kindName, int count);
    const Channels& ChannelsOf(SoundChannelKind kind) const;
    Ref<MiddlewareSoundChannel> ChooseChannel(SoundChannelKind kind) const;
    void OnCueCompleted(const std::string& cue) { completionDelegate.Raise(cue); }

    std::map<SoundChannelKind, Channels> channels;
    Transient<std::unique_ptr<SoundVolumeBase>> accessor;
    bool initialized = false;
};

}
