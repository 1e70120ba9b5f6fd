#pragma once

#include "Engine/Audio/AudioClip.h"

#include <map>
#include <optional>

namespace Engine
{

/// Named clips: an index, and a bank that holds their Ogg Vorbis streams end to end.
class CueSheet
{
public:
    /// The index is {"cues": {"<cue>": {"offset": bytes, "size": bytes, "seconds": length}}}.
    /// Empty when it is not, or when it points outside the bank.
    static std::optional<CueSheet> Parse(std::string_view index, const SharedBytes& bank);

    /// Null for an unknown cue.
    const AudioClip* Find(std::string_view cue) const;

private:
    std::map<std::string, AudioClip, std::less<>> cues;
};

}
