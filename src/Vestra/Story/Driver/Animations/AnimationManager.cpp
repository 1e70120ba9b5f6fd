/*
 * Keeps one entry per channel and takes it from loading to playing as its loader calls back. Start
 * gets a loader from the factory, clears the channel and binds both callbacks to the channel
 * number. Success stores and plays the entity, failure marks the entry idle, and either one
 * disposes of the loader.
 */
#include "Vestra/Story/Driver/Animations/AnimationManager.h"

namespace Vestra::Story::Driver
{

void AnimationManager::Start(int channel, const std::string& code, Vec3 position)
{
    const Ref<IAnimationLoader> loader = factory ? factory->Create(code) : nullptr;
    if (!loader)
        return;
    // Stop passes over a channel that has no entity yet, so a pending load is disposed of
    // separately. Otherwise the old load could still call back and take over the new entry.
    Stop(channel);
    DisposeLoader(runningAnimations[channel]);
    // The entry starts as Loading by its default. It must be in place before Load, which may fail
    // at once and call OnFailed from within.
    runningAnimations[channel] = {.loader = loader};
    loader->SetLoadSuccessCallback(Bind(this, &AnimationManager::OnLoaded, channel, position));
    loader->SetLoadFailedCallback(Bind(this, &AnimationManager::OnFailed, channel));
    loader->Load();
}

void AnimationManager::OnLoaded(int channel, Vec3 position, AnimationEntityPtr entity)
{
    AnimationEntityInfo& info = runningAnimations[channel];
    info.state = AnimationManagerState::Playing;
    info.entity = entity;
    entity->Play();
    entity->SetPosition(position);
    DisposeLoader(info);
}

void AnimationManager::OnFailed(int channel)
{
    AnimationEntityInfo& info = runningAnimations[channel];
    info.state = AnimationManagerState::Idle;
    DisposeLoader(info);
}

void AnimationManager::DisposeLoader(AnimationEntityInfo& info)
{
    // The field is emptied first, so a second call for the same entry does nothing.
    if (const Ref<IAnimationLoader> loader = std::exchange(info.loader, nullptr))
        loader->Dispose();
}

void AnimationManager::Stop(int channel)
{
    const auto found = runningAnimations.find(channel);
    if (found == runningAnimations.end() || !found->second.entity)
        return;
    found->second.entity->Destroy();
    runningAnimations.erase(found);
}

bool AnimationManager::IsPlaying(int channel) const
{
    const auto found = runningAnimations.find(channel);
    // Loading counts as playing, so whoever waits for the effect to end also waits out its load.
    return IsLoading(channel) ||
           (found != runningAnimations.end() && found->second.entity && found->second.entity->IsPlaying());
}

bool AnimationManager::IsLoading(int channel) const
{
    const auto found = runningAnimations.find(channel);
    return found != runningAnimations.end() && found->second.state == AnimationManagerState::Loading;
}

}
