#pragma once

#include "Engine/Core/Namespaces.h"

namespace Vestra::Story::Driver
{

enum class TextSpeed
{
    NoWait,
    VerySlow,
    Slow,
    Normal,
    Fast,
    VeryFast
};

enum class SkipMode
{
    Off,
    Skip,
    SkipAll
};

/// Which way out the settings dialog offers.
enum class SkipButtonType
{
    Mypage,
    Skip,
    Minigame,
    EventMypage
};

/// Only a `Normal` story stands still under a dialog, or while its window is hidden.
enum class UIMode
{
    Normal,
    Collection,
    Movie,
    FullAuto,
    Reread
};

namespace NovelTextSpeedExtension
{

/// Seconds for a letter; negative for all at once.
float ToFloat(TextSpeed speed);
/// From `VerySlow` to `VeryFast`.
TextSpeed Clamp(int speed);
TextSpeed Faster(TextSpeed speed);
TextSpeed Slower(TextSpeed speed);

}

/// Off: the display sleeps as it does elsewhere.
void KeepScreenAwake(bool isOn);

}
