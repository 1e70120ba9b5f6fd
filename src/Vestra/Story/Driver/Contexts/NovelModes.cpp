/*
 * Converts and bounds the reader's text speed, and sets whether the display may sleep.
 */
#include "Vestra/Story/Driver/Contexts/NovelModes.h"

#include "Engine/Scene/Screen.h"
#include "Vestra/SceneManager/AppSceneManager.h"

#include <algorithm>

namespace Vestra::Story::Driver
{

float NovelTextSpeedExtension::ToFloat(TextSpeed speed)
{
    // Normal has no case of its own and takes the default of 0.05 seconds.
    switch (speed)
    {
    case TextSpeed::NoWait: return -1;
    case TextSpeed::VerySlow: return 0.15f;
    case TextSpeed::Slow: return 0.1f;
    case TextSpeed::Fast: return 1.0f / 60;
    case TextSpeed::VeryFast: return 1.0f / 120;
    default: return 0.05f;
    }
}

// NoWait lies below the range, so it cannot be chosen this way: 0 becomes VerySlow and 9 becomes
// VeryFast. Faster and Slower rely on this to stop at the ends.
TextSpeed NovelTextSpeedExtension::Clamp(int speed)
{
    return std::clamp(static_cast<TextSpeed>(speed), TextSpeed::VerySlow, TextSpeed::VeryFast);
}

TextSpeed NovelTextSpeedExtension::Faster(TextSpeed speed)
{
    return Clamp(static_cast<int>(speed) + 1);
}

TextSpeed NovelTextSpeedExtension::Slower(TextSpeed speed)
{
    return Clamp(static_cast<int>(speed) - 1);
}

void KeepScreenAwake(bool isOn)
{
    Service<Screen>().sleepTimeout = isOn ? Screen::NeverSleep : SceneManager::AppSceneManager::DefaultSleepTimeout;
}

}
