/*
 * Checks the item rules that need no screen: the notices an owned item carries, the obstacle that
 * stops a purchase, how many units may be bought or used, and how a speed-up shortens a wait. Each
 * test feeds plain records into a rule object or function and reads back its public results. The
 * item tests run on the theme fixture, because expected notices are looked up through the same
 * language manager and attention tables that name the reasons. Time enters as a plain number, so
 * no test depends on the real clock.
 */
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"
#include "App/CommonUI/OwnedItem/ItemBoxUserItem.h"
#include "App/CommonUI/UseItemModal/ItemUseRules.h"
#include "App/CommonUI/UseItemModal/SpeedUpPreview.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::CommonUI::UseItemModal;

namespace
{

using ItemRules = ThemeTest;
using Events = Api::UserEventStatus;

// Dates in the tests sit one second either side of this moment: 999 has passed, 1001 is still to
// come.
constexpr std::int64_t Now = 1000;
constexpr int MostLove = 10;

// Carries the story status that most rows need, so that their expected notice comes from the event
// or category alone.
const Api::UserStatus Reader{.story_status = Api::UserStatus::StoryStatusType::Nml};

std::string TextOf(const char* key)
{
    return LanguageManager::Instance().LocalizeText(key);
}

TEST_F(ItemRules, AnOwnedItemSaysWhyItCannotBeUsed)
{
    using enum ItemBoxConfig::AttentionType;

    // Every gauge is at its top at once, so a row using this status shows which gauges its
    // category looks at: nml_love_p_002 reports B alone although A is full too.
    const Api::UserStatus full{.stamina_point = 100,
                               .love_p_a = MostLove,
                               .love_p_b = MostLove,
                               .story_status = Reader.story_status,
                               .remain_tickets = 5};
    const struct
    {
        const char* category;
        Api::UserStatus status;
        Events events;
        // Compared as an ordered list, so two reasons must stand in the order in which the item
        // reports them.
        std::vector<ItemBoxConfig::AttentionType> reasons;
        // Set where a notice is given but the item can still be used, as with party stamina when
        // there is no party status.
        bool staysUsable = false;
    } cases[] = {
        {"nml_event_minigame_p_001", Reader, {}, {EventClosed}},
        {"nml_event_minigame_p_001", Reader, {.scenario = {{.entry_at = -1}}}, {EventNotEntry}},
        {"nml_event_minigame_p_001", Reader, {.scenario = {{.entry_at = 1}}}, {EventNotSelectChara}},
        {"nml_event_minigame_p_001", Reader, {.scenario = {{.entry_at = 1, .event_chara_cd = "7"}}}, {}},
        {"nml_fever_001", Reader, {}, {EventOutOfTerm}},
        {"nml_fever_001", Reader, {.scenario = {{.entry_at = 1}}}, {}},
        {"nml_fever_002", Reader, {.collect = {{.entry_at = 1}}}, {EventFever}},
        {"nml_fever_003", Reader, {}, {PartyEventNotEntry}},
        {"nml_event_minigame_p_002", Reader, {}, {RookieEventClosed}},
        {"nml_event_minigame_p_60000", Reader, {}, {ArchiveClose}},
        {"nml_stamina_p_002", full, {}, {StaminaMax}},
        {"nml_story_ticket_speedup", {.remain_tickets = 5}, {}, {StoryPointMax}},
        {"nml_story_ticket_speedup", {}, {}, {NotInProgress}},
        {"nml_heart_key_001", {.is_epilog_unread_flg = 1}, {}, {}},
        {"nml_love_p_003", full, {}, {MaxLoveRatingA, MaxLoveRatingB}},
        {"nml_love_p_002", full, {}, {MaxLoveRatingB}},
        {"nml_party_stamina_p_001", Reader, {}, {PartyEventClosed}, true},
        {"nml_party_stamina_p_001", Reader, {.party = {{.party_stamina_point = 100}}}, {PartyStaminaMax}},
        {"nml_party_point_001", Reader, {}, {PartyEventClosed}},
        {"nml_party_point_001", Reader, {.party = {{.joined_at = -1}}}, {PartyEventNotEntry}},
    };
    for (const auto& c : cases)
    {
        // Names the category in a failure, since the rows share the same expectations.
        SCOPED_TRACE(c.category);
        // The collect fever flag is on for the whole table, yet it yields EventFever just in the
        // nml_fever_002 row, whose collect event has been entered.
        const ItemBoxUserItem item({}, {.category_cd = c.category},
                                   {c.status, c.events, Now, MostLove, {.isCollectEventFever = true}}, {}, {});
        std::vector<std::string> texts;
        for (const auto reason : c.reasons)
            texts.push_back(TextOf(ItemBoxConfig::Attentions.at(reason)));
        EXPECT_EQ(item.attentions, texts);
        EXPECT_EQ(item.isDisabled, !texts.empty() && !c.staysUsable);
        // The number of notices picks the height: none gives 235, one 295, two 325. A row with
        // three reasons would index past the end of this array.
        EXPECT_EQ(item.height, (std::array{235, 295, 325}[texts.size()]));
    }
}

TEST_F(ItemRules, TheOwnedRecordsDatesComeBeforeTheMasters)
{
    // The lambda below holds this by reference, so it has to outlive the calls to make.
    const ItemBoxUserData user(Reader, {}, Now, MostLove);
    const auto make = [&](Api::ItemList::Item owned, Api::ItemMst::Item master) {
        return ItemBoxUserItem(std::move(owned), std::move(master), user, {}, {});
    };
    // The master's end, 999, has passed and the owned record names no date of its own, so the
    // master decides.
    EXPECT_TRUE(make({}, {.end = Now - 1}).isHidden);
    // The owned end of 1000 replaces the master's 999. An end equal to the present moment still
    // counts as within the term.
    EXPECT_FALSE(make({.use_end = Now}, {.end = Now - 1}).isHidden);
    // A start one second ahead hides the item even though its end has not come.
    EXPECT_TRUE(make({.use_start = Now + 1, .use_end = Now + 2}, {}).isHidden);

    // One and two days after the epoch, which makes the expected texts midnight on January 2 and
    // 3.
    const Api::ItemMst::Item later{.use_start = 86400, .use_end = 2 * 86400};
    EXPECT_EQ(make({}, later).attentions,
              (std::vector<std::string>{"1970/01/02 00:00 起可以使用", "使用期限：1970/01/03 00:00"}));
    // The deadline is the last notice, and the owned record's third day replaces the master's
    // second.
    EXPECT_EQ(make({.use_end = 3 * 86400}, later).attentions.back(), "使用期限：1970/01/04 00:00");
}

TEST_F(ItemRules, AShopItemSaysWhyItCannotBeBought)
{
    using enum ItemShopConfig::AttentionType;

    // Sources hold pointers to these three records, so they are named locals that live through the
    // loop and not temporaries inside the table.
    const Api::ShopGetLimitItem::Item usedUp{.buy_count = 3, .buy_limit = 3};
    const Api::ItemList::Item hoard{.item_count = 99'999'999};
    const Api::AvatarFavoriteList allSlots{.room_coordinate_max = 10, .limit_coordinate_max = 10};
    // An empty optional means the purchase is open. The last row shows that an item used at once
    // is exempt from the inventory limit that stops the same hoard in the row before.
    const std::pair<PurchaseShopItem::Source, std::optional<ItemShopConfig::AttentionType>> cases[] = {
        {{}, {}},
        {{.itemOfShopItem = {.start = Now + 1}}, OutOfTermPurchase},
        {{.itemOfShopItem = {.end = Now - 1}}, OutOfTermPurchase},
        // Without an event status nothing is entered.
        {{.itemOfShopItem = {.shop_category_cd = "10"}}, EventClosedPurchase},
        {{.itemOfShopItem = {.shop_category_cd = "15"}}, CollectEventClosedPurchase},
        {{.itemOfShopItem = {.shop_category_cd = "24"}}, PartyEventClosedPurchase},
        {{.itemOfShopItem = {.shop_category_cd = "60001"}}, EventClosedPurchase},
        {{.itemOfShopItem = {.shop_category_cd = "60001"}, .user = {{}, {.archive = {{.entry_at = 0}}}}}, {}},
        {{.itemOfShopLimitItem = &usedUp}, MaxPurchased},
        {{.itemOfShopItem = {.item_cd = "cex_002_001"},
          .itemOfItemMst = {.item_cd = "cex_002_001"},
          .avatarFavoriteList = &allSlots},
         MaxRoomCoordinate},
        {{.itemOfItemList = &hoard}, MaxInventory},
        {{.itemOfShopItem = {.immediate_use_flg = 1}, .itemOfItemList = &hoard}, {}},
    };
    // Taken by value, because the table is const and the loop still has to fill in the time and
    // the height.
    for (auto [source, obstacle] : cases)
    {
        source.timestamp = Now;
        // The other heights stay at zero, so a result of 1 proves that the long cell was chosen,
        // and 0 that it was not.
        source.itemShopLongHeight = 1;
        const PurchaseShopItem item(source);
        EXPECT_EQ(item.attention, obstacle ? TextOf(ItemShopConfig::Attentions.at(*obstacle)) : "");
        EXPECT_EQ(item.isDisabled, obstacle.has_value());
        EXPECT_EQ(item.height, obstacle ? 1 : 0);
    }
}

TEST_F(ItemRules, ADailyLimitIsShownAndCapsTheCount)
{
    // Two of five are used, which leaves three: the number in the text and the cap below.
    const Api::ShopGetLimitItem::Item daily{.constraint_type = "daily", .buy_count = 2, .buy_limit = 5};
    const PurchaseShopItem item({.itemOfShopItem = {.one_time_limit_count = 10}, .itemOfShopLimitItem = &daily});
    EXPECT_EQ(item.attention, "每天限購 5 個（今天還能買 3 個）");
    EXPECT_FALSE(item.isDisabled);
    // A sum of 20 pays for two at 7 each, fewer than the three that remain.
    EXPECT_EQ(item.MostFor(20, 7), 2);
    // The sum exceeds 32 bits and must not be cut short. The three left today then bind before the
    // ten allowed at one time.
    EXPECT_EQ(item.MostFor(std::int64_t{1} << 40, 1), 3);
    // A price of zero gives a count of zero and must not lead to a division.
    EXPECT_EQ(item.MostFor(20, 0), 0);
}

TEST_F(ItemRules, NoMoreAreOfferedThanHaveAnEffect)
{
    // Love A has 8 points to go and love B has 4. An item that raises both is capped by the nearer
    // one: 4 / 2 = 2, against 8 / 2 = 4 for A alone.
    const ItemUser user{{.stamina_point = 950, .love_p_a = 2, .love_p_b = 6}, {}, MostLove};
    const struct
    {
        const char* category;
        int effect, cap;
    } cases[] = {
        {"nml_stamina_p_001", 30, 1},   {"nml_stamina_p_001", 0, 0},       {"nml_love_p_001", 2, 4},
        {"nml_love_p_003", 2, 2},       {"nml_party_stamina_p_001", 5, 0}, {"nml_story_ticket_speedup", -600, 3},
        {"nml_minigame_p_001", 100, 8},
    };
    // The wait of 1300 takes three speed-ups of 600, since two leave 100. The last row has no
    // gauge to fill, so the 8 owned bind before the use limit of 10.
    for (const auto& [category, effect, cap] : cases)
        EXPECT_EQ(CountCap({{.category_cd = category, .item_effect = effect, .use_limit = 10}, {.item_count = 8}}, user,
                           1300),
                  cap)
            << category;
}

TEST(SpeedUpPreviewTest, APointIsGainedWhenTheWaitRunsOut)
{
    const auto after = [](const SpeedUpPreview& preview) {
        return std::pair(preview.afterCoolTime, preview.afterTicket);
    };
    // 700 - 600 leaves 100 to wait and no point gained.
    EXPECT_EQ(after({700, 2, -600, 1000}), std::pair(100, 2));
    // 500 - 600 overshoots by 100, which is taken from the next wait: 1000 - 100 = 900.
    EXPECT_EQ(after({500, 2, -600, 1000}), std::pair(900, 3));
    // The gained point is the fifth and fills the gauge, so no new wait begins.
    EXPECT_EQ(after({500, 4, -600, 1000}), std::pair(0, 5));
}

TEST(SpeedUpPreviewTest, AWaitThatEndsByItselfCountsOnceAndStartsAgain)
{
    // Follow is given the wait as it runs down. At 1 and 0 it returns nothing; at -1 a point is
    // added and the next wait starts with the second already lost, 1000 - 1 = 999.
    SpeedUpPreview preview(1, 2, -600, 1000);
    EXPECT_FALSE(preview.Follow(1));
    EXPECT_FALSE(preview.Follow(0));
    EXPECT_EQ(preview.Follow(-1), 999);
    EXPECT_EQ(preview.beforeTicket, 3);

    // An overdue wait skips whole periods until it is positive: -1500 + 2 * 1000 = 500.
    EXPECT_EQ(SpeedUpPreview(-1500, 0, -600, 1000).Follow(-1500), 500);
    // With a period of zero there is nothing to add, so the value comes back unchanged and the
    // catching up must not divide or loop.
    EXPECT_EQ(SpeedUpPreview(-5, 0, -600, /*periodSeconds=*/0).Follow(-5), -5);
}

TEST(SpeedUpPreviewTest, WaitsAtTheEndsOfTheirRangeDoNotWrapRound)
{
    constexpr int Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    // Taking 600 from this value would pass the lower end of int. The result stops at the least
    // value before one period is added, hence Least + 1000.
    const SpeedUpPreview overdue(Least + 1, 2, -600, 1000);
    EXPECT_TRUE(overdue.GainsPoint());
    EXPECT_EQ(overdue.afterCoolTime, Least + 1000);
    // Least is -2147483648; 2147484 periods of 1000 bring it to 352.
    EXPECT_EQ(SpeedUpPreview(Least, 0, -600, 1000).Follow(Least), 352);
    // Most + Least is -1, and one period of Most brings it to Most - 1.
    EXPECT_EQ(SpeedUpPreview(Most, 2, Least, Most).afterCoolTime, Most - 1);
    // The ticket count stays at the top of its range when one more is gained.
    EXPECT_EQ(SpeedUpPreview(0, Most, -600, 1000).afterTicket, Most);
}

}
