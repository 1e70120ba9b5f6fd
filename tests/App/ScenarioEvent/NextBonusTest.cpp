/*
 * Exercises Choose, which picks the one bonus line to show for a scenario event. It walks a
 * priority list of bonus types, matches bonuses with the player's special items by code, and
 * returns a text key together with its arguments, a present and flags for the countdown and the
 * completion mark. A table covers the ordinary and rookie orders, and a separate test covers
 * partner events.
 */
#include "App/ScenarioEvent/ScenarioEventNextBonus.h"

#include <gtest/gtest.h>

using namespace App::ScenarioEvent::NextBonus;
using App::Common::Api::EventMst;
using Keys = App::ScenarioEvent::NextBonus::Keys;

namespace
{

// The priority lists and Texts run in parallel: the text at an index belongs to the type at the
// same index, so all three must keep the same length and order.
const std::vector<std::string_view> ScenarioOrder{"eapb", "easb", "eab", DistinctEndPattern, "aeb", "lrb"};
// The last slot holds "pclear" here, yet the rookie cases expect the EventParameter keys and not
// the "T_LRB" found at that index in Texts.
const std::vector<std::string_view> RookieOrder{"eapb", "easb", "eab", DistinctEndPattern, "aeb", "pclear"};
const std::vector<std::string_view> Texts{"T_EAPB", "T_EASB", "T_EAB", "T_DISTINCT", "T_AEB", "T_LRB"};

Bonus BonusOf(std::string code, std::string type, int order, int points = 0, std::string chara = {})
{
    Bonus bonus;
    bonus.event_bonus_cd = std::move(code);
    bonus.bonus_name = "name of " + bonus.event_bonus_cd;
    bonus.bonus_type = std::move(type);
    bonus.order_no = order;
    bonus.event_point = points;
    bonus.event_chara_cd = std::move(chara);
    // The presents are added in reverse of their order_no, so an expected "_first" proves that the
    // choice goes by order_no and not by list position.
    bonus.present_list.push_back({.order_no = 2, .present_cd = bonus.event_bonus_cd + "_second"});
    bonus.present_list.push_back({.order_no = 1, .present_cd = bonus.event_bonus_cd + "_first"});
    return bonus;
}

// The got flag is 1 once the bonus has been received. The time left has a meaning when the limited
// flag is 1, where a negative value means expired.
SpecialItem Item(std::string code, int got, int limited = 0, std::int64_t left = 0)
{
    return {.special_item_cd = std::move(code), .get_flg = got, .is_limit_flg = limited, .limit_time = left};
}

// The fields after lineKey default to the quiet outcome, so a row that stops there expects no
// present, no countdown, no mark and no arguments. The trailing name_ is the expected name
// argument, while name labels the row.
struct Case
{
    const char* name;
    std::vector<Bonus> bonuses;
    std::vector<SpecialItem> items;
    std::vector<std::string_view> order = ScenarioOrder;
    int points = 0;
    std::string lineKey;
    std::string chosenPresent;
    bool countdown = false;
    bool completionMark = false;
    std::optional<std::string> name_ = std::nullopt;
    std::optional<int> pointArgument = std::nullopt;
};

}

TEST(NextBonusTest, TriesTheBonusTypesInTurnAndNamesTheFirstStillToCome)
{
    // In the second row "b1" is received and "b3" has -1 left, so the walk reaches the distinct
    // endings, where "d1" wins over the earlier listed "d2" by its order number. For the rookie,
    // 5000 - 1200 leaves 3800 points. Once both point bonuses are received, the last one's present
    // stays on show with the completion mark. Bonuses without any special items read as all
    // received, but an event with neither reads as ended.
    const std::vector<Case> cases{
        {"a time-limited early bonus counts down",
         {BonusOf("b1", "eapb", 1)},
         {Item("b1", 0, 1, 3725)},
         ScenarioOrder,
         0,
         "T_EAPB",
         "b1_first",
         true},
        {"an expired bonus while others wait goes on to the distinct endings",
         {BonusOf("b1", "eapb", 1), BonusOf("b3", "eab", 3), BonusOf("d2", "ed2eb", 2), BonusOf("d1", "ed1eb", 1)},
         {Item("b1", 1), Item("b3", 0, 1, -1), Item("d2", 0), Item("d1", 0)},
         ScenarioOrder,
         0,
         "T_DISTINCT",
         "d1_first",
         true,
         false,
         "name of d1"},
        {"everything received", {BonusOf("b1", "eapb", 1)}, {Item("b1", 1)}, ScenarioOrder, 0, Keys::AllEndClearGet},
        {"no special items at all", {BonusOf("b1", "eab", 1)}, {}, ScenarioOrder, 0, Keys::AllEndClearGet},
        {"the ranking bonus never counts down",
         {BonusOf("r", "lrb", 1)},
         {Item("r", 0), Item("x", 0)},
         ScenarioOrder,
         0,
         "T_LRB",
         "r_first"},
        {"a rookie's next point bonus",
         {BonusOf("p1", "pclear", 1, 1000), BonusOf("p2", "pclear", 2, 5000)},
         {Item("p1", 1), Item("p2", 0)},
         RookieOrder,
         1200,
         Keys::EventParameter,
         "p2_first",
         false,
         false,
         std::nullopt,
         3800},
        {"a rookie with every point bonus",
         {BonusOf("p1", "pclear", 1, 1000), BonusOf("p2", "pclear", 2, 5000)},
         {Item("p1", 1), Item("p2", 1)},
         RookieOrder,
         1200,
         Keys::EventParameterComplete,
         "p2_first",
         false,
         true},
        {"nothing at all", {}, {}, ScenarioOrder, 0, Keys::AllEarlyEnded},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EventMst::ScenarioEvent event;
        event.bonus_list = c.bonuses;
        const Choice choice = Choose({.event = &event,
                                      .priority = c.order,
                                      .texts = Texts,
                                      .specialItems = c.items,
                                      .totalEventPoint = c.points});
        EXPECT_EQ(choice.lineKey, c.lineKey);
        // A line without a present is compared as an empty string, so the pointer is not followed
        // when nothing was chosen.
        EXPECT_EQ(choice.chosenPresent ? choice.chosenPresent->present_cd : "", c.chosenPresent);
        EXPECT_EQ(choice.HasCountdown(), c.countdown);
        EXPECT_EQ(choice.completionMark, c.completionMark);
        EXPECT_EQ(choice.nameArgument, c.name_);
        EXPECT_EQ(choice.pointArgument, c.pointArgument);
    }
}

TEST(NextBonusTest, APartnerEventNamesOnlyThePartnersOwnBonus)
{
    EventMst::ScenarioEvent event;
    // The other character's bonus comes first in both list and order number, so picking it would
    // show that the character code was ignored.
    event.bonus_list = {BonusOf("other", "ppclear", 1, 100, "chara_2"), BonusOf("own", "ppclear", 2, 500, "chara_1")};
    const Choice choice = Choose({.event = &event,
                                  .priority = {"ppclear", "lrb"},
                                  .texts = {"T_PARTNER", "T_LRB"},
                                  .specialItems = {Item("other", 0), Item("own", 0)},
                                  .partnerEventPoint = 120,
                                  .eventCharaCd = "chara_1",
                                  .partnerName = "程野"});
    EXPECT_EQ(choice.lineKey, Keys::PartnerParameterClear);
    EXPECT_EQ(choice.nameArgument, "程野");
    // The missing points come from the partner's own bonus: 500 - 120 = 380.
    EXPECT_EQ(choice.missingPartnerPoints, 380);
    EXPECT_FALSE(choice.HasCountdown());
}
