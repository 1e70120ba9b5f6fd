/*
 * Photographs the story list in many states of the player and its purse. A sample is put together
 * from a callback that prepares the sandbox player, the opening of the scene, and the controls to
 * tap afterwards. Holding, Paying, At and Choosing make such callbacks from a purse, a reading
 * position or a pair of love points. The preparation runs before the scene opens, so the list
 * meets the state already in place.
 */
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Story.h"
#include "App/StoryScene/Dialogs/ItemInfo.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/StoryStates.h"

using namespace App;
using namespace Playtest;

namespace
{

using Steps = std::function<void(Player&)>;
constexpr const char* Scene = SceneConst::Name::StoryScene;

/// The list after `prepare`, and then those taps.
Sample ListShot(std::string name, Steps prepare, std::vector<std::string> taps = {})
{
    return Shot(std::move(name), [=](Player& player) {
        // `prepare` may be empty, as it is for StoryPovKey. Calling an empty std::function
        // directly would throw std::bad_function_call, hence Invoke.
        Invoke(prepare, player);
        player.Open(Scene);
        for (const std::string& control : taps)
        {
            // Each tap settles before the next, because the next control may stand in a dialog
            // that this one opens. "Chapter" has to bring up its dialog before "加速恢復" can be
            // tapped.
            player.Tap(control);
            player.Settle();
        }
    });
}

/// Early in the chapter, where nothing is announced yet.
Steps Holding(Purse purse)
{
    // Sets both position and purse: ticket 2 of the common chapter. Holding({}) is the player with
    // nothing to pay with, as in StoryCostShortage.
    return [purse](Player& player) {
        SetReading(player, {.chapterCd = "1_common", .ticketNo = 2});
        SetPurse(player, purse);
    };
}

// Leaves the reading position as the sandbox has it, where Holding moves it too.
Steps Paying(Purse purse)
{
    return [purse](Player& player) { SetPurse(player, purse); };
}

Steps At(Sandbox::Reading reading)
{
    return [reading](Player& player) { SetReading(player, reading); };
}

// `await` is AwaitRouteChoice or AwaitEpilogueChoice, which plays up to that choice with these
// love points, A before B. ListShot still opens the list after it.
Steps Choosing(void (*await)(Player&, int, int), int loveA, int loveB)
{
    return [=](Player& player) { await(player, loveA, loveB); };
}

void ShowLetterInfo(Player& player)
{
    player.LogIn();
    auto& frame = Resolve<CommonModalController>();
    frame.SetupBegin(ButtonLayout::None, "");
    // SetupViewContent returns the content it was given, so the letter is filled in before Show.
    // The popup is given its needed love points directly, without a letter in the list.
    frame.SetupViewContent<StoryScene::LetterInfo>(ModalSize::Small, StoryScene::LetterInfo::Make().Get<SceneObject>())
        ->ShowLetterPopup({.requiredLovePoint = 10}, {});
    frame.Show();
    player.Tap("LetterHelp");
    player.Settle();
}

/// The app closed in the middle of a story, and started again: the list offers to read on where it stopped.
void LeaveAStoryHalfRead(Player& player)
{
    player.Open(Scene);
    player.Tap("Chapter");
    player.Tap("Right/Positive");
    ReadUntilText(player, "燈熄了以後");
    // Restarted in mid-ticket, after the awaited line and before the story ends. ListShot opens
    // the list next, so home has to be reached first.
    player.Restart();
    UntilHome(player);
}

// Has to stay above `samples`: that list copies it while it is built at start-up, and objects of
// one file are initialised in the order they are written.
const Steps onRouteA = At({.chapterCd = "1_a", .ticketNo = 2, .route = "a", .loveA = 9, .loveB = 4});

// Neighbouring samples often differ by one step or one number. StoryRouteDetail taps RouteA and
// StoryRouteCost goes one button further; StoryEpilogueOpen has love points 14 and 6,
// StoryEpilogueShort 10 and 4.
const SampleList samples{
    SceneSample(Scene, [] { Navigation::Story::ChangeScene(); }),
    ListShot("StoryListOnRoute", onRouteA),
    Shot("StoryListCollection",
         [](Player& player) {
             player.LogIn();
             // Called directly because the scene needs an argument, character 2. The login before
             // it and the wait for the scene after it are therefore spelled out.
             Navigation::Story::ChangeScene(true, {{.charaCode = "2"}});
             player.Until(Scene);
         }),
    ListShot("StoryCostFree", Holding({.freeTickets = 3}), {"Chapter"}),
    ListShot("StoryCostTicket", Paying({.tickets = 3}), {"Chapter"}),
    ListShot("StoryCostLimited", Holding({.limitedTickets = 1}), {"Chapter"}),
    ListShot("StoryCostGems", Paying({.gems = 120}), {"Chapter"}),
    ListShot("StoryCostShortage", Holding({}), {"Chapter"}),
    ListShot("StoryCostAnnouncement", At({.chapterCd = "1_common", .ticketNo = 4, .loveA = 2}), {"Chapter"}),
    ListShot("StoryCoolDown", Holding({}), {"Chapter", "加速恢復"}),
    ListShot("StoryFreeTicketByAdvert",
             [](Player& player) {
                 // Holding({}) makes the callback, and the second parentheses run it at once. The
                 // advert is loaded before the list opens, ahead of the tap on WatchAds.
                 Holding({})(player);
                 AdUtility::LoadRewardedAd();
             },
             {"Chapter", "加速恢復", "WatchAds", "FinishAdvert"}),
    ListShot("StoryPovKey", {}, {"Pov"}),
    ListShot("StoryPovGems", Paying({.gems = 120}), {"Pov"}),
    ListShot("StoryPovShortage", Paying({}), {"Pov"}),
    ListShot("StoryPremium", onRouteA, {"Premium"}),
    ListShot("StoryReread", onRouteA, {"1_common/Chapter"}),
    ListShot("StoryChapterBonus", onRouteA, {"1_common/Bonus"}),
    ListShot("StoryMissionNotice", At({.chapterCd = "1_common", .ticketNo = 3, .missionCd = "parameter_1"}),
             {"Chapter"}),
    ListShot("StoryResume", LeaveAStoryHalfRead),
    ListShot("StoryRouteChoice", Choosing(AwaitRouteChoice, 8, 2)),
    ListShot("StoryRouteChoiceList", Choosing(AwaitRouteChoice, 8, 2), {"Close"}),
    ListShot("StoryRouteDetail", Choosing(AwaitRouteChoice, 8, 2), {"RouteA"}),
    ListShot("StoryRouteCost", Choosing(AwaitRouteChoice, 8, 2), {"RouteA", "Right/Positive"}),
    ListShot("StoryEpilogueOpen", Choosing(AwaitEpilogueChoice, 14, 6)),
    ListShot("StoryEpilogueShort", Choosing(AwaitEpilogueChoice, 10, 4)),
    ListShot("StoryEpilogueGiveUp", Choosing(AwaitEpilogueChoice, 10, 4), {"GiveUp", "Right/Positive"}),
    Shot("StoryLetterHelp", ShowLetterInfo),
};

}
