/*
 * Checks the rewarded adverts at two levels: plain calls settle which reward an answer stands for
 * and when an offer can be pressed, and journeys then play the screen against the local server.
 * The journeys share Watch, which taps through one advert and returns without waiting for the
 * reward, so a test waits for the resulting text before it compares the server's save.
 */
#include "App/AdList/AdListSceneController.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Const/SceneConst.h"
#include "Journeys/Journey.h"

using namespace App;
using namespace testing;
namespace Name = SceneConst::Name;

namespace
{

TEST(AdList, TicketsComeFirstAndNothingIsNothing)
{
    // A count of -1 stands for a reward not given, and the rows follow the order of precedence:
    // tickets 1 with stamina 30 gives Tickets, stamina 30 with party stamina 30 gives Stamina.
    const struct
    {
        int tickets, stamina, party;
        std::string present;
        AdList::RewardKind kind;
    } cases[] = {
        {1, 30, -1, "", AdList::RewardKind::Tickets},
        {-1, 30, 30, "", AdList::RewardKind::Stamina},
        {-1, -1, 30, "gems", AdList::RewardKind::PartyStamina},
        {-1, -1, -1, "gems", AdList::RewardKind::Present},
        {-1, -1, -1, "", AdList::RewardKind::None},
    };
    for (const auto& [tickets, stamina, party, present, kind] : cases)
    {
        EXPECT_EQ(AdList::RewardOf({.add_tickets = tickets,
                                    .add_stamina_p = stamina,
                                    .add_party_stamina_p = party,
                                    .present_item_cd = present}),
                  kind)
            << tickets << ' ' << stamina << ' ' << party << ' ' << present;
    }
    EXPECT_EQ(AdList::RewardOf({}), AdList::RewardKind::None) << "An answer without a reward grants none.";
}

TEST(AdList, AnOfferIsTakenOnlyWhileItHasCountAndFlag)
{
    EXPECT_TRUE(AdList::IsPressable({.savable_count = 1, .savable_flg = 1}));
    EXPECT_FALSE(AdList::IsPressable({.savable_count = 0, .savable_flg = 1}));
    EXPECT_FALSE(AdList::IsPressable({.savable_count = 3, .savable_flg = 0}));
}

class Adverts : public Journey
{
protected:
    void Watch(const std::string& offer)
    {
        player.Open(Name::AdListScene);
        player.Tap(offer);
        player.Tap("Right/Positive");
        player.Tap("FinishAdvert");
    }
};

TEST_F(Adverts, AStoryAdvertGivesATicketAndCountsDown)
{
    const int tickets = server.Saved().freeTickets.value;
    Watch("Advert");
    player.UntilText("收到了 1 張故事券");
    EXPECT_EQ(server.Saved().freeTickets.value, tickets + 1);
    player.Tap("Close");
    player.UntilText("今天還能看 2 次");
}

TEST_F(Adverts, TheRouletteShowsItsPrize)
{
    // Read before the advert, so the check at the end measures the gain of 10 whatever the player
    // starts with.
    const auto gems = server.Saved().Gems();
    Watch("Advert[3]");
    player.UntilText("輪盤的獎品");
    player.Tap("Continue");
    player.UntilText("今天還能看 0 次");
    EXPECT_FALSE(player.CanTap("Advert[3]")) << "A used-up offer cannot be pressed.";
    EXPECT_EQ(server.Saved().Gems(), gems + 10);
}

TEST_F(Adverts, ARefusedRewardIsExplainedAndTheListLoadsAgain)
{
    player.AllowError("API Call Error: 0809");
    // The code is the one allowed above. The refused save must not use up a view, so the reloaded
    // list still offers 3.
    server.World().Fail("adnetwork/save", "0809");
    Watch("Advert[1]");
    player.UntilText("無法領取");
    player.Tap("Center/Positive");
    player.Until(Name::AdListScene);
    player.UntilText("今天還能看 3 次");
}

TEST_F(Adverts, TheScreenStopsListeningWhenItGoes)
{
    player.Open(Name::AdListScene);
    // The events outlive the screen, so a listener left behind would still be called after the
    // list is gone.
    auto& events = Common::Advertising::AdUtility::RewardedAd();
    EXPECT_TRUE(events.onRewardedAdReceivedRewardEvent.HasListeners());
    player.Open(Name::MovieListScene);
    EXPECT_FALSE(events.onRewardedAdReceivedRewardEvent.HasListeners());
}

}
