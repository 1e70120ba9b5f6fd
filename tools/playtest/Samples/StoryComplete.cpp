/*
 * Photographs the page that follows a finished story ticket, by handing ShowCompletion a made-up
 * completion instead of reading a story through. Page logs in, seeds the sandbox player and lets a
 * callback alter the scene parameter and its result before the scene opens. Special builds a bare
 * parameter for other kinds of story, and Tutorial first forgets the completion tutorials and then
 * waits for their words. Two samples show views that these completions don't lead to, by working
 * the open scene's view controller by hand. Each path ends in Rest, so the picture comes after the
 * animation.
 */
#include "App/StoryScene/TicketComplete/InformationLayouts.h"
#include "App/StoryScene/TicketComplete/StoryCompleteViewController.h"
#include "Vestra/User/UserConfig.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Completions.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace App::StoryScene;
using namespace Playtest;
using Vestra::Missions::MissionGroupCd;

namespace
{

using Result = Api::StoryCompleteTicket;

/// Until the sparkles have gone and the gauges stand still.
void Rest(Player& player)
{
    // A fixed time and not a condition: if an animation on these pages grows longer than this, the
    // number has to grow with it.
    player.Wait(3);
}

/// The page that a completion reaches after so many presses.
Sample Page(std::string name, std::function<void(TicketCompleteSceneParam&, Result&)> describe, int presses = 0)
{
    // Captured by copy, because the sample keeps this lambda and runs it after Page has returned
    // and its parameters are gone.
    return Shot("Complete" + name, [=](Player& player) {
        player.LogIn();
        player.server.Edit([](Sandbox::Call& call) {
            // The same letter and card that the Letter and Card samples name in their results, so
            // the player holds them before the page announces them.
            Keep(call, call.player.letters, "letter_1_1");
            GrantCard(call, "card_1_4");
            // Story 1 stands on route a with one clear behind it for each Page sample, whatever
            // route the completion itself names.
            call.player.stories["1"].reading.route = "a";
            call.player.stories["1"].clearCount = 1;
        });
        // PlainCompletion is the common ground, and `describe` changes just what its page needs.
        // The result is reached through a pointer, so edits to it are edits to the completion and
        // needn't be copied back.
        TicketCompleteSceneParam completion = PlainCompletion();
        describe(completion, *completion.result);
        ShowCompletion(player, completion);
        // With no presses the first page stays. Ending and OtherRoute share one completion,
        // EndEpilogue, and differ just in pressing once or twice.
        for (int i = 0; i < presses; ++i)
            player.Tap("Next");
        Rest(player);
    });
}

// Shows the completion of a story of another kind for character 1. Unlike Page, it doesn't log in
// itself or start from PlainCompletion, so fields not named here keep their defaults. PovPresents
// and PovReplay are the same ticket, told apart by isJustPurchased.
Sample Special(std::string name, StoryKind kind, std::string ticketCode, bool isJustPurchased = false)
{
    return Shot("Complete" + name, [=](Player& player) {
        ShowCompletion(player,
                       {.kind = kind, .charaCode = "1", .ticketCode = ticketCode, .isJustPurchased = isJustPurchased});
        Rest(player);
    });
}

// Shows a completion with a tutorial over it. The tutorials are forgotten before the scene opens,
// so that one already seen can appear again. `awaitedText` is a piece of its wording: the shot
// goes no further until that text is on screen.
Sample Tutorial(std::string name, std::function<void(Result&)> describe, std::string awaitedText)
{
    return Shot("Complete" + name, [=](Player& player) {
        player.LogIn();
        ForgetCompletionTutorials(player);
        TicketCompleteSceneParam completion = PlainCompletion();
        describe(*completion.result);
        ShowCompletion(player, completion);
        player.UntilText(awaitedText);
        Rest(player);
    });
}

/// The last ticket of route A, which brings the route's bonuses.
void EndRoute(TicketCompleteSceneParam& completion, Result& result)
{
    // Code, route and order numbers describe one place and have to change together: 1_a_5 is
    // ticket 5 of route a, here in chapter order 2. The bonus is left to the caller, which adds
    // its own list after this.
    completion.ticketCode = "1_a_5";
    completion.route = "a";
    result.chapter_order_no = 2;
    result.ticket_order_no = 5;
}

/// The last ticket of route A's epilogue, which ends the story told on that route.
void EndEpilogue(TicketCompleteSceneParam& completion, Result& result)
{
    // Asked for after the first epilogue, which would cover the pages.
    Vestra::User::UserConfig::SetStoreReviewModalShowedFlg(true);
    // Ticket 5 again, but in chapter order 3, after the route's 2 in EndRoute. The two appeal
    // names are set together because the same completion serves both samples that use it.
    completion.ticketCode = "1_ep_a_5";
    completion.route = "a";
    result.chapter_order_no = 3;
    result.ticket_order_no = 5;
    result.route_appeal_name = "1_a";
    result.comp_appeal_name = "1_b";
}

const ItemData Gems{.item_cd = "freegem_001_001", .item_count = 50, .type = "item"};
// An avatar item is named by avatar_item_cd, and item_cd stays empty; the gems above do it the
// other way round.
const ItemData Lantern{.item_count = 1, .type = "avatar", .avatar_item_cd = "avatar_lantern"};

// Page, Special and Tutorial put "Complete" before the name, so "Progress" becomes
// CompleteProgress, while names given straight to Shot carry it already. The callbacks run when a
// shot is taken, not while this list is built.
const SampleList samples{
    Page("Progress", [](auto&, Result&) {}),
    Page("MissionReward",
         [](auto&, Result& r) {
             r.CompletedMissionType = MissionGroupCd::Parameter;
             r.MissionCompleteRewards = {"avatar_ribbon"};
             r.ticket_order_no = 5;
         }),
    Page("SavePremium", [](auto& p, Result&) { p.kind = StoryKind::MissionPremium; }),
    Page("BothRouteBonus",
         [](auto& p, Result& r) {
             EndRoute(p, r);
             r.list_both_route_clear_bonus = {Lantern};
         }),
    Page("RouteBonus",
         [](auto& p, Result& r) {
             EndRoute(p, r);
             r.route_clear_bonus = {Gems};
         }),
    Page("Still", [](auto&, Result& r) { r.still_cd = "still_1_1"; }),
    Page("ClearReward", [](auto&, Result& r) { r.init_item = {Gems}; }),
    Page("CommuPoints", [](auto&, Result& r) { r.commu_add_point_list = {{"1", 10, 85}}; }),
    Page("Card", [](auto&, Result& r) { r.card_cd = "card_1_4"; }),
    Page("Letter", [](auto&, Result& r) { r.letter_cd = "letter_1_1"; }),
    Page("PovOffer", [](auto&, Result& r) { r.his_story_ticket_cd = "1_pov_1"; }),
    // After the page that keeps the epilogue.
    Page("Ending", EndEpilogue, 1),
    Page("OtherRoute", EndEpilogue, 2),
    Page("CompAppeal", [](auto&, Result& r) { r.comp_appeal_name = "1_a"; }),
    Page("CompOpened",
         [](auto&, Result& r) {
             // The same appeal as in CompAppeal; the mission added below is the one difference
             // between the two samples.
             r.comp_appeal_name = "1_a";
             r.mission_list = {{"complete_1", "47"}};
         }),
    Page("LovePoints", [](auto&, Result& r) { r.LovePointData = {.B = 9, .GainB = 3, .A = 5, .GainA = 1}; }),
    Page("LovePointsAtBest", [](auto&, Result& r) { r.LovePointData = {.B = 12, .GainB = 4, .A = 8, .GainA = 4}; }),
    Page("RoutesOpen",
         [](auto&, Result& r) {
             r.mission_list = {{"route_1", "17"}};
             r.border_love_p_a = r.border_love_p_b = 6;
         }),
    Page("EpilogueAppeal", [](auto&, Result& r) { r.mission_list = {{"epilogue_1", "21"}}; }),
    Page("Outline",
         [](auto&, Result& r) {
             r.ticket_order_no = 5;
             r.notice = "燈塔熄燈的日子近了。\n他卻說，想帶妳去一個地方。";
         }),
    Page("SaveEpilogue",
         [](auto& p, Result&) {
             // Set for the same reason as in EndEpilogue. Here just the ticket code moves to the
             // epilogue, and the route and order numbers stay as PlainCompletion made them.
             Vestra::User::UserConfig::SetStoreReviewModalShowedFlg(true);
             p.ticketCode = "1_ep_a_5";
         }),

    Shot("CompletePovAppeal",
         [](Player& player) {
             // An ordinary completion is opened first, so that the view controller and its scene
             // context exist to be worked on.
             ShowCompletion(player, PlainCompletion());
             // No chapter of the sample game waits for a second clear.
             const auto views = player.Find<StoryCompleteViewController>();
             views->povAppealView->SetTicketCode(views->sceneContext->FindSpecialStoryByTicketCode("1_pov_1")->title);
             // The panels are exchanged by hand, since this completion leaves the scene on its
             // progress panel.
             views->progressPanel->SetActive(false);
             views->informationPanel->SetActive(true);
             views->povAppealView->Show();
             Rest(player);
         }),
    Shot("CompleteCharaVoice",
         [](Player& player) {
             ShowCompletion(player, PlainCompletion());
             // Only event stories end on this view.
             const auto views = player.Find<StoryCompleteViewController>();
             Ref<CharaVoiceView> view;
             // The new view becomes a sibling of the still view. MakeView fills `view` while it
             // builds the node, which is why Setup can use it on the next line.
             views->stillView->Owner()->Parent()->AddChild(MakeView(view, views->sceneContext, CharaVoiceLayout));
             // The result is dereferenced at once, so the sample game's data must hold a
             // Story_Next voice for character 1.
             view->Setup(*views->sceneContext->FindVoice(HardCodeVoiceKind::Story_Next, "1"));
             views->progressPanel->SetActive(false);
             views->informationPanel->SetActive(true);
             view->Owner()->SetActive(true);
             Rest(player);
         }),

    Special("PovPresents", StoryKind::Pov, "1_pov_1", true),
    Special("PovReplay", StoryKind::Pov, "1_pov_1"),
    Special("Premium", StoryKind::Premium, "1_premium_1"),
    Special("CompEpilogue", StoryKind::CompEpilogue, "1_comp_1"),

    Tutorial(
        "ChapterTutorial", [](Result& r) { r.ticket_order_no = 5; }, "恭喜"),
    Tutorial(
        "ReviewTutorial",
        [](Result& r) {
            // Ticket 5 with 6 as the last: the chapter has one ticket still to come.
            r.chapter_order_no = 4;
            r.ticket_order_no = 5;
            r.last_ticket_order_no = 6;
        },
        "心意"),
};

}
