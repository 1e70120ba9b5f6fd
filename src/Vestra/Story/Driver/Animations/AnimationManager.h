#pragma once

#include "Vestra/Story/Driver/Animations/IAnimationLoader.h"

#include <map>

namespace Vestra::Story::Driver
{

/// Plays animated effects on numbered channels, one on each.
class AnimationManager : public Object
{
public:
    enum class AnimationManagerState
    {
        Idle,
        Loading,
        Playing
    };

    explicit AnimationManager(Ref<IAnimationLoaderFactory> factory) : factory(std::move(factory)) {}

    /// Replaces what the channel plays or is loading, unless the code is unknown.
    void Start(int channel, const std::string& code, Vec3 position);
    /// Leaves a channel that is still loading alone.
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    bool IsLoading(int channel) const;

private:
    struct AnimationEntityInfo
    {
        AnimationManagerState state = AnimationManagerState::Loading;
        AnimationEntityPtr entity;
        Ref<IAnimationLoader> loader;
    };

    void OnLoaded(int channel, Vec3 position, AnimationEntityPtr entity);
    void OnFailed(int channel);
    static void DisposeLoader(AnimationEntityInfo& info);

    Ref<IAnimationLoaderFactory> factory;
    std::map<int, AnimationEntityInfo> runningAnimations;
};

}
