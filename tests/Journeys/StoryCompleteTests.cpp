/*
 * Walks through the completion screen that follows a story ticket. Some cases put the player at a
 * ticket with SetStory and read it to its end, so that the server makes up the result; others fill
 * in result, which belongs to completion, and show that directly. ExpectPages then presses through
 * the pages and checks the button's label on each, leaving the last one up for the case to leave
 * by. Tutorials and the review question can come before the pages, so a case has to answer them or
 * rule them out first.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/StoryScene/TicketComplete/StoryCompleteViewController.h"
#include "Engine/Scene/Scenes.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/Recorder.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/User/UserConfig.h"
#include "tools/playtest/Completions.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace App::StoryScene;
using namespace Playtest;

namespace
{

class StoryComplete : public Journey
{
protected:
    StoryComplete() { player.LogIn(); }

    void SetStory(const std::function<void(Sandbox::Story&)>& change)
    {
        server.Edit([&](Sandbox::Call& call) { change(call.player.stories["1"]); });
    }

    /// Reads the ticket that the server has the player at, up to its completion screen.
    void ReadCurrentTicket()
    {
        // The ticket comes from the saved player, so SetStory has to run first; chapter 1_ep_b
        // with ticket 5 gives the code 1_ep_b_5.
        const Sandbox::Reading reading = server.Saved().stories["1"].reading;
        Navigation::Story::ChangeToPlayScene({.charaCode = "1",
                                              .chapterCode = reading.chapterCd,
                                              .ticketCode = fmt::format("{}_{}", reading.chapterCd, reading.ticketNo),
                                              .ticketNoInChapter = reading.ticketNo,
                                              .route = reading.route});
        ReadToEnd(player);
        player.UntilText("讀完了");
    }

    /// Each press must bring up the next of these, the first being on screen already.
    void ExpectPages(const std::vector<std::string>& texts, std::string_view lastLabel)
    {
        for (const std::string& text : texts)
        {
            // Compared by address, so that two equal texts would still count as two pages. For two
            // texts this taps Next once.
            if (&text != &texts.front())
                player.Tap("Next");
            player.UntilText(text);
            EXPECT_EQ(player.UntilControl("Next").text, &text == &texts.back() ? lastLabel : "繼續") << text;
        }
    }

    void UntilVoice(const std::string& cue)
    {
        // Sees a voice only while it plays, so a cue that has ended before the call is missed.
        auto& sound = Vestra::Sounds::MiddlewareManager::Instance().Sound();
        player.Until(
            cue, [&] { return sound.IsPlaying(Vestra::Sounds::SoundChannelKind::Voice, "VOICE_STORY/" + cue); }, 5);
    }

    void LeaveForChapterList()
    {
        player.Tap("Next");
        player.UntilControl("Chapter");
    }

    void LeaveForPartnerChange()
    {
        constexpr auto scene = SceneConst::Name::ChangePartnerScene;
        // An empty node is registered for the scene, as the case needs to know only that it gets
        // loaded.
        Service<Scenes>().Register(scene, [] { return Node(); });
        player.Tap("Next");
        player.Until(scene, [] { return Service<Scenes>().IsLoaded(scene); });
    }

    // The recorder is reached as the store review service, but it is also where the analytics
    // events are kept.
    static auto& Recorded() { return dynamic_cast<Platform::Desktop::Recorder&>(Resolve<Platform::IStoreReview>()); }
    static auto CountEvents(std::string_view name)
    {
        return std::ranges::count(Recorded().analyticsEvents, name, &Platform::AnalyticsEvent::name);
    }

    const ItemData gems{.item_cd = "freegem_001_001", .item_count = 50, .type = "item"};
    const ItemData lantern{.item_count = 1, .type = "avatar", .avatar_item_cd = "avatar_lantern"};
    TicketCompleteSceneParam completion = PlainCompletion();
    // Refers into completion, which therefore has to be declared above it: members are initialised
    // in the order of their declaration. Cases change result before they show completion.
    Api::StoryCompleteTicket& result = *completion.result;
};

}

TEST_F(StoryComplete, RewardsLeadOnToTheNextTicket)
{
    ReadCurrentTicket();
    EXPECT_TRUE(player.Sees("第1章 第4話"));
    player.UntilText("親密度升到 Lv.5");
    ExpectPages({"親密度 +10", "+4"}, "閱讀下一話");

    player.Tap("Next");
    player.UntilText("本章結束前");
    // Declining leaves the completion screen up, so the second press of Next asks again.
    player.Tap("Left/Negative");
    player.Tap("Next");
    player.Tap("Right/Positive");
    UntilReading(player);
    EXPECT_EQ(server.Last("story/validmain"), (JsonObject{{"ticket_cd", "1_common_5"}, {"pay_type", "ticket"}}));
    EXPECT_EQ(CountEvents("level_end"), 1);
    EXPECT_EQ(CountEvents("level_start"), 1);
    EXPECT_EQ(CountEvents("spend_virtual_currency"), 0);
}

TEST_F(StoryComplete, GemsPayWhenTicketsRunOutAndARefusalIsExplained)
{
    // With the free tickets spent and the items gone, no ticket is left and the payment falls to
    // gems.
    server.Edit([](Sandbox::Call& call) {
        call.player.freeTickets.Spend(call.player.freeTickets.value, call.now);
        call.player.items.clear();
    });
    ShowCompletion(player, completion);
    // The refusal meets the first request only; the second attempt succeeds from the same screen
    // without anything being lifted.
    server.World().Fail("story/validmain", "1412");
    player.AllowError("API Call Error");

    player.Tap("Next");
    player.Tap("Right/Positive");
    player.UntilText("無法閱讀");
    player.Tap("Center/Positive");
    player.Tap("Next");
    player.Tap("Right/Positive");
    UntilReading(player);
    EXPECT_EQ(server.Last("story/validmain")["pay_type"], "gem");
}

TEST_F(StoryComplete, AChapterEndsWithItsLetterAndCard)
{
    SetStory([](Sandbox::Story& story) { story.reading.ticketNo = 5; });
    ReadCurrentTicket();
    EXPECT_TRUE(player.Sees("點燈時刻"));
    PageTo(player, "×500");
    PageTo(player, "獲得卡片");
    player.Tap("CardDetail");
    player.Settle();
    // The card's detail covers Next, so it has to be closed before the pages go on.
    EXPECT_FALSE(player.CanTap("Next"));
    player.Tap("Close");

    PageTo(player, "今日天氣");
    player.Tap("Other");
    player.UntilText("燈塔日誌");
    EXPECT_TRUE(server.Saved().letters["letter_1_1"].read);
    player.Tap("CloseLetter");

    PageTo(player, "路線 A 開放了");
    EXPECT_FALSE(player.CanTap("Other"));
    player.Tap("Next");
    player.UntilText("選擇路線");
}

TEST_F(StoryComplete, ARoutesEndBringsItsBonusAndTheWayToTheEpilogue)
{
    SetStory([](Sandbox::Story& story) {
        story.reading = {.chapterCd = "1_a", .ticketNo = 5, .route = "a", .loveA = 11, .loveB = 4};
    });
    ReadCurrentTicket();
    UntilVoice("1_route_a");
    ExpectPages({"路線 A 完結獎勵", "回憶插畫", "首次讀完", "親密度", "一封信", "再提升 5 點"}, "回到章節列表");
}

TEST_F(StoryComplete, TheSecondEpilogueOpensTheCompleteStory)
{
    SetStory([](Sandbox::Story& story) {
        story.reading = {.chapterCd = "1_ep_b", .ticketNo = 5, .route = "b"};
        // Route a has its epilogue already, so this one for b is the second and opens the ticket
        // 1_comp_1.
        story.clearedRoutes = {"a", "b"};
        story.epilogueRoutes = {"a"};
    });
    // Without this the review question would stand before the pages, as in the next case.
    Vestra::User::UserConfig::SetStoreReviewModalShowedFlg(true);
    ReadCurrentTicket();
    ExpectPages({"首次讀完", "親密度", "已放進收藏", "已經送到"}, "選擇夥伴");

    player.Tap("Other");
    ReadToEnd(player);
    player.UntilText("讀完了完結紀念");
    EXPECT_EQ(server.Last("story/validspecial")["ticket_cd"], "1_comp_1");
    LeaveForPartnerChange();
}

TEST_F(StoryComplete, AnEpilogueAsksForAReviewOnce)
{
    completion.ticketCode = "1_ep_a_5";
    result.route_appeal_name = "1_a";
    result.comp_appeal_name = "1_b";
    ShowCompletion(player, completion);
    // Turning the review down counts as having been asked: the same completion shown again goes
    // straight to its pages.
    player.Tap("Left/Negative");

    ShowCompletion(player, completion);
    ExpectPages({"已放進收藏", "故事完結", "另一個結局"}, "選擇夥伴");
    LeaveForPartnerChange();
}

TEST_F(StoryComplete, EveryItemTakesAPressAndAnUnknownKindHoldsNothingUp)
{
    // Three items make three pages. The title carries no code, so its page is known by ×7 alone,
    // and 都收下了 comes with the third; the fourth page is the next chapter's preview.
    result.init_item = {gems, {.item_count = 7, .type = "title"}, lantern};
    result.ticket_order_no = 5;
    ShowCompletion(player, completion);
    EXPECT_FALSE(player.Sees("都收下了"));
    ExpectPages({"寶石 ×50", "×7", "都收下了", "第2章 預告"}, "回到章節列表");
    UntilVoice("1_story_next");
    LeaveForChapterList();
}

TEST_F(StoryComplete, AnEndedRouteLeadsToTheChapterList)
{
    result.route_appeal_name = result.comp_appeal_name = "1_a";
    result.list_both_route_clear_bonus = {lantern};
    result.route_clear_bonus = {gems};
    SetStory([](Sandbox::Story& story) { story.clearCount = 1; });
    player.Open(SceneConst::Name::StoryScene);
    const auto shell = player.Find<StorySceneController>();
    shell->storyListMst.story_list_list.front().pov.need_count = 2;
    shell->ChangeMode(StorySceneId::CompleteTicket, completion);

    UntilVoice("1_route_both");
    // The bonus for both routes, the lantern, comes before the one for the single route, the gems.
    ExpectPages({"汐燈", "寶石", "「日誌沒寫的事」", "故事完結", "另一個結局"}, "回到章節列表");
    LeaveForChapterList();
}

TEST_F(StoryComplete, ARefusedProgressRequestStillShowsTheRewards)
{
    result.still_cd = "still_1_1";
    player.Open(SceneConst::Name::StoryScene);
    // Set once the scene is open, so that the request refused is the one made for the completion
    // screen. Without the progress the button leads to the chapter list, not to a next ticket.
    server.World().Fail("story/list", "0601");
    player.AllowError("API Call Error");
    player.Find<StorySceneController>()->ChangeMode(StorySceneId::CompleteTicket, completion);
    player.UntilText("點燈時刻");
    EXPECT_EQ(player.UntilControl("Next").text, "回到章節列表");
    LeaveForChapterList();
}

TEST_F(StoryComplete, TheChapterTutorialComesFirstAndTheLovePointGuideNextTime)
{
    ForgetCompletionTutorials(player);
    result.ticket_order_no = 5;
    result.LovePointData = {.B = 4, .GainB = 4, .A = 4, .GainA = 4};
    ShowCompletion(player, completion);
    player.Tap("Right/Positive");
    player.Tap("Close");
    player.UntilControl("Next");
    // The love point guide waits for a later completion, so the first showing has the chapter
    // tutorial alone. Each of the two saves its own first use, which makes 2 in the end.
    EXPECT_FALSE(player.Find<LovePointView>()->isVoiceReady);

    ShowCompletion(player, completion);
    player.UntilText("關於好感度");
    player.Tap("Close");
    UntilVoice("1_love_max");
    player.UntilControl("Next");
    EXPECT_EQ(server.Count("tutorial/savefirstuse"), 2);
}

TEST_F(StoryComplete, AFailedInAppReviewFallsBackToTheStorePage)
{
    ForgetCompletionTutorials(player);
    // Assigns through the reference: completion keeps pointing to the same ticket, and the fields
    // not named here go back to their defaults.
    result = {.chapter_order_no = 4, .ticket_order_no = 5, .last_ticket_order_no = 6};
    // With no review info the in-app review cannot be asked for, so the requests stay at 0 and the
    // store page is visited once.
    Recorded().reviewInfo.reset();
    ShowCompletion(player, completion);
    player.Tap("Center/Positive");
    player.Tap("Right/Positive");
    player.UntilControl("Next");
    EXPECT_EQ(Recorded().storePageVisits, 1);
    EXPECT_EQ(Recorded().reviewRequests, 0);
}

TEST_F(StoryComplete, AJustBoughtPovStoryPagesThroughThePresentsThatItCanName)
{
    player.Open(SceneConst::Name::StoryScene);
    const auto shell = player.Find<StorySceneController>();
    // Of the three presents card_1_2 yields no page, so two pages remain. All the special stories
    // get the same list, so it does not matter which one the ticket belongs to.
    for (SpecialStory& story : shell->storySpecialMst.story_special_list)
        story.present_list = {{"avatar_ribbon"}, {"card_1_2"}, {"gems_50"}};
    shell->ChangeMode(StorySceneId::PovCompleteTicket,
                      TicketCompleteSceneParam{
                          .kind = StoryKind::Pov, .charaCode = "1", .ticketCode = "1_pov_1", .isJustPurchased = true});

    UntilVoice("1_pov_present");
    ExpectPages({"玫瑰蝴蝶結", "寶石"}, "回到章節列表");
    LeaveForChapterList();

    shell->ChangeMode(StorySceneId::PremiumStoryComplete,
                      TicketCompleteSceneParam{.kind = StoryKind::Premium, .ticketCode = "1_premium_1"});
    UntilVoice("1_mission_premium");
    LeaveForChapterList();
}

TEST_F(StoryComplete, AReplayFromTheCollectionGivesNothingAndReturnsThere)
{
    ShowCompletion(player,
                   {.kind = StoryKind::Pov, .charaCode = "1", .ticketCode = "1_pov_1", .isCollectionMode = true});
    EXPECT_FALSE(player.Sees("禮物"));
    player.Tap("回到攻略紀錄");
    player.UntilText("本篇攻略");
}

TEST_F(StoryComplete, TheCommuGaugeShowsProgressAndTheCap)
{
    player.Open(SceneConst::Name::StoryScene);
    const Api::CommuMst& master = player.Find<StorySceneController>()->commuMst;
    const auto gauge = player.Place<CommuLevelGauge>(CommuLevelGauge::Make());
    // Level 2 starts at 20 points and takes 20 more, so 35 points are 15 of 20: a fill of 0.75
    // with 5 to go. An empty fill marks a cap, seen here at levels 10 and 15, where the full bar
    // shows and 0 is required.
    const struct
    {
        int points;
        const char* level;
        const char* required;
        std::optional<float> fill;
    } cases[]{{20, "2", "20", 0.0f},
              {35, "2", "5", 0.75f},
              {185, "10", "0", {}},
              {205, "11", "15", 0.25f},
              {999, "15", "0", {}}};
    for (const auto& [points, level, required, fill] : cases)
    {
        gauge->SetGauge(master, "standard", points, false, "1", "", 0);
        EXPECT_EQ(gauge->commuLevelText->GetText(), level);
        EXPECT_EQ(gauge->commuRequiredText->GetText(), required);
        EXPECT_EQ(gauge->commuPointBarMax->IsActive(), !fill);
        // At the cap there is no next level, so the row that counts the way to it is left out.
        EXPECT_EQ(gauge->commuRequiredRow->IsActive(), fill.has_value());
        if (fill)
            EXPECT_FLOAT_EQ(gauge->commuPointBarImage->FillAmount(), *fill);
    }

    // Starting from 45 points, 50 stays within the level and 75 passes into a higher one, so
    // levelUp shows for 30 alone. The end must be reported even when 0 points are added.
    for (const int added : {0, 5, 30})
    {
        bool hasEnded = false;
        gauge->SetCommuLevelGaugeAnimation(master, 45, added, "1", {}, "", 0, [&] { hasEnded = true; });
        player.Until("the gauge's end", [&] { return hasEnded; }, 4);
        EXPECT_EQ(gauge->levelUp->IsActive(), added == 30);
    }
}

TEST_F(StoryComplete, TheRouteChoiceShowsEachRoutesPointsOnItsOwnBar)
{
    SetStory([](Sandbox::Story& story) { story.reading.loveA = 9, story.reading.loveB = 3; });
    result.ticket_order_no = 5;
    result.mission_list = {{"route_1", "17"}};
    // As read from the server: its route A is the record's B.
    result.LovePointData = {.B = 9, .GainB = 2, .A = 3, .GainA = 1};
    ShowCompletion(player, completion);

    // 9 and 3 differ so that a mix-up of the routes would show, and both views are checked since
    // each has a gauge of its own.
    for (const Ref<LovePointGauge>& gauge :
         {player.Find<LovePointView>()->parameterGauge, player.Find<RouteView>()->lovePointGuage})
    {
        EXPECT_EQ(gauge->pointBelovedText->GetText(), "9");
        EXPECT_EQ(gauge->pointLovingText->GetText(), "3");
    }
}
