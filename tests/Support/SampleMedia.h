#pragma once

#include <string>
#include <vector>

/// Tiny Ogg files, made with ffmpeg when first asked for.
namespace SampleMedia
{

/// Half a second of a steady tone.
const std::string& Tone();
/// One second of 36 x 20 pixels, with sound: red for the first half, blue for the second.
const std::string& Movie();
/// The index of a cue sheet whose bank is `Tone`, with all of these cues on it.
std::string CueIndex(const std::vector<std::string>& cues);
/// Points the running engine at a resources folder with the three built-in sheets, which all have these cues.
void UseBuiltInSheets(const std::vector<std::string>& cues);

}
