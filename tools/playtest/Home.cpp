#include "tools/playtest/Home.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"
#include "App/MyPage/MyPageSceneController.h"
#include "Engine/Scene/Scenes.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Reading.h"

namespace Playtest
{

namespace
{

/// What closes each popup of the queue, or leads on from it. A subscriber agrees to new terms rather than close them.
constexpr const char* QueueClosers[] = {
    "同意",         "LoginBonus",       "Continue",      "NewsArticle/Dialog/Close", "CloseNews",
    "Dialog/Close", "MessageBox/Close", "Left/Negative", "Center/Positive",
};

bool IsQueueFinished(Player& player)
{
    const auto home = player.Find<App::MyPage::MyPageSceneController>();
    return home && home->IsQueueFinished();
}

bool IsReading(Player& player)
{
    const auto story = player.Find<App::StoryPlayerControllerBase>();
    return story && story->Ticket() && !story->Ticket()->IsFinished();
}

/// Closes the popups of the queue as they come, reading the login story if one plays, until it is done.
void CloseQueuedPopups(Player& player, std::string_view what, const std::function<bool()>& isDone)
{
    player.Until(what, [&] {
        if (isDone())
            return true;
        if (IsReading(player))
            ReadToEnd(player);
        else if (View::TakesInput() && !View::IsLoading() && !View::IsDialogMoving())
        {
            const auto closer =
                std::ranges::find_if(QueueClosers, [&](const char* name) { return player.CanTap(name); });
            if (closer != std::end(QueueClosers))
                player.Tap(*closer);
        }
        return isDone();
    });
    player.Settle();
}

}

void PassTheHomeQueue(Player& player)
{
    CloseQueuedPopups(player, "the start-up popups to end",
                      [&] { return IsQueueFinished(player) || View::Scene() != App::SceneConst::Name::MyPageScene; });
}

void PassTheHomeQueueUntil(Player& player, std::string_view text)
{
    CloseQueuedPopups(player, text, [&] { return player.Sees(text); });
}

void UntilHome(Player& player)
{
    using App::SceneConst::Name::MyPageScene;
    UntilTitle(player);
    player.Tap("Start");
    // Only the first start downloads.
    player.Until("the download's question or the home page",
                 [&] { return View::Scene() == MyPageScene || player.CanTap("MessageBox/Right/Positive"); });
    if (View::Scene() != MyPageScene)
    {
        player.Tap("Right/Positive");
        player.Tap("Next");
    }
    player.Until(MyPageScene);
    PassTheHomeQueue(player);
}

void GoHome(Player& player)
{
    player.Tap("FooterMyPage");
    player.Until(App::SceneConst::Name::MyPageScene);
    PassTheHomeQueue(player);
}

void ComeHomeAgain(Player& player)
{
    using App::SceneConst::Name::MyPageScene;
    if (View::Scene() != MyPageScene)
        return;
    PassTheHomeQueue(player);
    // The first visit's answers tell the client that the masters have changed, and the next reads them afresh.
    for (int visit = 0; visit < 2; ++visit)
    {
        // The footer's button draws the page anew: the page on show is the old one until the new one has loaded.
        bool hasLoaded = false;
        const Subscription watch =
            Service<Scenes>().loaded.Add([&](const std::string& name) { hasLoaded |= name == MyPageScene; });
        const ScopeExit endWatch([&] { watch.Dispose(); });
        player.Tap("FooterMyPage");
        player.Until("the home page drawn anew", [&] { return hasLoaded; });
        player.Until(MyPageScene);
        PassTheHomeQueue(player);
    }
}

void TapFromHome(Player& player, const std::vector<std::string>& controls)
{
    player.Open(App::SceneConst::Name::MyPageScene);
    PassTheHomeQueue(player);
    for (const std::string& control : controls)
    {
        player.Tap(control);
        player.Settle();
    }
}

void HomeDaysLater(Player& player, int days, std::string_view text, const std::function<void(Sandbox::Call&)>& change)
{
    TapFromHome(player, {});
    player.server.World().AdvanceClock(days * Sandbox::Day);
    if (change)
        player.server.Edit(change);
    player.Tap("FooterMyPage");
    PassTheHomeQueueUntil(player, text);
}

bool CanTapAnyAroundTheInterfaceSwitch(Player& player, const std::vector<std::string>& controls)
{
    const auto canTapAny = [&] {
        return std::ranges::any_of(controls, [&](const std::string& control) { return player.CanTap(control); });
    };
    const bool before = canTapAny();
    player.Tap("UiOff");
    player.Tap("UiOn");
    player.Settle();
    return before || canTapAny();
}

}
