/*
 * Plays a state at once, or from a routine when the list holds a delay for its name.
 */
#include "App/Common/Animation/StateAnimationDelay.h"

namespace App::Common::Animation
{

void StateAnimationDelay::OnCreated()
{
    if (!statePlayer)
        statePlayer = Owner()->GetComponent<Animator>();
}

void StateAnimationDelay::Play(const std::string& stateName, Ref<Component> host)
{
    // The name is copied, since the routine may run after the caller's string is gone.
    const Action play = Bind(statePlayer, [stateName](Animator& player) { player.Play(stateName); });
    // Of entries with the same name, the first counts.
    const auto info = std::ranges::find(stateDelayInfoList, stateName, &StateDelayInfo::stateName);
    if (info == stateDelayInfoList.end())
        play();
    else
        (host ? *host : *this).StartRoutine(DelayMethod(info->delayTime, play));
}

Routine StateAnimationDelay::DelayMethod(float delayTime, Action action)
{
    co_await Seconds(delayTime);
    Invoke(action);
}

}
