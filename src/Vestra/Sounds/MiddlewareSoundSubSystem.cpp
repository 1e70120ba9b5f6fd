/*
 * Plays, stops and queries cues by passing each request to the channels of its kind. Initialize
 * registers the built-in sheets and builds the channels; before that a kind has no channels, so
 * play and stop requests do nothing. Play resolves the name, picks a channel and checks the
 * registry before it interrupts anything. Loudness comes from the shared volume object, and the
 * end of a cue comes back through OnCueCompleted, which raises completionDelegate. The sheets
 * themselves live in the registry, outside this class.
 */
#include "Vestra/Sounds/MiddlewareSoundSubSystem.h"

#include "Engine/Core/SceneObject.h"
#include "Vestra/ResourceData/BaseBinder.h"
#include "Vestra/Sounds/MiddlewareSoundChannel.h"
#include "Vestra/Sounds/MiddlewareSoundSetting.h"
#include "Vestra/Sounds/MiddlewareSoundVolume.h"

namespace Vestra::Sounds
{
namespace
{

std::string_view NameOf(AddCueSheetStatus status)
{
    switch (status)
    {
    case AddCueSheetStatus::NotInitialized: return "NotInitialized";
    case AddCueSheetStatus::CueSheetFileNotFound: return "CueSheetFileNotFound";
    case AddCueSheetStatus::AlreadyRegistered: return "AlreadyRegistered";
    default: return "Success";
    }
}

}

std::string MiddlewareSoundSubSystem::GetVoiceSheetAndCue(std::string_view sheet, std::string_view cue)
{
    return fmt::format("{},{}", sheet, cue);
}

void MiddlewareSoundSubSystem::Initialize()
{
    // Has to come before the sheets, which the registry refuses until it is initialized.
    MiddlewareSoundSetting::Initialize(filePathInStreamingAssets, configFileName);
    for (const char* name : BuildInCueSheetNames)
    {
        // A sheet that can't be added is logged and start-up goes on; its cues are then simply not
        // available.
        if (const auto status = AddCueSheet(name); status != AddCueSheetStatus::Success)
            Log::Info("AddCueSheet AddCueSheetStatus = {}", NameOf(status));
    }
    // Channels are made once. A repeated call keeps them, so later changes to numSeChannels or
    // numVoiceChannels have no effect.
    if (channels.empty())
    {
        CreateChannels(SoundChannelKind::Bgm, "Bgm", NumBgmChannels);
        CreateChannels(SoundChannelKind::Se, "Se", numSeChannels);
        CreateChannels(SoundChannelKind::Voice, "Voice", numVoiceChannels);
    }
    initialized = true;
}

void MiddlewareSoundSubSystem::CreateChannels(SoundChannelKind kind, std::string_view kindName, int count)
{
    for (int index = 0; index < count; ++index)
    {
        // Two effect channels are named "Se0" and "Se1". Searches through the channels follow this
        // order of creation.
        const auto object = SceneObject::Create(fmt::format("{}{}", kindName, index), Owner());
        channels[kind].push_back(object->AddComponent<MiddlewareSoundChannel>());
    }
}

const MiddlewareSoundSubSystem::Channels& MiddlewareSoundSubSystem::ChannelsOf(SoundChannelKind kind) const
{
    // Lets callers loop without a check when a kind has no channels. It is static because the
    // method returns a reference.
    static const Channels None;
    const auto found = channels.find(kind);
    // The channels go just before the subsystem when the app ends.
    return found == channels.end() || !found->second.front() ? None : found->second;
}

AddCueSheetStatus MiddlewareSoundSubSystem::AddCueSheet(const std::string& cueSheetName)
{
    return MiddlewareSoundSetting::AddCueSheet(cueSheetName, nullptr);
}

AddCueSheetStatus MiddlewareSoundSubSystem::AddCueSheet(const std::string& cueSheetName, const Binder& binder)
{
    // No binder and a binder without archives both end as CueSheetFileNotFound, and the built-in
    // folder is not tried instead.
    const auto* archives = binder ? binder->MiddlewareFsBinder() : nullptr;
    return archives ? MiddlewareSoundSetting::AddCueSheet(cueSheetName, archives)
                    : AddCueSheetStatus::CueSheetFileNotFound;
}

std::vector<AddCueSheetStatus> MiddlewareSoundSubSystem::AddCueSheets(const std::string& baseSheetName, int num,
                                                                      const Binder& binder)
{
    std::vector<AddCueSheetStatus> statuses;
    // With "Voice" and 3 this adds "Voice", "Voice_2" and "Voice_3". A failure doesn't stop the
    // rest, and the statuses come back in that order; a count of 0 gives an empty list.
    for (int number = 1; number <= num; ++number)
        statuses.push_back(
            AddCueSheet(number == 1 ? baseSheetName : fmt::format("{}_{}", baseSheetName, number), binder));
    return statuses;
}

void MiddlewareSoundSubSystem::RemoveCueSheet(const std::string& cueSheetName)
{
    MiddlewareSoundSetting::RemoveCueSheet(cueSheetName);
}

void MiddlewareSoundSubSystem::RestoreBuiltInCueSheets()
{
    for (const char* sheet : {"BUILDIN_SE", "BUILDIN_BGM"})
    {
        // Removal comes first because a name that is still registered would be refused, and the
        // package's sheet would stay.
        RemoveCueSheet(sheet);
        AddCueSheet(sheet);
    }
}

void MiddlewareSoundSubSystem::RemoveAllCueSheet()
{
    MiddlewareSoundSetting::RemoveAllCueSheet();
}

void MiddlewareSoundSubSystem::SetVolume(SoundChannelKind channelKind, float value)
{
    // Replaces the loudness that Play worked out, including the factor given for that cue. A cue
    // fading out on a channel's other source is not touched.
    for (const auto& channel : ChannelsOf(channelKind))
        channel->SetVolume(value);
}

SoundVolumeBase& MiddlewareSoundSubSystem::Volume()
{
    // Made on first use and then kept, so all callers share one set of volumes.
    if (!*accessor)
        accessor = std::make_unique<MiddlewareSoundVolume>(*this);
    return **accessor;
}

Ref<MiddlewareSoundChannel> MiddlewareSoundSubSystem::ChooseChannel(SoundChannelKind kind) const
{
    Ref<MiddlewareSoundChannel> earliest;
    for (const auto& channel : ChannelsOf(kind))
    {
        // A free channel is taken at once. If all are busy, the one whose cue started first is
        // given up: with starts at 3 and 5 seconds, the one from 3. The result is null if the kind
        // has no channels.
        if (!channel->IsPlaying())
            return channel;
        if (!earliest || channel->LastPlayTime() < earliest->LastPlayTime())
            earliest = channel;
    }
    return earliest;
}

void MiddlewareSoundSubSystem::Play(SoundChannelKind channelKind, std::string_view sourceName, bool doLoop,
                                    std::optional<SoundFadeSetting> fadeSetting, float volume)
{
    const auto info = MiddlewareSourceMap::Find(sourceName);
    const auto channel = ChooseChannel(channelKind);
    if (!info || !channel)
        return;
    // Checked before the channel is stopped, so an unknown cue doesn't cut off what is playing.
    if (!MiddlewareSoundSetting::Exists(*info))
    {
        Log::Info("[{}] は登録されていません。", info->name);
        return;
    }
    // Holds for music only; an effect or a voice that is already playing can be started again.
    if (channelKind == SoundChannelKind::Bgm && channel->IsPlaying(info->cue))
        return;

    // Reports the old cue's end while its listener is still in place and moves the channel to its
    // other source, so the old cue can fade out under the new one.
    channel->Stop(false);
    // A player volume of 0.5 and a cue volume of 0.8 give 0.4. A muted cue still starts and runs,
    // at loudness 0.
    const float loudness = Volume().IsMute() ? 0 : Volume().GetVolume(channelKind) * volume;
    channel->Play(*info, doLoop, loudness, fadeSetting, Bind(this, &MiddlewareSoundSubSystem::OnCueCompleted));
}

void MiddlewareSoundSubSystem::Stop(SoundChannelKind channelKind, bool stopImmidiately)
{
    // Goes to idle channels too, so a cue that has ended but not yet been reported is reported
    // now.
    for (const auto& channel : ChannelsOf(channelKind))
        channel->Stop(stopImmidiately);
}

void MiddlewareSoundSubSystem::Stop(SoundChannelKind channelKind, std::string_view sourceName, bool stopImmidiately)
{
    const auto info = MiddlewareSourceMap::Find(sourceName);
    for (const auto& channel : ChannelsOf(channelKind))
    {
        // Stops every channel of the kind that plays this cue. A name that can't be split stops
        // nothing.
        if (info && channel->IsPlaying(info->cue))
            channel->Stop(stopImmidiately);
    }
}

void MiddlewareSoundSubSystem::StopLoop(SoundChannelKind channelKind, bool stopImidiately)
{
    for (const auto& channel : ChannelsOf(channelKind))
    {
        // Cues that play only once are left to reach their end.
        if (channel->IsPlaying() && channel->IsLooping())
            channel->Stop(stopImidiately);
    }
}

void MiddlewareSoundSubSystem::Pause(SoundChannelKind channelKind, bool sw)
{
    for (const auto& channel : ChannelsOf(channelKind))
        channel->Pause(sw);
}

void MiddlewareSoundSubSystem::Mute(bool setMute)
{
    Volume().SetIsMute(setMute);
}

bool MiddlewareSoundSubSystem::IsPlaying(SoundChannelKind channelKind) const
{
    return std::ranges::any_of(ChannelsOf(channelKind), [](const auto& channel) { return channel->IsPlaying(); });
}

bool MiddlewareSoundSubSystem::IsPlaying(SoundChannelKind channelKind, std::string_view soundName) const
{
    const auto info = MiddlewareSourceMap::Find(soundName);
    // A malformed name counts as not playing.
    return info && std::ranges::any_of(ChannelsOf(channelKind),
                                       [&](const auto& channel) { return channel->IsPlaying(info->cue); });
}

bool MiddlewareSoundSubSystem::IsSoundAvailable(std::string_view soundName) const
{
    const auto info = MiddlewareSourceMap::Find(soundName);
    // Asks the registry only, so the answer doesn't depend on any channel being free.
    return info && MiddlewareSoundSetting::Exists(*info);
}

float MiddlewareSoundSubSystem::GetElapsedTime(SoundChannelKind channelKind) const
{
    for (const auto& channel : ChannelsOf(channelKind))
    {
        // The first channel in creation order decides, not the cue that started first: if "Se0"
        // and "Se1" both play, the time is that of "Se0".
        if (channel->IsPlaying())
            return channel->ElapsedTime();
    }
    return 0;
}

}
