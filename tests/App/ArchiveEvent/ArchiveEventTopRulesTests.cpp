/*
 * Checks static rules of the scene controller on plain data, without building a scene. One test
 * covers how remaining seconds become a text key with a number, the other which listed events pass
 * a character filter and in what order.
 */
#include "App/ArchiveEvent/ArchiveEventTopSceneController.h"

#include <gtest/gtest.h>

using App::ArchiveEvent::ArchiveEventTopSceneController;
using Key = ArchiveEventTopSceneController::LocalizeKey;

namespace
{

TEST(ArchiveEventTop, TheRemainingTimeIsInWholeHoursBelowADayAndInWholeDaysAfter)
{
    // Less than an hour, even a negative rest, still shows as 1 hour. Above that the value is
    // rounded down: 7199 seconds give 1 hour, and 86400 seconds switch to 1 day.
    const struct
    {
        std::int64_t seconds;
        const char* key;
        std::int64_t value;
    } cases[] = {
        {-5, Key::LimitHourText, 1},   {0, Key::LimitHourText, 1},     {3599, Key::LimitHourText, 1},
        {3600, Key::LimitHourText, 1}, {7199, Key::LimitHourText, 1},  {86399, Key::LimitHourText, 23},
        {86400, Key::LimitDayText, 1}, {172799, Key::LimitDayText, 1}, {604800, Key::LimitDayText, 7},
    };
    for (const auto& [seconds, key, value] : cases)
    {
        const auto remain = ArchiveEventTopSceneController::GetRemainTime(seconds);
        // Compares the text of the keys, since both sides are C strings and `EXPECT_EQ` would
        // compare their addresses.
        EXPECT_STREQ(remain.key, key) << seconds;
        EXPECT_EQ(remain.value, value) << seconds;
    }
    // One second short of three days rounds down to 2.
    EXPECT_EQ(ArchiveEventTopSceneController::ActiveDays(3 * 86400 - 1), 2);
}

TEST(ArchiveEventTop, TheFilterKeepsTheEventsOfAChosenCharacterInTheirOrder)
{
    App::Common::Api::ArchiveMst mst;
    const auto event = [](std::string eventCd, std::vector<std::string> charas) {
        ArchiveEventTopSceneController::ArchiveEvent record;
        record.event_cd = std::move(eventCd);
        for (auto& chara : charas)
            record.event_chara.push_back({.chara_cd = std::move(chara)});
        return record;
    };
    mst.event_mst_list = {event("a", {"4"}), event("b", {"1", "2"}), event("c", {"2"})};
    // The last event has no master record, so its characters are not known and it appears where no
    // character filter applies.
    const std::vector<App::Common::Api::ArchiveEventList::Event> listed{
        {.event_cd = "a"}, {.event_cd = "b"}, {.event_cd = "c"}, {.event_cd = "unknown"}};
    const auto codes = [&](std::vector<std::string> charas) {
        std::vector<std::string> shown;
        for (const auto& each : ArchiveEventTopSceneController::FilterEvents(listed, mst, charas))
            shown.push_back(each.event_cd);
        return shown;
    };
    EXPECT_EQ(codes({"0"}), (std::vector<std::string>{"a", "b", "c", "unknown"}));
    EXPECT_EQ(codes({"-1"}), (std::vector<std::string>{"a", "b", "c", "unknown"}));
    EXPECT_EQ(codes({"2"}), (std::vector<std::string>{"b", "c"}));
    // Event a matches by "4" and b by "1", so one shared character is enough.
    EXPECT_EQ(codes({"4", "1"}), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(codes({"9"}).empty());
}

}
