#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <optional>

/// Times how long a screen takes to come up. `FirstMypage` has its own timer; all other keys share one.
namespace App::Common::Utility::TimeLog
{

enum class EventKey
{
    None,
    TapToStart,
    FirstMypage,
    Mypage,
    StoryList,
    PlayStory,
    AvatarTop,
    GachaTop,
    CollectEventChangePartner,
    Downloading,
    MinigameTop,
    ScenarioEventMypage,
    CollectEventMypage,
    PartyEventMypage,
};

/// What a measurement belongs to.
struct Circumstances
{
    bool isBackgroundDownload = false;
    int tutorialId = -1;
};

Circumstances& CurrentCircumstances();

void Begin(EventKey key);
/// The milliseconds since `Begin`, if that key was being timed.
std::optional<std::int64_t> End(EventKey key);
void Cancel();
void Pause();
void Resume();

}
