#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Vestra::Sounds
{
class MiddlewareManager;
}

namespace App::Common::Sound
{

/// Lets the events of animation clips play sound effects, and stops the last one when it is destroyed.
class AnimationSoundPlayer : public Component
{
public:
    // A sound code is "sheet/cue", or a cue of `defaultSheetName`.
    void PlaySE(std::string_view soundCode) { Play(soundCode, false); }
    void PlayLoopSE(std::string_view soundCode) { Play(soundCode, true); }

    std::string defaultSheetName = "BUILDIN_SE";

protected:
    void OnMessage(std::string_view method, std::string_view argument) override;
    void OnDestroyed() override;

private:
    void Play(std::string_view soundCode, bool loops);

    Inject<Vestra::Sounds::MiddlewareManager> middlewareManager;
    Transient<std::string> souceName;
};

}
