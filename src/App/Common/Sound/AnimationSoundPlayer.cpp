/*
 * Turns animation event messages into sound effects and remembers the latest name, so that
 * destruction can stop it if it still plays.
 */
#include "App/Common/Sound/AnimationSoundPlayer.h"

#include "Engine/Data/Strings.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::Common::Sound
{

using Vestra::Sounds::SoundChannelKind;

void AnimationSoundPlayer::Play(std::string_view soundCode, bool loops)
{
    // A code without a slash gets the default sheet: "jump" becomes "BUILDIN_SE/jump".
    souceName =
        Strings::Contains(soundCode, "/") ? std::string(soundCode) : fmt::format("{}/{}", defaultSheetName, soundCode);
    middlewareManager->Sound().Play(SoundChannelKind::Se, *souceName, loops);
}

void AnimationSoundPlayer::OnMessage(std::string_view method, std::string_view argument)
{
    if (method == "PlaySE")
        PlaySE(argument);
    else if (method == "PlayLoopSE")
        PlayLoopSE(argument);
}

void AnimationSoundPlayer::OnDestroyed()
{
    if (souceName->empty() || !middlewareManager)
        return;
    // The result is checked for null before use, as the sound object may be gone by now.
    const auto sound = middlewareManager->SoundSafe();
    if (sound && sound->IsPlaying(SoundChannelKind::Se, *souceName))
        sound->Stop(SoundChannelKind::Se, *souceName, true);
}

}
