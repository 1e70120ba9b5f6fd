/*
 * Describes how a sound fades, as a setting that the caller asks for through `ISoundEffect`. Each
 * effect is given its times in seconds and reports them in whole milliseconds. An effect without
 * any fade returns an empty optional, which callers must check before they use the setting.
 */
#pragma once

#include "Vestra/Sounds/SoundTypes.h"

#include <optional>

/// How a story's sound begins and ends.
namespace Vestra::Story::Driver::SoundEffect
{

class ISoundEffect
{
public:
    virtual ~ISoundEffect() = default;
    virtual std::optional<Sounds::SoundFadeSetting> FindEffect() const = 0;

protected:
    // Cuts off the fraction: 1.5 seconds become 1500, and anything under a millisecond becomes 0.
    static int MilliSec(float seconds) { return static_cast<int>(seconds * 1000); }
};

class FadeIn : public ISoundEffect
{
public:
    explicit FadeIn(float seconds) : fadeInSeconds(seconds) {}

    std::optional<Sounds::SoundFadeSetting> FindEffect() const override
    {
        // Converted on each call, whereas the other fades convert once in their constructors.
        return Sounds::SoundFadeSetting{Sounds::SoundFadeKind::FadeInOnly, MilliSec(fadeInSeconds)};
    }

private:
    float fadeInSeconds;
};

class FadeInOut : public ISoundEffect
{
public:
    FadeInOut(float inSeconds, float outSeconds)
        : fadeInMilliSec(MilliSec(inSeconds)), fadeOutMilliSec(MilliSec(outSeconds))
    {
    }

    std::optional<Sounds::SoundFadeSetting> FindEffect() const override
    {
        return Sounds::SoundFadeSetting{Sounds::SoundFadeKind::FadeInOut, fadeInMilliSec, fadeOutMilliSec};
    }

private:
    int fadeInMilliSec, fadeOutMilliSec;
};

class FadeOut : public ISoundEffect
{
public:
    explicit FadeOut(float seconds) : fadeOutMilliSec(MilliSec(seconds)) {}

    std::optional<Sounds::SoundFadeSetting> FindEffect() const override
    {
        // The fade-in time comes first in the setting, so it needs a 0 here to put the fade-out
        // time in its place.
        return Sounds::SoundFadeSetting{Sounds::SoundFadeKind::FadeOutOnly, 0, fadeOutMilliSec};
    }

private:
    int fadeOutMilliSec;
};

class NoEffect : public ISoundEffect
{
public:
    std::optional<Sounds::SoundFadeSetting> FindEffect() const override { return std::nullopt; }
};

}
