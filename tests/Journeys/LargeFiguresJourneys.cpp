// A veteran of years, or a server that sends what it likes, gives figures of any number of digits: each still fits
// its place.

#include "App/Common/Const/SceneConst.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Text.h"
#include "Journeys/Journey.h"
#include "sandbox/Handlers/Rankings.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

namespace
{

using namespace App;
namespace Name = SceneConst::Name;

/// Each kind of gems, and the coins: the two kinds' sum still has 64 bits.
constexpr std::int64_t Balance = 4'000'000'000'000'000'000;
/// Items, points and the closet's room.
constexpr int Count = std::numeric_limits<int>::max();
/// A card's charm grows with it, to some fifty million.
constexpr int CardLevel = 1'000'000;
/// Follows, followers and blocks, far past their caps of 50, 50 and 10.
constexpr int Crowd = 3'000;

/// A screen that shows figures the server sends, and one such figure as it shows it.
struct Place
{
    std::string scene;
    std::string sees;
    /// Goes on from the scene opened to where the figures show.
    std::function<void(Playtest::Player&)> reach = {};
    /// Tells two places of one scene apart.
    std::string name = "";
};

/// Taps through the popups that a home shows as it opens: a visitor's gift, then the bonuses its points brought.
void PastThePopups(Playtest::Player& player)
{
    player.Settle();
    for (int tap = 0; tap < 30 && !Playtest::View::Dialogs().empty(); ++tap)
    {
        player.Tap(player.CanTap("NextBonus") ? "NextBonus" : "Center/Positive");
        player.Settle();
    }
}

/// A step that taps a control and waits for what it opens.
std::function<void(Playtest::Player&)> Tapping(std::string control)
{
    return [control](Playtest::Player& player) {
        player.Tap(control);
        player.Settle();
    };
}

void DrawTen(Playtest::Player& player)
{
    player.Tap("TenDraw");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    Playtest::UntilGachaResult(player);
    // What the draw merged, over the balances.
    player.Tap("Close");
    player.Settle();
}

void OnTheMinigamesBoard(Playtest::Player& player)
{
    player.Tap("小遊戲・累計");
    player.Settle();
}

const Place Places[] = {
    {Name::MyPageScene, "4,000,000,000,000,000,000", Playtest::PassTheHomeQueue},
    {Name::FriendFollowListScene, "3,000/50（已達上限）"},
    {Name::FriendFollowerListScene, "3,003/50（已達上限）"},
    {Name::FriendSearchScene, "3,000/50（已達上限）"},
    {Name::FriendBlackListScene, "3,001/10（已達上限）"},
    {Name::MyProfileScene, "3,003/50"},
    {Name::AvatarClosetScene, "10/2,147,483,647"},
    {Name::PresentBoxScene, "10/2,147,483,647"},
    {Name::ItemBoxScene, "2,147,483,647"},
    {Name::GachaScene, "4,000,000,000,000,000,000"},
    {Name::GachaScene, "3,999,999,999,999,999,550", Tapping("TenDraw"), "ItsConfirmation"},
    {Name::GachaScene, "3,999,999,999,999,999,550", DrawTen, "AfterADraw"},
    {Name::GachaItemListScene, "4,000,000,000,000,000,000"},
    {Name::ItemShopScene, "4,000,000,000,000,000,000"},
    {Name::ItemSelectScene, "4,000,000,000,000,000,000"},
    {Name::CombinedSaleShopScene, "4,000,000,000,000,000,000"},
    {Name::MyAvatarShopScene, "8,000,000,000,000,000,000"},
    {Name::GemShopScene, "4,000,000,000,000,000,000"},
    {Name::ExchangeShopScene, "2,147,483,647"},
    {Name::CardLevelUpScene, "2,147,483,647"},
    {Name::CardListScene, "50,001,250"},
    {Name::DeckOrganizeEditScene, "50,001,250"},
    {Name::CollectionCardScene, "2,147,483,647"},
    {Name::MinigameTopScene, "2,147,483,647"},
    {Name::MinigameTopScene, "2,147,483,647", Tapping("Recover"), "ItsStaminaRecovery"},
    {Name::RankingScene, "2,147,483,647", OnTheMinigamesBoard},
    {Name::ScenarioEventMyPageScene, "2,147,483,647", PastThePopups},
    {Name::ScenarioEventRankingScene, "2,147,483,647"},
    {Name::CollectEventMyPageScene, "1,073,741,824", PastThePopups},
    {Name::CollectEventRankingScene, "1,073,741,823"},
    // The party's home writes its points in plain digits.
    {Name::PartyEventMypageScene, "2147483647", PastThePopups},
    {Name::PartyEventRankingScene, "2,147,483,647"},
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.scene << place.name;
}

/// A veteran whose every figure is at its largest.
struct LargeFiguresJourney : Journey
{
    LargeFiguresJourney()
    {
        server.Edit([](Sandbox::Call& call) {
            call.player.gold = call.player.freeGems = call.player.paidGems = Balance;
            call.player.minigamePoints = Count;
            call.player.closetSize = Count;
            for (auto& [code, count] : call.player.items)
                count = Count;
            // A collect event's points are the items gained, of which it holds those not spent.
            for (auto& [code, entry] : call.player.events)
            {
                entry.points = Count;
                entry.spent = Count / 2;
            }
            for (auto& [code, card] : call.player.cards)
                card.level = CardLevel;
            const std::vector<Sandbox::Present> waiting = call.player.presents;
            for (int copy = 0; copy < Crowd / static_cast<int>(waiting.size()); ++copy)
                for (Sandbox::Present present : waiting)
                {
                    present.id = call.player.NewSerial();
                    call.player.presents.push_back(present);
                }
            call.player.social.otherFollowers = Crowd;
            for (int index = 0; index < Crowd; ++index)
            {
                call.player.follows.push_back(Sandbox::RivalCode(index));
                call.player.social.blacklist.push_back(Sandbox::RivalCode(Crowd + index));
            }
        });
    }
};

struct LargeFigures : LargeFiguresJourney, testing::WithParamInterface<Place>
{
};

TEST_P(LargeFigures, FitTheirPlaces)
{
    const Place& place = GetParam();
    player.Open(place.scene);
    if (place.reach)
        place.reach(player);
    player.Settle();
    EXPECT_TRUE(player.Sees(place.sees)) << player.Describe();
    EXPECT_THAT(Playtest::View::OverflowingTexts(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, LargeFigures, testing::ValuesIn(Places),
                         [](const auto& info) { return info.param.scene + info.param.name; });

TEST_F(LargeFiguresJourney, NoSceneRunsOverItsPlace)
{
    std::vector<std::string> overflowing;
    for (const auto& [name, sample] : Playtest::AllSamples())
    {
        // The first run's download needs a new device, and shows none of the player's figures.
        if (!sample.enter || name == Name::DownloadingScene)
            continue;
        // A sample that leads the player there starts from the app's start.
        if (sample.reach)
            player.Restart();
        sample.Show(player);
        for (const std::string& text : Playtest::View::OverflowingTexts())
            overflowing.push_back(name + " " + text);
    }
    EXPECT_THAT(overflowing, testing::IsEmpty());
}

/// The texts on show that read so, at the size that each could take.
std::vector<float> ScalesOf(Playtest::Player& player, std::string_view shown)
{
    std::vector<float> scales;
    for (const Ref<Text>& text : player.FindShown<Text>())
        if (text->PlainText() == shown)
            scales.push_back(text->LayOut().Scale());
    return scales;
}

TEST_F(Journey, AtTheirCapsBothCountsOfTheFollowerListKeepTheirSize)
{
    server.Edit([](Sandbox::Call& call) {
        call.player.follows.clear();
        for (int index = 0; index < 50; ++index)
            call.player.follows.push_back(Sandbox::RivalCode(index));
        // Beside the three neighbours who follow every player.
        call.player.social.otherFollowers = 47;
    });
    player.Open(Name::FriendFollowerListScene);
    player.Settle();
    EXPECT_THAT(ScalesOf(player, "50/50（已達上限）"), testing::ElementsAre(1.0f, 1.0f));
}

}
