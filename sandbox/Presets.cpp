#include "sandbox/Presets.h"

#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Avatar.h"
#include "sandbox/Handlers/Events.h"

namespace Sandbox
{
namespace
{

constexpr int TicketsRead = 3;

void StockPresentBox(Call& call);

void Stock(Call& call)
{
    call.player.freeGems = 1200;
    call.player.paidGems = 300;
    call.player.gold = 25'000;
    call.player.introduction = "在慢郵局幫忙送信，最喜歡傍晚的燈塔。";
    call.player.minigamePoints = 860;
    call.player.stamina.Spend(40, call.now);
    call.player.partyStamina.Spend(60, call.now);
    for (const Row item : call.masters.Table("item").List("item_mst_list"))
        if (item.Int("veteran_count") > 0)
            GrantItem(call, item.Text("item_cd"), item.Int("veteran_count"));
    for (const char* card :
         {"card_1_5", "card_1_5", "card_2_5", "card_3_4", "card_5_3", "card_6_2", "card_8_4", "card_9_3"})
        GrantCard(call, card);
    call.player.homeCards = {"card_1_5", "card_3_4", "card_9_3", "", ""};
    call.player.decks = {{.cards = {"card_1_5", "card_8_4", "", ""}},
                         {.name = "週末的牌組", .cards = {"card_2_5", "", "", ""}}};
    GrantAvatar(call, "avatar_hat");
    Keep(call, call.player.letters, "letter_5_1");
    Keep(call, call.player.stills, "still_5_1");
    Keep(call, call.player.stills, "still_3_1");
    call.player.stills["still_3_1"].read = true;
    // Earned a day apart, the newest still unseen.
    for (const char* title : {"title_3", "title_1001", "title_1"})
    {
        Keep(call, call.player.titles, title);
        call.player.titles[title].at = call.now - Day * static_cast<Time>(3 - call.player.titles.size());
    }
    // Two of the lighthouse keeper's talks, one heard.
    for (const char* story : {"1_talk_1", "1_talk_2"})
        Keep(call, call.player.specialStories, story);
    call.player.specialStories["1_talk_1"].read = true;
    call.player.titles["title_3"].read = true;
    call.player.titles["title_1001"].read = true;
    call.player.setTitles = {"title_1", "title_1001"};
    // One neighbour blocked, and a few messages of the last days.
    call.player.social.blacklist = {"H0000105"};
    call.player.social.messages = {{1, "H0000101", "謝謝妳借我的卡片！", call.now - 2 * Day, false},
                                   {2, "H0000103", "今天的燈塔好漂亮。", call.now - Day, false},
                                   {3, "H0000103", "對啊，晚上再去看一次吧。", call.now - Day + 600, true}};
    // Three neighbours liked the player lately, and the player liked one back yesterday.
    call.player.social.likedBy = {
        {"H0000101", call.now - 2 * 3600}, {"H0000103", call.now - Day - 3600}, {"H0000104", call.now - 1800}};
    call.player.social.sentLikes = {{"H0000103", call.now - Day}};
    call.player.social.likesGiven = {{"H0000103", 1}};
    SendPresent(call, "gems_50");
    StockPresentBox(call);
}

/// A present of every kind: some with a limit, duplicate cards that merge or pay out, and a history.
void StockPresentBox(Call& call)
{
    constexpr Time Week = 7 * Day;
    // Received long ago: what they gave is in the balances above.
    for (const char* received : {"gold_500", "tickets_3", "avatar_ribbon"})
    {
        SendPresent(call, received);
        call.player.presents.back().receivedAt = call.now;
    }
    SendPresent(call, "gold_3000");
    SendPresent(call, "bread_1", call.now + Week);
    SendPresent(call, "key_1", call.now + 3 * Day);
    SendPresent(call, "spars_2");
    for (const char* card : {"card_3_4", "card_1_5", "card_4_2"})
        SendPresent(call, card);
    SendPresent(call, "card_6_3", call.now + Week);
    SendPresent(call, "avatar_dress");
    SendPresent(call, "avatar_lantern", call.now + Week);
}

}

void MakeNewcomer(Call& call)
{
    call.player.freeGems = 50;
    call.player.gold = 1000;
    GrantInitialOutfits(call);
}

namespace
{

/// A wardrobe worn with the story's partner, a furnished room, a saved outfit and likes not yet seen.
void DressVeteran(Call& call)
{
    Player& player = call.player;
    player.avatarCharaCd = "1";
    const auto wear = [&](const std::string& code, bool isWorn) {
        for (auto* list : {&player.initialOutfits, &player.avatars})
            for (Avatar& avatar : *list)
                if (avatar.code == code)
                    avatar.equipped = isWorn;
    };
    const auto place = [&](const char* code, std::int64_t x, std::int64_t y, std::int64_t z) {
        GrantAvatar(call, code);
        Avatar& avatar = player.avatars.back();
        std::tie(avatar.equipped, avatar.x, avatar.y, avatar.z) = std::tuple(true, x, y, z);
    };
    for (const char* code :
         {"mav_hair_02", "mav_top_02", "mav_scarf_01", "pav_coat_01", "pav_uniform_1", "rav_bg_02", "rav_frame_01"})
        GrantAvatar(call, code);
    for (const char* part : {"pav_body_", "pav_hair_"})
    {
        wear(std::string(part) + "2", false);
        wear(std::string(part) + "1", true);
    }
    wear("mav_hair_01", false);
    wear("mav_hair_02", true);
    wear("mav_scarf_01", true);
    wear("pav_coat_01", true);
    place("rav_table_01", 200, 560, 100);
    // At the sill's end, where the post office cat sleeps beside it.
    place("rav_plant_01", -330, 600, 150);
    player.outfits.push_back({.id = player.NewSerial(), .no = 1, .name = "海邊的午後", .charaCd = "1"});
    for (auto* list : {&player.initialOutfits, &player.avatars})
        for (const Avatar& avatar : *list)
            if (avatar.equipped)
                player.outfits.back().items.push_back(avatar);
    player.newLikes = 3;
    // The picture that saving the outfit leaves, for the screens that show the player's own.
    player.avatarThumbnailSmall = call.masters.Table("veteran_avatar").Text("thumbnail_image_s");
    call.store.Link(AvatarThumbnailKey(player.SearchCode()), player);
}

}

void MakeVeteran(Call& call, const Handlers& handlers)
{
    const auto act = [&](const char* action, JsonObject parameters = {}) {
        const Json data = std::move(parameters);
        call.data = Row(data);
        handlers.at(action)(call);
        call.data = {};
    };
    const auto read = [&](const std::string& ticketCd) { act("story/completeticket", {{"ticket_cd", ticketCd}}); };
    // The partner's choices take their first option, as a player would, so that a reread replays them.
    const auto answerAndRead = [&](const std::string& ticketCd) {
        const Row ticket = call.masters.ChapterOfTicket(ticketCd).Find("tickets", "ticket_cd", ticketCd);
        if (const std::vector<Row> choices = ticket.List("choices"); !choices.empty())
            act("story/answerscene",
                {{"scene_cd", choices.front().Text("scene_cd")}, {"selection", choices.front().Int("answer_no")}});
        read(ticketCd);
    };

    act("user/gamestart");
    act("user/savename", {{"name", "小晴"}});
    for (const Row chapter : call.masters.Chapters("prologue"))
        read(TicketOf(chapter, 1));
    act("chara/save", {{"chara_cd", "1"}});
    act("tutorial/save", {{"tutorial_id", Tutorial::End}});
    for (int ticketNo = 1; ticketNo <= TicketsRead; ++ticketNo)
        answerAndRead(TicketOf(call.masters.Chapter("1_common"), ticketNo));
    for (const Row key : call.masters.Table("first_use").List("keys"))
        AddOnce(call.player.firstUses, key.Text());

    call.player.birthday = "0715";
    call.player.stories["1"].clearedMissions["avatar_1"] = "p";
    // Rewards to collect, a level-up to be shown, and a room at its level cap.
    call.player.commu["1"] = {.points = 70, .shownLevel = 4};
    call.player.commu["2"] = {.points = 25, .shownLevel = 1};
    call.player.commu["3"] = {.points = 180, .shownLevel = 10};
    for (const EventKind* kind : {&ScenarioEvent, &CollectEvent, &RookieEvent, &PartyEvent})
        for (const Row event : RunningEvents(call, *kind))
            call.player.events[KeyOf(*kind, event)] = {.enteredAt = call.now, .routeCd = "route_1"};
    // One archive event is open at a time: the first, and the others are still to be entered.
    const Row archive = RunningEvents(call, ArchiveEvent).front();
    call.player.events[KeyOf(ArchiveEvent, archive)] = {.enteredAt = call.now, .routeCd = "route_1"};
    // The first character's end is reached in each story event, so its epilogue is on sale and the other's not yet.
    for (const EventKind* kind : {&ScenarioEvent, &RookieEvent})
        for (const Row event : RunningEvents(call, *kind))
            ReachEnd(call, *kind, event, "chara_1");
    ReachEnd(call, ArchiveEvent, archive, "chara_1");
    // The story event's second route waits at its mission, which a change of partner there brings.
    call.player.events[KeyOf(ScenarioEvent, RunningEvents(call, ScenarioEvent).front())].stories["route_2"] = {
        .chapterNo = 2, .ticketNo = 4, .missionCd = "pm_event_1_3"};
    StockCollectItems(call, 120);
    // A fever of the story event under way, lit for a few hours, for the home page to tell.
    for (const Row event : RunningEvents(call, ScenarioEvent))
    {
        EventEntry& entry = call.player.events[KeyOf(ScenarioEvent, event)];
        entry.feverCd = "fever_item";
        entry.feverEnd = call.now + 3 * 3600;
    }
    Stock(call);
    // The second character's story waits at its mission, which a change of partner brings to the mini-game.
    Reading& second = call.player.stories["2"].reading;
    second = {.chapterCd = "2_common", .ticketNo = 3, .missionCd = "parameter_2"};
    second.missionPointsBase = call.player.minigamePoints;
    DressVeteran(call);
    act("panelmission/info");
    act("title/info");
}

}
