#pragma once

#include <map>
#include <string>

namespace App::ChangePartner::Const
{

/// The fixed pieces of partner selection during the first run.
struct ChangePartnerConfig
{
    static constexpr char TutorialCharaCd[] = "8";
    static constexpr char TutorialVoiceSheet[] = "VOICE_COMMON";
    static constexpr char TutorialVoiceCd[] = "12235";

    static inline const std::map<std::string, int> TutorialIDList{
        {"TUTORIAL_PROLOGUE_8", 1007}, {"TUTORIAL_PROLOGUE_SKIP", 1100}, {"TUTORIAL_END", 9999}};
};

}
