/*
 * Covers the rules that decide what the home page shows and when: the startup queue, tutorial
 * locks, ticket regain, sale and fever timing, partner cards and messages, event buttons and the
 * banner strip. Most are plain functions fed with facts, so their cases are tables of input and
 * result. The startup plan is checked apart from the queue that runs it, where a step has to call
 * Next to let the following one start. The promotion checks also depend on the time zone offset
 * and on the last showing that was saved.
 */
#include "App/MyPage/MyPageRules.h"
#include "App/Banner/BannerScrollViewController.h"
#include "App/Common/User/UserConfig.h"
#include "App/CommonUI/PromoteFever/PromoteFeverModal.h"
#include "App/MyPage/InitInsertWindowController.h"
#include "App/MyPage/MyPageSceneController.h"
#include "App/MyPage/SpecialSaleModalController.h"
#include "App/RookieEvent/RookieEventPromoteModalController.h"
#include "Support/EngineTest.h"
#include "Vestra/Utilities/UnixTime.h"

#include <gmock/gmock.h>

namespace App::MyPage
{

using testing::ElementsAre;
using Step = StartupStep;
namespace UnixTime = Vestra::Utilities::UnixTime;

namespace
{

// Drops each step's index, for tests that care about order alone.
std::vector<Step> Steps(const StartupFacts& facts)
{
    std::vector<Step> steps;
    for (const PlannedStep& planned : PlanStartupQueue(facts))
        steps.push_back(planned.step);
    return steps;
}

/// Everything that a veteran's visit can hold.
StartupFacts Everything()
{
    // Tests start from this full set and change one fact, so a step missing from the plan was left
    // out by a rule and not for want of a reason to run.
    return {.tutorialId = 9999,
            .subscriptionTermsUpdated = true,
            .holdsGacha = true,
            .enabledLoginStamps = 2,
            .subscriberDailyBonus = true,
            .totalLoginBonuses = 1,
            .birthdayBonus = true,
            .entryFlashes = 1,
            .ticketSpeedUpTutorial = true,
            .takeoverTutorial = true,
            .news = true,
            .presentBoxTutorial = true,
            .rookiePromotion = true,
            .collectFever = true,
            .scenarioFever = true,
            .rookieFever = true,
            .partyFever = true,
            .monthlySale = true,
            .specialSale = true,
            .setOffers = {0, 2},
            .collectEventActive = true};
}

// The character code matters to character birthday lines alone; the rest leave it empty.
Api::CardMst::MessagesInfo Line(std::string code, std::string situation, std::string chara = {})
{
    return {.card_message_cd = std::move(code),
            .situation_type = std::move(situation),
            .birthday_chara_cd = std::move(chara)};
}

std::vector<std::string> Codes(const MessageCandidates& candidates)
{
    std::vector<std::string> codes;
    for (const auto& message : candidates.list)
        codes.push_back(message.card_message_cd);
    return codes;
}

}

// Two enabled stamps plan indices 0 and 1, followed by one refresh. The set offers keep the
// indices given in the facts, 0 and 2, and are not renumbered to 0 and 1. A new step needs its
// place in this list.
TEST(StartupQueue, RunsInItsOrder)
{
    EXPECT_THAT(
        PlanStartupQueue(Everything()),
        ElementsAre(PlannedStep{Step::SubscriptionTerms}, PlannedStep{Step::GachaRedraw},
                    PlannedStep{Step::LoginStamp, 0}, PlannedStep{Step::LoginStamp, 1},
                    PlannedStep{Step::RefreshStamps}, PlannedStep{Step::SubscriberBonus},
                    PlannedStep{Step::TotalLoginBonus}, PlannedStep{Step::BirthdayBonus}, PlannedStep{Step::EntryFlash},
                    PlannedStep{Step::TicketSpeedUp}, PlannedStep{Step::Takeover}, PlannedStep{Step::News},
                    PlannedStep{Step::PresentAppeal}, PlannedStep{Step::RookiePromotion},
                    PlannedStep{Step::CollectFever}, PlannedStep{Step::ScenarioFever}, PlannedStep{Step::RookieFever},
                    PlannedStep{Step::PartyFever}, PlannedStep{Step::MonthlySale}, PlannedStep{Step::SpecialSale},
                    PlannedStep{Step::SetOffer, 0}, PlannedStep{Step::SetOffer, 2}, PlannedStep{Step::CollectToast},
                    PlannedStep{Step::ProgressToasts}, PlannedStep{Step::BadgeRefresh}, PlannedStep{Step::Greeting}));
}

// These ids get the full set of facts, yet bonuses, news, fevers and sales are left out of the
// plan. 1101 and 1104 each add a tutorial step of their own, while 1102 and 1103 add none.
TEST(StartupQueue, TheTutorialLeavesOutTheDailySteps)
{
    const struct
    {
        int tutorialId;
        std::vector<Step> steps;
    } cases[] = {
        {1101, {Step::SubscriptionTerms, Step::GachaRedraw, Step::GachaTutorial, Step::ProgressToasts, Step::Greeting}},
        {1104, {Step::SubscriptionTerms, Step::GachaRedraw, Step::StoryTutorial, Step::ProgressToasts, Step::Greeting}},
        {1102, {Step::SubscriptionTerms, Step::GachaRedraw, Step::ProgressToasts, Step::Greeting}},
        {1103, {Step::SubscriptionTerms, Step::GachaRedraw, Step::ProgressToasts, Step::Greeting}},
    };
    for (const auto& [tutorialId, steps] : cases)
    {
        StartupFacts facts = Everything();
        facts.tutorialId = tutorialId;
        EXPECT_EQ(Steps(facts), steps) << tutorialId;
        // The facts still hold stamps and bonuses, but a present counts as granted only if its
        // step can run, so no badge refresh is planned either.
        EXPECT_FALSE(GrantsPresents(facts)) << tutorialId;
    }
}

TEST(StartupQueue, AnyPresentOfTheVisitRefreshesTheBadges)
{
    // Progress toasts and the greeting need no fact and are what an empty visit still runs.
    EXPECT_THAT(Steps({.tutorialId = 9999}), ElementsAre(Step::ProgressToasts, Step::Greeting));
    // One login bonus brings in both its own step and, after the progress toasts, the badge
    // refresh. News grants nothing and so causes no refresh.
    EXPECT_THAT(Steps({.tutorialId = 9999, .totalLoginBonuses = 1}),
                ElementsAre(Step::TotalLoginBonus, Step::ProgressToasts, Step::BadgeRefresh, Step::Greeting));
    EXPECT_TRUE(GrantsPresents({.tutorialId = 9999, .birthdayBonus = true}));
    EXPECT_TRUE(GrantsPresents({.tutorialId = 9999, .enabledLoginStamps = 3}));
    EXPECT_FALSE(GrantsPresents({.tutorialId = 9999, .news = true}));
}

TEST(StartupQueue, AStepRunsOnlyWhenTheOneBeforeCallsNext)
{
    InitInsertWindowController queue;
    std::vector<int> ran;
    queue.Add([&] { ran.push_back(1); });
    // This step calls Next while it is itself being run, so the queue must have moved on before it
    // calls a step. Otherwise step 2 would start again.
    queue.Add([&] {
        ran.push_back(2);
        queue.Next();
    });
    queue.Add([&] { ran.push_back(3); });
    // Adding starts nothing; the first Next does. Step 1 does not call Next, so the queue rests
    // there until the test does.
    queue.Next();
    EXPECT_THAT(ran, ElementsAre(1));
    queue.Next();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    // Step 3 has started but not reported back. The queue is finished only after a further Next
    // finds nothing left.
    EXPECT_FALSE(queue.IsFinish());
    queue.Next();
    EXPECT_TRUE(queue.IsFinish());
}

// Each tutorial step opens at most one way on: the gacha tab at 1101, the mini game at 1103, the
// story at 1104 and nothing at 1102. 9999 opens everything. Ids outside these, such as 0 and 1099,
// free the footer but keep the other buttons locked.
TEST(TutorialLocks, OnlyWhatTheStepNeedsAnswers)
{
    const struct
    {
        int tutorialId;
        std::vector<FooterTab> footerTabs;
        bool footerAll, miniGame, story, allButtons;
    } cases[] = {
        {1101, {FooterTab::Gacha}, false, false, false, false},
        {1102, {}, false, false, false, false},
        {1103, {}, false, true, false, false},
        {1104, {}, false, false, true, false},
        {9999, {}, true, true, true, true},
        {1099, {}, true, false, false, false},
        {0, {}, true, false, false, false},
    };
    for (const auto& expected : cases)
    {
        const TutorialLocks locks = LocksOf(expected.tutorialId);
        EXPECT_EQ(locks.footerTabs, expected.footerTabs) << expected.tutorialId;
        EXPECT_EQ(locks.footerAll, expected.footerAll) << expected.tutorialId;
        EXPECT_EQ(locks.miniGame, expected.miniGame) << expected.tutorialId;
        EXPECT_EQ(locks.story, expected.story) << expected.tutorialId;
        EXPECT_EQ(locks.allButtons, expected.allButtons) << expected.tutorialId;
    }
}

// A negative cool time is the number of seconds since the counter ran out. At -1 one ticket
// returns and the next is due in -1 + 3600 = 3599 seconds. At -3700 a further whole range has
// passed, so two return and 3 becomes 5. At 5 the count is full: there is no restart and the
// button is hidden.
TEST(FreeTickets, TheCounterGivesBackWhatHasPassed)
{
    const struct
    {
        int count, coolTime, range;
        int expectedCount;
        std::optional<int> restartAt;
        bool hidesButton;
    } cases[] = {
        {3, -1, 3600, 4, 3599, false},
        {3, -3700, 3600, 5, std::nullopt, true},
        {4, -1, 3600, 5, std::nullopt, true},
        {5, -1, 3600, 5, std::nullopt, true},
        // A range of 0 still gives one back.
        {2, -1, 0, 4, -1, false},
        {2, -50, 0, 5, std::nullopt, true},
    };
    for (const auto& c : cases)
    {
        const TicketRegain regain = RegainTickets(c.count, c.coolTime, c.range);
        EXPECT_EQ(regain.count, c.expectedCount) << c.count << " " << c.coolTime;
        EXPECT_EQ(regain.restartAt, c.restartAt) << c.count << " " << c.coolTime;
        EXPECT_EQ(regain.hidesButton, c.hidesButton) << c.count << " " << c.coolTime;
    }
    EXPECT_EQ(FormatCoolDown(3599), "00:59:59");
    // 90061 seconds are one day, one hour, one minute and one second. Days appear, followed by a
    // dot, once there is a whole one.
    EXPECT_EQ(FormatCoolDown(90061), "1.01:01:01");
    EXPECT_EQ(FormatCoolDown(-61), "-00:01:01");
}

// Amounts round down and the largest unit with a whole one is used: 86399 seconds are 23 hours,
// not a day. Below a minute the badge still says 1, so a running sale does not show 0.
TEST(SaleBadge, CountsWholeUnits)
{
    const struct
    {
        int seconds;
        RemainUnit unit;
        int amount;
    } cases[] = {{86400, RemainUnit::Day, 1},     {86399, RemainUnit::Hour, 23}, {3600, RemainUnit::Hour, 1},
                 {3599, RemainUnit::Minutes, 59}, {120, RemainUnit::Minutes, 2}, {59, RemainUnit::Minutes, 1}};
    for (const auto& c : cases)
    {
        const RemainTime remain = GetRemainTime(c.seconds);
        EXPECT_EQ(remain.unit, c.unit) << c.seconds;
        EXPECT_EQ(remain.amount, c.amount) << c.seconds;
    }
}

TEST(PartnerDisplay, CardsWrapRound)
{
    EXPECT_EQ(WrapCardIndex(3, 3), 0);
    // Stepping back from the first card gives -1, which a bare remainder would leave negative.
    EXPECT_EQ(WrapCardIndex(-1, 3), 2);
    EXPECT_EQ(WrapCardIndex(1, 3), 1);
    // Without cards the answer is 0, which also avoids a division by zero.
    EXPECT_EQ(WrapCardIndex(5, 0), 0);
}

TEST(PartnerDisplay, ASwipeNeedsAThirdOfTheWidth)
{
    // On this width a move of 230 changes the card, rightward to the previous and leftward to the
    // next, while 200 still counts as a tap. Height decides what a tap does: 600 lies in the
    // middle band, 300 and 1300 outside it.
    const ScreenMetrics screen{750, 1334};
    EXPECT_EQ(ReadGesture(screen, 100, 330, 600, false), PointerGesture::PrevCard);
    EXPECT_EQ(ReadGesture(screen, 500, 270, 600, false), PointerGesture::NextCard);
    EXPECT_EQ(ReadGesture(screen, 100, 300, 600, false), PointerGesture::HideUi);
    // Taps outside the middle band leave the interface alone; hidden, any tap brings it back.
    EXPECT_EQ(ReadGesture(screen, 100, 100, 300, false), PointerGesture::None);
    EXPECT_EQ(ReadGesture(screen, 100, 100, 1300, false), PointerGesture::None);
    EXPECT_EQ(ReadGesture(screen, 100, 100, 300, true), PointerGesture::ShowUi);
}

TEST(PartnerDisplay, MessagesFollowTheDayAndTheTime)
{
    const std::vector<Api::CardMst::MessagesInfo> messages{Line("normal", "normal"),
                                                           Line("morning", "morning"),
                                                           Line("night", "night"),
                                                           Line("birthday", "birthday"),
                                                           Line("unlock", "unlock"),
                                                           Line("chara", "chara_birthday", "3"),
                                                           Line("other", "chara_birthday", "4")};
    // Night still holds at hour 4 and morning begins at 5. The plain line is present at both
    // hours, and birthday lines stay out on an ordinary day.
    EXPECT_THAT(Codes(BuildMessageCandidates(messages, false, {.hour = 4})), ElementsAre("normal", "night"));
    EXPECT_THAT(Codes(BuildMessageCandidates(messages, false, {.hour = 5})), ElementsAre("normal", "morning"));
    // The flag adds the unlock line between the plain line and that of the hour.
    EXPECT_THAT(Codes(BuildMessageCandidates(messages, true, {.hour = 23})), ElementsAre("normal", "unlock", "night"));

    // Birthday lines come first, and of the characters' lines just the one for "3" joins, since
    // "4" has no birthday here. specialCount marks where they end: indices 0 and 1 are special, 2
    // is the plain line.
    const MessageCandidates birthday =
        BuildMessageCandidates(messages, false, {.hour = 10, .isPlayerBirthday = true, .birthdayCharaCds = {"3"}});
    EXPECT_THAT(Codes(birthday), ElementsAre("birthday", "chara", "normal"));
    EXPECT_EQ(birthday.specialCount, 2);
    // A first number of 0 picks among the special lines and 1 among those after them. The second
    // number, 7, exceeds the list and must still give a valid index.
    EXPECT_LT(PickFirstMessage(birthday, 0, 7), 2);
    EXPECT_GE(PickFirstMessage(birthday, 1, 7), 2);
    // Following messages go round the whole list, from the last index 2 back to 0.
    EXPECT_EQ(PickFollowingMessage(birthday, 2), 0);
    EXPECT_EQ(PickFollowingMessage(birthday, 0), 1);
    // An empty list gives -1, so callers must check before indexing.
    EXPECT_EQ(PickFirstMessage({}, 0, 3), -1);
}

TEST(EventEntrances, EarliestFirstThenByKind)
{
    // Three records share time 10 and are given with their kinds in reverse, so the kind has to
    // settle the tie. The scenario at 20 comes last although its kind ranks first.
    std::vector<EventButtonData> records{{"party", EventIconType::Party, 10},
                                         {"collect", EventIconType::Collect, 10},
                                         {"late", EventIconType::Scenario, 20},
                                         {"scenario", EventIconType::Scenario, 10}};
    SortEventButtons(records);
    std::vector<std::string> codes;
    for (const auto& record : records)
        codes.push_back(record.EventCd);
    EXPECT_THAT(codes, ElementsAre("scenario", "collect", "party", "late"));
}

TEST(BannerStrip, WrapCellsStandForTheEnds)
{
    // Five cells hold three banners. Cells 1 to 3 are banners 0 to 2, cell 0 repeats the last and
    // cell 4 the first, so the strip can scroll past either end.
    const Banner::BannerStrip five{5};
    EXPECT_EQ(five.BannerOfCell(0), 2);
    EXPECT_EQ(five.BannerOfCell(4), 0);
    EXPECT_EQ(five.BannerOfCell(2), 1);
    // Positions run from 0 to 1 over the four steps between five cells. With six cells, 0.59 is
    // 2.95 steps, and 3.45 with the half added, which gives cell 3.
    EXPECT_FLOAT_EQ(five.PositionOf(4), 1);
    // Half a step is added before rounding, as the strip always did.
    EXPECT_EQ(Banner::BannerStrip{6}.CellAtDragEnd(0.59f), 3);
    // Two steps and the half make 2.5, and this tie must stay on cell 2.
    EXPECT_EQ(five.CellAtDragEnd(0.5f), 2);
}

// Last shown at 1000, the same fever is due again 21600 seconds later. An item fever is also due
// once its end at 5000 has passed, even though 5001 is well short of six hours. Other fevers
// ignore that end, and an empty log holds no matching code, so the fever is due.
TEST(Fevers, ANewCodeSixHoursOrAnEndedItemFever)
{
    using CommonUI::PromoteFever::IsFeverDue;
    const CommonUI::PromoteFever::FeverShowLog shown{
        .lastShowTimestamp = 1000, .feverCode = "f", .feverEndTimestamp = 5000};
    EXPECT_TRUE(IsFeverDue("g", false, 1001, shown));
    EXPECT_FALSE(IsFeverDue("f", false, 1000 + 21599, shown));
    EXPECT_TRUE(IsFeverDue("f", false, 1000 + 21600, shown));
    EXPECT_TRUE(IsFeverDue("f", true, 5001, shown));
    EXPECT_FALSE(IsFeverDue("f", true, 4999, shown));
    EXPECT_FALSE(IsFeverDue("f", false, 5001, shown));
    EXPECT_TRUE(IsFeverDue("f", false, 5001, {}));
}

using PromotionClock = EngineTest;

TEST_F(PromotionClock, SalesAndTheRookiePromotionWaitForTheNextDay)
{
    // With eight hours added, server midnight falls at 16:00 UTC. Both times below share a UTC
    // day, so a check that ignored the offset would see no new day between them.
    UnixTime::SetTimeZoneOffset(28800);
    // 23:59 and the following midnight, server time.
    const std::int64_t lateEvening = 1700063940;
    const std::int64_t midnight = lateEvening + 60;
    using SaleType = Api::UserMypage::SaleType;
    EXPECT_FALSE(SpecialSaleModalController::Check(midnight, SaleType::None));
    EXPECT_TRUE(SpecialSaleModalController::Check(lateEvening, SaleType::Billing));
    // Saving closes the sale for the rest of the server day: 30 seconds later it is refused, and
    // at midnight, 60 seconds later, it is due again.
    SpecialSaleModalController::SaveShowModalLog(lateEvening, SaleType::Billing);
    EXPECT_FALSE(SpecialSaleModalController::Check(lateEvening + 30, SaleType::Billing));
    EXPECT_TRUE(SpecialSaleModalController::Check(midnight, SaleType::Billing));
    // Card and rookie sales share their texts, not their days.
    EXPECT_TRUE(SpecialSaleModalController::Check(lateEvening, SaleType::Billing_Rookie));

    EXPECT_TRUE(MonthlySpecialSaleModalController::Check(lateEvening));
    MonthlySpecialSaleModalController::SaveShowModalLog(lateEvening);
    // The monthly sale counts 30 full days of 86400 seconds from its last showing, not calendar
    // days, so midnight has no effect on it.
    EXPECT_FALSE(MonthlySpecialSaleModalController::Check(lateEvening + 2591999));
    EXPECT_TRUE(MonthlySpecialSaleModalController::Check(lateEvening + 2592000));

    using RookieEvent::RookieEventPromoteModalController;
    EXPECT_TRUE(RookieEventPromoteModalController::IsChangeDate(lateEvening));
    // The setting takes an int, hence the cast. Before it is set, the promotion is already due.
    Common::User::UserConfig::SetRookieEventPromoteModalLastShowTimestamp(static_cast<int>(lateEvening));
    EXPECT_FALSE(RookieEventPromoteModalController::IsChangeDate(lateEvening + 30));
    EXPECT_TRUE(RookieEventPromoteModalController::IsChangeDate(midnight));
}

}
