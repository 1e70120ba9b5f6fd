/*
 * Checks the text and lookup helpers behind the debug panels: scene codes, playable file names,
 * recorded tickets, version lines and cue names. They are static functions called directly,
 * without a scene, and only the listing of recorded answers needs real files, which are written to
 * a temporary folder.
 */
#include "App/Debug/CharacterViewerModeController.h"
#include "App/Debug/DebugModeSceneController.h"
#include "App/Debug/DebugPlayStoryLocal.h"
#include "App/Debug/ModePanels.h"
#include "App/Debug/SoundTestController.h"
#include "Engine/Data/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace App::Debug;

namespace
{

TEST(DebugStoryPlay, TheSceneNumberNamesTheSceneInAtLeastThreeDigits)
{
    // The whole text has to be a number: "7x" gives an empty code just as "x" and "" do. Zeros
    // fill up to three digits, longer numbers are kept whole, and a minus sign stands before the
    // zeros.
    const struct
    {
        const char* number;
        std::string scene;
    } cases[] = {{"7", "abc_007"}, {"1234", "abc_1234"}, {"0", "abc_000"},  {"", ""},
                 {"x", ""},        {"7x", ""},           {"-7", "abc_-007"}};
    for (const auto& each : cases)
        EXPECT_EQ(DebugPlayStoryModeLocalController::SceneCodeOf("abc", each.number), each.scene) << each.number;
}

TEST(DebugStoryPlay, OnlyAPlainNameIsJoinedToTheFolder)
{
    // Letters, digits, underscores and hyphens are accepted. Dots, slashes and blanks are not,
    // since a slash or ".." would make the joined path name another folder.
    for (const char* plain : {"1_a_1", "showcase-1", "ABC"})
        EXPECT_TRUE(DebugPlayStoryModeLocalController::IsPlainName(plain)) << plain;
    for (const char* unsafe : {"", "../x", "a/b", "..", "a.b", "/etc/passwd", "a b"})
        EXPECT_FALSE(DebugPlayStoryModeLocalController::IsPlainName(unsafe)) << unsafe;
}

TEST(DebugStoryPlay, OnlyTheRecordedAnswersThatCanBePlayedAreListed)
{
    const Engine::TemporaryFolder folder;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the folder is read. The name without its ending must be plain too, which
    // rules out "a.b", "a b" and "晴", while notes.txt has the wrong ending.
    for (const char* file : {"1_a_1.json", "showcase-1.json", "a.b.json", "a b.json", "晴.json", "notes.txt"})
        std::ofstream(folder.Path() / file) << "{}";
    std::vector<std::string> listed = DebugPlayStoryModeLocalController::PlayableNames(folder.Path());
    // A folder is read in no fixed order, so the names are sorted before they are compared.
    std::ranges::sort(listed);
    EXPECT_EQ(listed, (std::vector<std::string>{"1_a_1", "showcase-1"}));
}

TEST(DebugStoryPlay, TheGmtTicketOfARecordedAnswerComesFirst)
{
    // The GMT ticket stands second here, so taking the first ticket found would return "plain".
    constexpr char both[] = R"({"response": [{"action": "story/ticket", "data": {"ticket_cd": "plain"}},
                                             {"action": "story/ticketgmt", "data": {"ticket_cd": "gmt"}}]})";
    constexpr char plainOnly[] = R"({"response": [{"action": "story/ticket", "data": {"ticket_cd": "plain"}}]})";
    constexpr char wrongType[] = R"({"response": [{"action": "story/ticket", "data": [1, 2]}]})";
    EXPECT_EQ(DebugPlayStoryLocalController::TicketData(both)->at("ticket_cd"), "gmt");
    EXPECT_EQ(DebugPlayStoryLocalController::TicketData(plainOnly)->at("ticket_cd"), "plain");
    // Data that is a list, text that is not JSON, a missing response and a response that is no
    // list all give an empty result instead of an exception.
    for (const char* none : {wrongType, "not json", "{}", R"({"response": 3})"})
        EXPECT_FALSE(DebugPlayStoryLocalController::TicketData(none)) << none;
}

TEST(DebugPanels, TheVersionLineNamesTheStoredServer)
{
    EXPECT_EQ(ChangeVersionModeController::VersionText(0, "1.2.0"), "目前的版本: 正式服 1.2.0");
    EXPECT_EQ(ChangeVersionModeController::VersionText(1, "1.2.0"), "目前的版本: QA測試服 1.2.0_qa");
    EXPECT_EQ(ChangeVersionModeController::VersionText(2, "1.2.0"), "目前的版本: Dev開發服 1.2.0_dev");
    // A number outside 0 to 2 leaves out both the server and the version. The two blanks are what
    // remains around the empty server name.
    EXPECT_EQ(ChangeVersionModeController::VersionText(3, "1.2.0"), "目前的版本:  ");
    EXPECT_EQ(ChangeVersionModeController::VersionText(-1, "1.2.0"), "目前的版本:  ");
}

TEST(DebugPanels, CuesProgressAndNumbersAreSpelledAsThePanelsAsk)
{
    EXPECT_EQ(SoundTestController::BgmCueName("BUILDIN", "1001"), "BUILDIN_BGM/1001");
    EXPECT_EQ(SoundTestController::SeCueName("STORY", "2001"), "STORY_SE/2001");
    // Background music and effects add their kind after the group name, while voices put VOICE_
    // before it.
    EXPECT_EQ(SoundTestController::VoiceCueName("STORY", "1_story_187"), "VOICE_STORY/1_story_187");
    // 42.25 lies exactly between two results and comes out as 42.2, not 42.3.
    EXPECT_EQ(DebugModeSceneController::ProgressText(42.25f), "Progress: 42.2%");
    EXPECT_EQ(DebugModeSceneController::ProgressText(100), "Progress: 100.0%");
    EXPECT_EQ(CharacterViewerModeController::ImageName("1", "1", "2"), "1_1_2");
    EXPECT_EQ(CharacterViewerModeController::WholeNumber("12"), 12);
    // Text that is not wholly an integer gives 0, with no cutting down to 1, so a caller cannot
    // tell it from a typed 0.
    EXPECT_EQ(CharacterViewerModeController::WholeNumber("1.5"), 0);
    EXPECT_EQ(CharacterViewerModeController::WholeNumber(""), 0);
}

}
