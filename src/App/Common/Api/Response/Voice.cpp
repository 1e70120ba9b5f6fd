/*
 * Finds a voice by its code, builds its sound name and describes the voice master for its reader.
 */
#include "App/Common/Api/Response/Voice.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

std::string VoiceMst::Voice::SoundName() const
{
    // The sheet goes first, then the code; both are strings, so a swap would compile unnoticed.
    return SoundPath(sheet, voice_cd);
}

const VoiceMst::Voice* VoiceMst::GetByVoiceCd(std::string_view voiceCd) const
{
    return FindOrLog(voice_mst_list, &Voice::voice_cd, voiceCd, "VoiceCd:{}に対応したMstデータがありません");
}

BOOST_DESCRIBE_STRUCT(VoiceMst::Voice, (), (voice_cd, chara_cd, message_text, sheet))
BOOST_DESCRIBE_STRUCT(VoiceMst, (), (voice_mst_list))

}

RECORD_READER(App::Common::Api::VoiceMst);
