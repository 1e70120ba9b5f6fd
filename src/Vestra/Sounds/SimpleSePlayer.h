#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Vestra::Sounds
{

/// Plays built-in sound effects for the animation events "PlaySe", "Stop" and "Reset".
class SimpleSePlayer : public Component
{
public:
    void PlaySe(std::string_view seCode);
    /// Stops every cue that it started.
    void Stop();
    /// Forgets the cues that it started.
    void Reset() { listPlayedSeCode.clear(); }

    bool loop = false;
    /// Plays its first code only.
    bool once = false;
    std::string lastSeCode;

protected:
    void OnMessage(std::string_view method, std::string_view argument) override;

private:
    bool played = false;
    std::vector<std::string> listPlayedSeCode;
};

}
