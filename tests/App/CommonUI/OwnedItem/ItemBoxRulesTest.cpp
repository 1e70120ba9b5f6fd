/*
 * Checks when an item in the owner's box is hidden, disabled or given notices, and how tall its
 * cell becomes. One test runs a table of categories against user and event states; the other sets
 * the owned record's dates against the master's. Both build the item from plain records at a fixed
 * time and read its fields, with nothing drawn.
 */
#include "App/CommonUI/OwnedItem/ItemBoxUserItem.h"
#include "Support/ThemeTest.h"

using namespace App;

namespace
{

using ItemBoxRules = ThemeTest;
using Events = Api::UserEventStatus;

constexpr std::int64_t Now = 1000;
constexpr int MostLove = 10;

// The table rows that leave this status out do so on purpose: a speed-up ticket with an empty
// status reports NotInProgress.
const Api::UserStatus Reader{.story_status = Api::UserStatus::StoryStatusType::Nml};

std::string TextOf(const char* key)
{
    return LanguageManager::Instance().LocalizeText(key);
}

TEST_F(ItemBoxRules, AnOwnedItemSaysWhyItCannotBeUsed)
{
    using enum ItemBoxConfig::AttentionType;

    // Five tickets are what makes a speed-up report StoryPointMax. The story status is kept, so
    // that no story notice mixes with the gauges' own.
    const Api::UserStatus full{.stamina_point = 100,
                               .love_p_a = MostLove,
                               .love_p_b = MostLove,
                               .story_status = Reader.story_status,
                               .remain_tickets = 5};
    // For scenario items the rows climb one condition at a time: no event, not entered (-1),
    // entered without a character, and last a character chosen, which clears the notice.
    const struct
    {
        const char* category;
        Api::UserStatus status;
        Events events;
        std::vector<ItemBoxConfig::AttentionType> reasons;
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
        SCOPED_TRACE(c.category);
        const ItemBoxUserItem item({}, {.category_cd = c.category},
                                   {c.status, c.events, Now, MostLove, {.isCollectEventFever = true}}, {}, {});
        // The expected texts go through the same attention table and language lookup as the item,
        // so rewording a text does not break the test.
        std::vector<std::string> texts;
        for (const auto reason : c.reasons)
            texts.push_back(TextOf(ItemBoxConfig::Attentions.at(reason)));
        EXPECT_EQ(item.attentions, texts);
        // A notice normally disables the item; staysUsable marks the exception.
        EXPECT_EQ(item.isDisabled, !texts.empty() && !c.staysUsable);
        // Each added notice needs a taller cell, and the array covers up to two.
        EXPECT_EQ(item.height, (std::array{235, 295, 325}[texts.size()]));
    }
}

TEST_F(ItemBoxRules, TheOwnedRecordsDatesComeBeforeTheMasters)
{
    const ItemBoxUserData user(Reader, {}, Now, MostLove);
    const auto make = [&](Api::ItemList::Item owned, Api::ItemMst::Item master) {
        return ItemBoxUserItem(std::move(owned), std::move(master), user, {}, {});
    };
    EXPECT_TRUE(make({}, {.end = Now - 1}).isHidden);
    // The end is inclusive: an owned end of exactly 1000 is still valid at 1000, and it overrides
    // the master's lapsed 999.
    EXPECT_FALSE(make({.use_end = Now}, {.end = Now - 1}).isHidden);
    EXPECT_TRUE(make({.use_start = Now + 1, .use_end = Now + 2}, {}).isHidden);

    // Both dates lie ahead of 1000, so two notices appear, first the start and then the deadline.
    const Api::ItemMst::Item later{.use_start = 86400, .use_end = 2 * 86400};
    EXPECT_EQ(make({}, later).attentions,
              (std::vector<std::string>{"1970/01/02 00:00 起可以使用", "使用期限：1970/01/03 00:00"}));
    EXPECT_EQ(make({.use_end = 3 * 86400}, later).attentions.back(), "使用期限：1970/01/04 00:00");
}

}
