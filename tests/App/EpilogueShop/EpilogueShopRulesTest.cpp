/*
 * Checks how the purchase status of an epilogue is derived and which bonus codes a purchase
 * reports. The status test uses a fixture that keeps the epilogues and the player's record side by
 * side and joins them through PurchaseStatusOf for a given event type. The bonus test fills one
 * purchase result step by step and reads the codes after each step.
 */
#include "App/EpilogueShop/EpilogueShopRules.h"

#include <gtest/gtest.h>

using namespace App::EpilogueShop;
using namespace App::EpilogueShop::EpilogueShopRules;
using App::Common::Api::EventEpilogueGet;
using EventType = App::Common::Api::EventMst::ScenarioEvent::EventType;
using Status = PurchaseStatusType;

namespace
{

EventEpilogInfo::Epilog EpilogueOf(std::string item, std::string chara, std::string route)
{
    EventEpilogInfo::Epilog epilogue;
    epilogue.epilog_item_cd = std::move(item);
    epilogue.event_chara_cd = std::move(chara);
    epilogue.event_route_cd = std::move(route);
    return epilogue;
}

/// Three epilogues on two routes; the player's record lists the first two.
struct Fixture
{
    EventEpilogInfo epilogues{
        .chara_list = {EpilogueOf("e1", "c1", "r1"), EpilogueOf("e2", "c2", "r1"), EpilogueOf("e3", "c3", "r2")}};
    // "e3" has no entry here, so no status can be read for it and CanNotBuy is expected.
    EventEpilogueGet record{
        .chara_list = {{.epilog_item_cd = "e1", .event_chara_cd = "c1", .purchase_status = Status::CanBuy},
                       {.epilog_item_cd = "e2", .event_chara_cd = "c2", .purchase_status = Status::SoldOut}}};

    Status Of(std::size_t index, EventType type) const
    {
        return PurchaseStatusOf({.EpilogueData = epilogues.chara_list[index], .EventType = type}, epilogues, record);
    }
};

TEST(EpilogueShopRules, AnEpilogueIsSoldByItsOwnStatusOrInAGroupEventByTheBestOfItsRoute)
{
    const Fixture fixture;
    const struct
    {
        std::size_t index;
        EventType type;
        // Epilogue 0 is CanBuy by itself, but in a Group event it takes SoldOut from "e2", which
        // shares route "r1": SoldOut ranks above CanBuy. Versus behaves like Normal here.
        Status status;
    } cases[] = {{0, EventType::Normal, Status::CanBuy},    {1, EventType::Normal, Status::SoldOut},
                 {2, EventType::Normal, Status::CanNotBuy}, {0, EventType::Group, Status::SoldOut},
                 {2, EventType::Group, Status::CanNotBuy},  {0, EventType::Versus, Status::CanBuy}};
    for (const auto& [index, type, status] : cases)
        EXPECT_EQ(fixture.Of(index, type), status) << "epilogue " << index << ", type " << static_cast<int>(type);
}

TEST(EpilogueShopRules, TheBonusesOfAPurchaseAreTheScenarioEventsOrElseTheRookieEvents)
{
    App::Common::Api::ShopBuyItem result;
    EXPECT_TRUE(ReceivedBonusCodes(result).empty());
    result.rookie_event_bonus_list = {{"rookie"}};
    EXPECT_EQ(ReceivedBonusCodes(result), std::vector<std::string>{"rookie"});
    // The rookie list is still filled at this point, so the next check shows that the scenario
    // codes replace the rookie code and are not appended to it.
    result.scenario_event_bonus_list = {{"a"}, {"b"}};
    EXPECT_EQ(ReceivedBonusCodes(result), (std::vector<std::string>{"a", "b"}));
}

}
