// One fact, one figure: what two screens both show of the player, a neighbour or an event must read alike on each.

#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/Response/ActionParameter.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Utility/AppUnixTime.h"
#include "App/CommonUI/EventTop/EventBannerCells.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/DeckEdit/DeckOrganizeEditSceneController.h"
#include "App/Minigame/DeckListView.h"
#include "App/MyPage/MyPageSceneController.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/Friend.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/Navigation/Shop.h"
#include "App/Profile/MyProfileSceneController.h"
#include "App/Ranking/CollectEventRankingSceneController.h"
#include "App/Shop/MonthlySpecialShop/MonthlySpecialShopRootController.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "Vestra/Utilities/UnixTime.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Rankings.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Road.h"
#include "tools/playtest/View.h"

namespace
{

using namespace App;
namespace Name = SceneConst::Name;

std::string TextOf(const Ref<CommonText>& text)
{
    return text ? text->GetText() : std::string("(none)");
}

/// A number as the screens write it, its thousands apart.
std::string Grouped(std::int64_t number)
{
    std::string digits = std::to_string(number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

/// The profile, opened from the home page's menu as a player opens it.
void OpenTheProfile(Playtest::Player& player)
{
    player.Tap("HeaderMenu");
    player.Tap("MyProfile");
    player.Until(Name::MyProfileScene);
    player.UntilText("帳號綁定");
    player.Settle();
}

TEST_F(Journey, TheLoginBonusWaitsInTheBoxSoThatTheHomeAndTheProfileTellOneFigureOfCoins)
{
    const auto coinPresents = [this] {
        return std::ranges::count(server.Saved().presents, "gold_500", &Sandbox::Present::code);
    };
    const auto waiting = coinPresents();
    player.Open(Name::MyPageScene);
    // The day's stamp card gives coins; the page that shows it has read the coins before it was saved.
    Playtest::PassTheHomeQueue(player);
    const std::string home = TextOf(player.Find<MyPage::MyPageSceneController>()->goldText);
    OpenTheProfile(player);
    EXPECT_EQ(TextOf(player.Find<Profile::MyProfile::MyProfileSceneController>()->goldText), home);
    EXPECT_EQ(home, Grouped(server.Saved().gold));
    EXPECT_EQ(coinPresents(), waiting + 1) << "The stamp's coins wait in the box.";
}


}
