// The monkey's saboteur excuses what each fault rightly causes. Here each reader meets a fault for real, held long
// enough that it gives up, and each line that it logs must be one that the saboteur excuses for that fault: a reader
// that gives up on a short stall only on a slow machine then passes or fails a seed alike on any machine.

#include "App/Common/Const/SceneConst.h"
#include "Engine/Data/Strings.h"
#include "Journeys/Journey.h"
#include "sandbox/Commands.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Saboteur.h"

using namespace Playtest;
namespace Name = App::SceneConst::Name;

namespace
{

/// A reader, and how a player reaches it once the fault is done.
struct ReaderCase
{
    std::string_view reader;
    Preset preset;
    /// As the saboteur gives it, and the request that it spoils.
    std::string_view fault;
    Sandbox::LoggedRequest request;
    void (*before)(Player& player);
    void (*reach)(Player& player);
};

void PrintTo(const ReaderCase& reader, std::ostream* out)
{
    *out << reader.reader << ": " << reader.fault;
}

/// Past every reader's patience: the API's minute, and the half minute in which a file must move a kilobyte a second.
void GiveUp(Player& player)
{
    player.Wait(70);
}

const ReaderCase Readers[] = {
    {.reader = "the web view",
     .preset = Preset::Veteran,
     .fault = "stall /web/",
     .request = {.path = "/web/help/index.html"},
     .before = [](Player& player) { player.Open(Name::CommuRoomScene); },
     .reach =
         [](Player& player) {
             player.Tap("HeaderHelp");
             GiveUp(player);
         }},
    {.reader = "the API client",
     .preset = Preset::Veteran,
     .fault = "stall gacha/exec",
     .request = {.path = "/api/user/api/", .action = "gacha/exec"},
     .before =
         [](Player& player) {
             player.Open(Name::GachaScene);
             player.Settle();
         },
     .reach =
         [](Player& player) {
             player.Tap("TenDraw");
             player.Tap("Right/Positive");
             GiveUp(player);
         }},
    {.reader = "a download",
     .preset = Preset::New,
     .fault = "stall StoryChara",
     .request = {.path = "/packages/PackageTextureStoryChara/1001.cpk"},
     .before = UntilDownloadConfirm,
     .reach =
         [](Player& player) {
             player.Tap("Right/Positive");
             GiveUp(player);
         }},
};

struct SaboteurExcuses : testing::TestWithParam<ReaderCase>
{
};

TEST_P(SaboteurExcuses, WhatTheReaderOfAFaultLogsOnGivingUp)
{
    const ReaderCase& reader = GetParam();
    LocalServer server;
    Player player(server, {.preset = reader.preset});
    reader.before(player);
    Sandbox::RunCommand(server, std::string(reader.fault));
    reader.reach(player);
    server.ReleaseStalls();

    const std::vector<std::string> lines = player.Errors();
    EXPECT_THAT(lines, testing::Not(testing::IsEmpty())) << "the reader did not give up";
    const std::vector<std::string_view> causes = Saboteur::CausesOf(reader.fault, reader.request);
    for (const std::string& line : lines)
    {
        EXPECT_TRUE(std::ranges::any_of(causes, [&](std::string_view part) {
            return Engine::Strings::Contains(line, part);
        })) << line;
        player.AllowError(line);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, SaboteurExcuses, testing::ValuesIn(Readers),
                         [](const testing::TestParamInfo<ReaderCase>& info) {
                             std::string name(info.param.reader);
                             std::erase(name, ' ');
                             return name;
                         });

}
