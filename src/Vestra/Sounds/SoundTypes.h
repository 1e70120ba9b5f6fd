/*
 * Gives the sound code its shared vocabulary of channels, fades and cue sheet results.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

namespace Vestra::Sounds
{

enum class SoundChannelKind
{
    Bgm,
    Voice,
    Se
};

enum class SoundFadeKind
{
    NonFade,
    FadeInOut,
    FadeInOnly,
    FadeOutOnly
};

/// Times are in milliseconds.
struct SoundFadeSetting
{
    static constexpr int DefaultFadeTime = 500;

    SoundFadeKind fadeKind = SoundFadeKind::NonFade;
    int fadeInTime = DefaultFadeTime;
    int fadeOutTime = DefaultFadeTime;
};

// Failures are negative and success is positive, so the sign alone tells them apart.
enum class AddCueSheetStatus
{
    NotInitialized = -3,
    CueSheetFileNotFound = -2,
    AlreadyRegistered = -1,
    Success = 1
};

}
