/*
 * Makes small sound and movie files by running ffmpeg, and writes cue sheets around them. Each
 * sample is encoded once per process and kept in a static, so later calls only return it.
 */
#include "Support/SampleMedia.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"
#include "Engine/Scene/Paths.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace SampleMedia
{
namespace
{

std::string Encode(std::string_view arguments)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "sample.ogg";
    // A failed run is recorded as a test failure but does not stop here. If there is no file to
    // read, the sample is an empty string and stays so for the rest of the process.
    EXPECT_EQ(std::system(fmt::format("ffmpeg -nostdin -v error {} '{}'", arguments, file.string()).c_str()), 0);
    return Files::Read(file).value_or("");
}

}

const std::string& Tone()
{
    static const std::string tone = Encode("-f lavfi -i sine=440:d=0.5 -c:a libvorbis");
    return tone;
}

const std::string& Movie()
{
    static const std::string movie =
        Encode("-filter_complex 'color=red:36x20:10:0.5[a];color=blue:36x20:10:0.5[b];[a][b]concat;sine=440:d=1' "
               "-c:v libtheora -g 4 -c:a libvorbis");
    return movie;
}

std::string CueIndex(const std::vector<std::string>& cues)
{
    JsonObject entries;
    // Every cue spans the whole bank from offset 0, so all of them play the same tone.
    for (const std::string& cue : cues)
        entries[cue] = JsonObject{{"offset", 0}, {"size", Tone().size()}, {"seconds", 0.5}};
    return WriteJson(JsonObject{{"cues", entries}});
}

void UseBuiltInSheets(const std::vector<std::string>& cues)
{
    Paths& paths = Service<Paths>();
    paths.resources = paths.data / "resources";
    Files::Write(paths.resources / "sounds/Mixer.acf", R"({"master_gain": 1})");
    for (const char* kind : {"SE", "BGM", "VOICE"})
    {
        Files::Write(paths.resources / fmt::format("sounds/BUILDIN_{}.acb", kind), CueIndex(cues));
        Files::Write(paths.resources / fmt::format("sounds/BUILDIN_{}.awb", kind), Tone());
    }
}

}
