#pragma once

#include "Engine/Core/Namespaces.h"

#include <string_view>

namespace Vestra::Sounds
{

/// Lets the framework's dialogs play a voice the way the app's screens do.
class IVoicePlayer
{
public:
    virtual ~IVoicePlayer() = default;

    virtual void PlaySheetVoice(std::string_view cueSheet, std::string_view voiceName) = 0;
};

}
