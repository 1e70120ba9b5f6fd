/*
 * Replays a voice by name, taking the sheet from the name itself where it has one.
 */
#pragma once

#include "Engine/Core/Container.h"
#include "Vestra/Sounds/IVoicePlayer.h"

#include <string>

namespace Vestra::Story::Driver
{

/// The voice behind a replay button.
struct VoiceReplay
{
    static constexpr char PathSlash = '/';
    static constexpr std::string_view DefaultSheetName = "VOICE_STORY";

    void Play() const
    {
        // `a/b` plays from sheet `a`, and `b` alone from the default sheet; the whole name is
        // passed either way.
        const std::size_t slash = voiceName.find(PathSlash);
        const std::string_view name = voiceName;
        systemSoundManager->PlaySheetVoice(slash == std::string::npos ? DefaultSheetName : name.substr(0, slash), name);
    }

    std::string voiceName;
    Inject<Sounds::IVoicePlayer> systemSoundManager;
};

}
