#pragma once

#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Voice/HardCodeVoiceKind.h"

#include <map>

namespace App::Common::Voice
{

/// One character's voices for one moment.
struct VoiceData
{
    /// Never empty.
    std::vector<std::string> voiceCodes;

    /// Drawn anew at each call.
    const std::string& VoiceCode() const;
};

/// The built-in table, joined with the server's voice master. Look-ups give null when there is no entry.
class VoiceTable
{
public:
    /// Whatever does not fit the format is left out.
    explicit VoiceTable(std::string_view json = {});

    void ApplyMaster(const Api::VoiceMst& master);
    void ClearMaster() { voiceMaster.clear(); }

    /// Of a character drawn at random.
    const VoiceData* Find(HardCodeVoiceKind kind) const;
    const VoiceData* Find(HardCodeVoiceKind kind, const std::string& charaCode) const;
    const Api::VoiceMst::Voice* FindRecord(const std::string& voiceCode) const;
    std::string DrawSoundName(const VoiceData& data) const;

private:
    using Characters = std::map<std::string, VoiceData>;

    const Characters* CharactersOf(HardCodeVoiceKind kind) const;

    std::map<std::string, Characters> voiceTable;
    std::map<std::string, Api::VoiceMst::Voice> voiceMaster;
};

}
