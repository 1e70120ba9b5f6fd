/*
 * Edits the player's state on the server and drives the story list that shows it. Edits come
 * before the list is opened, as UntilThePovKeyGift does. Both Await functions go through
 * SetReading with a preset chapter and route.
 */
#include "tools/playtest/StoryStates.h"

#include "App/Common/Const/SceneConst.h"
#include "sandbox/Economy.h"

namespace Playtest
{

void SetPurse(Player& player, const Purse& purse)
{
    player.server.Edit([&](Sandbox::Call& call) {
        call.player.freeTickets.value = purse.freeTickets;
        call.player.freeTickets.since = call.now;
        call.player.items[Sandbox::ItemCd::LimitedStoryTicket] = purse.limitedTickets;
        call.player.items[Sandbox::ItemCd::StoryTicket] = purse.tickets;
        call.player.items[Sandbox::ItemCd::Key] = purse.keys;
        call.player.freeGems = purse.gems;
        // Purse has no field for paid gems, so earlier ones are cleared and purse.gems is the
        // whole stock.
        call.player.paidGems = 0;
    });
}

void SetReading(Player& player, const Sandbox::Reading& reading)
{
    player.server.Edit([&](Sandbox::Call& call) {
        // Only the current partner's story changes, so a switch of partner has to come first.
        Sandbox::Story& story = call.player.stories[call.player.partner];
        story.reading = reading;
        // AwaitRouteChoice leaves the route empty, so its common chapter is not marked; route "a"
        // marks it.
        if (!reading.route.empty())
            Sandbox::AddOnce(story.readChapters, "1_common");
    });
}

void AwaitRouteChoice(Player& player, int loveA, int loveB)
{
    SetReading(player,
               {.chapterCd = "1_common", .ticketNo = 5, .loveA = loveA, .loveB = loveB, .missionCd = "route_1"});
}

void AwaitEpilogueChoice(Player& player, int loveA, int loveB)
{
    SetReading(
        player,
        {.chapterCd = "1_a", .ticketNo = 5, .route = "a", .loveA = loveA, .loveB = loveB, .missionCd = "epilogue_1"});
}

void ForgetFirstUse(Player& player, const std::string& keyName)
{
    player.server.Edit([&](Sandbox::Call& call) { std::erase(call.player.firstUses, keyName); });
}

void TapInStoryList(Player& player, const std::string& control)
{
    player.Open(App::SceneConst::Name::StoryScene);
    player.Tap("1_common/" + control);
    player.Settle();
}

void UntilThePovKeyGift(Player& player)
{
    // The empty braces set every count to zero.
    SetPurse(player, {});
    ForgetFirstUse(player, "storyListHisStoryFlg");
    TapInStoryList(player, "Pov");
    player.Tap("Center/Positive");
    player.Tap("略過");
    player.UntilText("初次見面禮");
}

}
