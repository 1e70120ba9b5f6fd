/*
 * Asks the sandbox's masters directly, with no request over a network, and reads their answers
 * through the same record types that the app uses. One test goes through the catalogue of actions
 * and checks the shape of each answer; the other follows codes from one master into the next.
 */
#include "App/Common/Api/ApiCatalogue.h"
#include "App/Common/Api/MasterReading.h"
#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Voice.h"
#include "Support/EngineTest.h"
#include "sandbox/Game.h"

namespace App::Common::Api
{
namespace
{

class SandboxMasters : public EngineTest
{
protected:
    std::optional<JsonObject> Fetch(std::string_view action) const
    {
        // The same two parameters go with each action, so the loop over the catalogue need not
        // know which action wants which.
        const Json parameters = JsonObject{{"chara_cd", "1"}, {"ticket_cd", "1_common_1"}};
        return masters.Answer(std::string(action), Sandbox::Row(parameters));
    }

    Sandbox::Masters masters{Sandbox::PackedContent(), "http://here", 1'800'000'000};
};

TEST_F(SandboxMasters, AnswerEveryMasterActionOfTheCatalogueInTheShapeOfItsRecord)
{
    // Relies on the values running from 0 to Title without a gap; an action added after Title
    // would not be visited.
    for (int value = 0; value <= static_cast<int>(MasterApi::Title); ++value)
        if (const auto action = static_cast<MasterApi>(value);
            action != MasterApi::Sound && action != MasterApi::Dictionary)
        {
            const std::string_view name = GetApiInfo(action).actionName;
            const std::optional<JsonObject> answer = Fetch(name);
            ASSERT_TRUE(answer) << name;
            EXPECT_TRUE(ReadsAsItsRecord(name, *answer)) << name;
            // An empty array must be refused. A name that accepted it would not be tied to a
            // record, and the check above would prove nothing.
            EXPECT_FALSE(ReadsAsItsRecord(name, JsonArray{})) << name << " has no record to read it";
        }
}

TEST_F(SandboxMasters, NameOnlyThingsThatExist)
{
    const auto presents = ReadRecord<PresentMst>(*Fetch("present/mst"));
    const auto voices = ReadRecord<VoiceMst>(*Fetch("voice/mst"));
    const auto stories = ReadRecord<StorySpecialMst>(*Fetch("story/special"));
    for (const auto& room : ReadRecord<CommuMst>(*Fetch("commu/mst")).chara_list)
    {
        for (const auto& voice : room.voice_pattern_list.at(0).voice_list)
            EXPECT_TRUE(voices.GetByVoiceCd(voice.voice_cd));
        // A letter code is enough by itself and is not looked up; otherwise the story or the
        // present must be known.
        for (const auto& bonus : room.bonus_list)
            EXPECT_TRUE(!bonus.letter_cd.empty() || stories.GetBySpecialStoryCd(bonus.special_story_cd) ||
                        presents.GetByPresentItemCd(bonus.present_item_cd));
    }

    const auto chapters = ReadRecord<StoryListMst>(*Fetch("story/list")).story_list_list;
    ASSERT_EQ(chapters.size(), 6u);
    EXPECT_TRUE(stories.GetByTicketCd(chapters[0].sub.ticket_cd));
    EXPECT_TRUE(chapters[1].HasPremiumStory());
    EXPECT_EQ(chapters.back().Route(), 3);
}

}
}
