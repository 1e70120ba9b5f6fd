#pragma once

#include "Engine/Animation/Animator.h"

namespace App::Common::Animation
{

/// Plays an animator's states, the listed ones after a delay of their own.
class StateAnimationDelay : public Component
{
public:
    struct StateDelayInfo
    {
        std::string stateName;
        float delayTime = 0;
    };

    /// With a `host`, the wait runs there and so outlasts this object being hidden.
    void Play(const std::string& stateName, Ref<Component> host = {});
    static Routine DelayMethod(float delayTime, Action action);

    /// Unless set, the one on its own object.
    Ref<Animator> statePlayer;
    std::vector<StateDelayInfo> stateDelayInfoList;

protected:
    void OnCreated() override;
};

}
