#pragma once

#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Voice/HardCodeVoiceKind.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Routine.h"

#include <optional>

/// The voices of fixed moments, from a table that is built into the app. Every look-up draws at random.
/// Until the voice master is applied, they play from the built-in cue sheet.
namespace App::Common::Voice::HardCodeVoice
{

bool IsInitialized();

/// Replaces the table, and so forgets the voice master.
void LoadVoiceTable(Action callback);
void LoadVoiceMaster(Action callback);

Routine LoadTable();
Routine ApplyVoiceMaster();
/// The table, then the master.
Routine Initialize();

/// A sound name, of any character.
std::optional<std::string> Find(HardCodeVoiceKind kind);
std::optional<std::string> Find(HardCodeVoiceKind kind, const std::string& charaCode);
/// None also when the master lacks the code that was drawn.
std::optional<Api::VoiceMst::Voice> FindVoice(HardCodeVoiceKind kind, const std::string& charaCode);
/// Those that the master has, in the table's order.
std::vector<Api::VoiceMst::Voice> FindAllVoices(HardCodeVoiceKind kind, const std::string& charaCode);

/// These do not stop a voice that is playing.
void PlayVoice(HardCodeVoiceKind kind);
void PlayVoice(HardCodeVoiceKind kind, const std::string& charaCode);

}

namespace App
{
namespace HardCodeVoice = Common::Voice::HardCodeVoice;
}
