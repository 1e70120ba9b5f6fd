/*
 * Walks a new player through the tutorial as one fixed sequence of taps, each leg starting on the
 * screen where the one before it ended, so the legs cannot be reordered or left out. Texts and
 * scene names serve as checkpoints between the taps. The taps that pass through a hand-over go by
 * way of `TapAndHandOver`, which gets the caller's `inTheGap`; `lookAbout` is called between the
 * legs.
 */
#include "tools/playtest/Road.h"

#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/View.h"

namespace Playtest
{

namespace
{

namespace Name = App::SceneConst::Name;

/// The newest card, the first of the deck editor's list below the positions.
std::string FirstCardOfTheList()
{
    // Takes the last part of each path: "List/card_7" gives "card_7", and a path without a slash
    // is taken whole, since `rfind` then yields `npos`, and adding 1 makes it 0. The first match
    // in the order of the controls wins.
    for (const Control& control : View::Controls())
        if (const std::string name = control.path.substr(control.path.rfind('/') + 1); name.starts_with("card_"))
            return name;
    throw Failure("no card in the list");
}

void ThroughTheFirstStart(Player& player, const HandOverWatch& inTheGap)
{
    player.Tap("Attention");
    player.UntilText("第一條");
    UntilTitle(player, inTheGap);
    player.Tap("Start");
    player.Tap("Right/Positive");
    // The download has to be complete before `Next` is tapped.
    player.UntilText("100%");
    TapAndHandOver(player, "Next", HandOver::DownloadDone, inTheGap);
    player.Until(Name::NameEntryScene);
    player.Fill("Name", "海棠");
    player.Tap("Center/Positive");
    TapAndHandOver(player, "Right/Positive", HandOver::NameConfirmed, inTheGap);
    player.Tap("開始故事");
    player.Tap("開始閱讀");
    ReadThePrologue(player);
    TapAndHandOver(player, "ChoosePartner", HandOver::PrologueEnded, inTheGap);
}

void ThroughTheFirstDraw(Player& player, const HandOverWatch& inTheGap)
{
    TapAndHandOver(player, "FooterGacha", HandOver::DrawTopEntered, inTheGap);
    player.Until(Name::GachaScene);
    player.Tap("Center/Positive");
    player.Tap("Left/Negative");
    player.Tap("TenDraw");
    player.UntilText("這次不需要寶石。");
    TapAndHandOver(player, "Center/Positive", HandOver::DrawPaid, inTheGap);
    UntilGachaResult(player);
}

/// The card just drawn goes second.
void ThroughTheDeck(Player& player, const HandOverWatch& inTheGap)
{
    // The number of dialogs before `Next` is not fixed, so each round dismisses whichever is up.
    // `Close` is preferred where it is offered, and settling lets the next look see the result.
    while (!player.CanTap("Next"))
    {
        player.Tap(player.CanTap("Close") ? "Close" : "Center/Positive");
        player.Settle();
    }
    TapAndHandOver(player, "Next", HandOver::DeckEntered, inTheGap);
    player.Until(Name::DeckOrganizeEditScene);
    player.UntilText("剛抽到的卡片");
    player.Tap("Center/Positive");
    player.UntilText("先點選下方的新卡片");
    player.Tap("Center/Positive");
    player.Settle();
    // `FirstCardOfTheList` looks just once and throws if it finds no card, so the screen must have
    // settled first.
    player.Tap(FirstCardOfTheList());
    player.Settle();
    player.Tap("Position2");
    player.UntilText("牌組準備好了");
    TapAndHandOver(player, "Center/Positive", HandOver::DeckReady, inTheGap);
}

/// The mini-game's ten-play.
void ThroughTheMinigame(Player& player)
{
    player.Until(Name::MinigameTopScene);
    player.UntilText("鎮上的大家都在等信");
    player.Tap("Center/Positive");
    player.UntilText("先試試「連續送信」吧");
    player.Tap("Center/Positive");
    player.Tap("TenPlay");
    PlayMinigameThrough(player, "BoxLeft");
    UntilMinigameResultEnds(player);
}

/// The story list, which ends the tutorial, and back home, where the first presents wait.
void ThroughTheStoryList(Player& player, const HandOverWatch& inTheGap)
{
    TapAndHandOver(player, "MYPAGE_BUTTON_STORY", HandOver::StoryListEntered, inTheGap);
    player.Until(Name::StoryScene);
    player.Tap("Center/Positive");
    player.Tap("查看");
    player.Tap("Close");
    player.UntilControl("Chapter");
    player.Settle();
    player.Tap("FooterMyPage");
    player.Until(Name::MyPageScene);
    // Whatever the home page has queued up comes before the present box, where this leg ends.
    PassTheHomeQueue(player);
    player.Until(Name::PresentBoxScene);
    player.Tap("Center/Positive");
    player.Tap("略過");
}

}

// `lookAbout` may be empty, and calling an empty `std::function` throws, hence the check in
// `stop`. Whoever looks about must leave the player on the screen where the stop found them,
// because the next step taps on from there.
void WalkTheTutorial(Player& player, const std::function<void(RoadStop)>& lookAbout, const HandOverWatch& inTheGap)
{
    const auto stop = [&](RoadStop where) {
        if (lookAbout)
            lookAbout(where);
    };
    ThroughTheFirstStart(player, inTheGap);
    player.Until(Name::ChangePartnerScene);
    ChooseFirstPartner(player, "予澄", inTheGap);
    stop(RoadStop::PartnerChosen);
    player.UntilText("第一張卡片");
    player.Tap("Center/Positive");
    player.Settle();
    stop(RoadStop::HomeBeforeTheDraw);

    ThroughTheFirstDraw(player, inTheGap);
    stop(RoadStop::FirstDrawn);
    ThroughTheDeck(player, inTheGap);
    ThroughTheMinigame(player);
    stop(RoadStop::MinigamePlayed);
    // The stop comes before this tap, so whoever looks about still finds the mini-game open.
    TapAndHandOver(player, "TouchScreen", HandOver::MinigameLeft, inTheGap);
    player.UntilText("接下來回到首頁");
    TapAndHandOver(player, "Center/Positive", HandOver::HomeAgain, inTheGap);

    player.Until(Name::MyPageScene);
    player.UntilText("從「故事」繼續你們的故事吧");
    player.Tap("MessageBox/Close");
    // Settled after the message is closed, so that the stop finds the home page at rest.
    player.Settle();
    stop(RoadStop::HomeBeforeTheStory);
    ThroughTheStoryList(player, inTheGap);
    stop(RoadStop::FirstPresents);
    // Only after the stop, which promises presents not yet received.
    player.Tap("ReceiveAll");
    player.Tap("Right/Positive");
    player.Tap("Center/Positive");
    GoHome(player);
    stop(RoadStop::End);
}

}
