/*
 * Plays built-in effects on the Se channel and remembers their cue names, so that Stop can end
 * them later. Animation events arrive in OnMessage, which ignores method names it does not know.
 */
#include "Vestra/Sounds/SimpleSePlayer.h"

#include "Vestra/Sounds/MiddlewareCueInfo.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace Vestra::Sounds
{

void SimpleSePlayer::PlaySe(std::string_view seCode)
{
    constexpr SoundFadeSetting Fade{SoundFadeKind::FadeInOut, 10, 10};
    if (seCode.empty() || played)
        return;
    lastSeCode = MiddlewareCueInfo::CreateCueInfoName("BUILDIN_SE", seCode);
    listPlayedSeCode.push_back(lastSeCode);
    MiddlewareManager::Instance().Sound().Play(SoundChannelKind::Se, lastSeCode, loop, Fade);
    // With `once` set this blocks later calls, and neither Stop nor Reset lifts it.
    played = once;
}

void SimpleSePlayer::Stop()
{
    // The list is emptied before the loop, so a second Stop has nothing to do.
    for (const std::string& name : std::exchange(listPlayedSeCode, {}))
    {
        // Owners call this as they are destroyed, which at the app's end may be after the manager.
        if (auto* manager = TryResolve<MiddlewareManager>())
            manager->Sound().Stop(SoundChannelKind::Se, name, false);
    }
}

void SimpleSePlayer::OnMessage(std::string_view method, std::string_view argument)
{
    if (method == "PlaySe")
        PlaySe(argument);
    else if (method == "Stop")
        Stop();
    else if (method == "Reset")
        Reset();
}

}
