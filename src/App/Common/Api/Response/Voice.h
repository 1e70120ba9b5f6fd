/*
 * Lists the voices, each with its text, its character and the two strings from which `SoundName`
 * is built.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <string>
#include <vector>

namespace App::Common::Api
{

struct VoiceMst
{
    struct Key
    {
        static constexpr const char* VoiceCd = "voice_cd";
    };

    struct Voice
    {
        std::string voice_cd;
        std::string chara_cd;
        std::string message_text;
        std::string sheet;

        std::string SoundName() const;
    };

    // Pointers from `GetByVoiceCd` are tied to this record, so keep none past its life.
    std::vector<Voice> voice_mst_list;

    /// Logs an error when there is none.
    const Voice* GetByVoiceCd(std::string_view voiceCd) const [[clang::lifetimebound]];
};

}
