/*
 * Plans and runs the startup steps of a home page visit. The planner turns the facts into an
 * ordered list of steps, whose order is the order of the calls below, and the queue runs its
 * actions one at a time. The queue never moves on by itself: a step that does not call Next stops
 * all that follow.
 */
#include "App/MyPage/InitInsertWindowController.h"

#include "App/Common/Const/Const.h"

namespace App::MyPage
{

void InitInsertWindowController::Next()
{
    if (!HasNext())
    {
        finish = true;
        return;
    }
    // The step may add to the list or call `Next` itself before it returns.
    const Action step = actions[static_cast<std::size_t>(cursor++)];
    Invoke(step);
}

bool GrantsPresents(const StartupFacts& facts)
{
    // The same facts decide the bonus steps in the plan, so a new bonus that hands out presents
    // belongs in both places.
    return facts.tutorialId == Common::Const::TutorialEndId &&
           (facts.enabledLoginStamps > 0 || facts.subscriberDailyBonus || facts.totalLoginBonuses > 0 ||
            facts.birthdayBonus);
}

std::vector<PlannedStep> PlanStartupQueue(const StartupFacts& facts)
{
    // With the tutorial over, two login stamps and nothing else due, the plan is LoginStamp 0,
    // LoginStamp 1, RefreshStamps, ProgressToasts, BadgeRefresh, Greeting.
    std::vector<PlannedStep> steps;
    const auto add = [&](StartupStep step, bool isDue = true) {
        if (isDue)
            steps.push_back({step});
    };
    const auto addEach = [&](StartupStep step, int count) {
        for (int index = 0; index < count; ++index)
            steps.push_back({step, index});
    };

    add(StartupStep::SubscriptionTerms, facts.subscriptionTermsUpdated);
    add(StartupStep::GachaRedraw, facts.holdsGacha);
    switch (facts.tutorialId)
    {
    case Common::Const::TutorialCharaSelectEndId: add(StartupStep::GachaTutorial); break;
    case Common::Const::TutorialMinigameEndId: add(StartupStep::StoryTutorial); break;
    case Common::Const::TutorialEndId:
        addEach(StartupStep::LoginStamp, facts.enabledLoginStamps);
        add(StartupStep::RefreshStamps, facts.enabledLoginStamps > 0);
        add(StartupStep::SubscriberBonus, facts.subscriberDailyBonus);
        addEach(StartupStep::TotalLoginBonus, facts.totalLoginBonuses);
        add(StartupStep::BirthdayBonus, facts.birthdayBonus);
        addEach(StartupStep::EntryFlash, facts.entryFlashes);
        add(StartupStep::TicketSpeedUp, facts.ticketSpeedUpTutorial);
        add(StartupStep::Takeover, facts.takeoverTutorial);
        add(StartupStep::News, facts.news);
        add(StartupStep::PresentAppeal, facts.presentBoxTutorial);
        add(StartupStep::RookiePromotion, facts.rookiePromotion);
        add(StartupStep::CollectFever, facts.collectFever);
        add(StartupStep::ScenarioFever, facts.scenarioFever);
        add(StartupStep::RookieFever, facts.rookieFever);
        add(StartupStep::PartyFever, facts.partyFever);
        add(StartupStep::MonthlySale, facts.monthlySale);
        add(StartupStep::SpecialSale, facts.specialSale);
        // The index is the offer's own place in the list, not a running count: {0, 3} gives steps
        // with index 0 and 3.
        for (const int offer : facts.setOffers)
            steps.push_back({StartupStep::SetOffer, offer});
        add(StartupStep::CollectToast, facts.collectEventActive);
        break;
    default: break;
    }
    // These close every plan, whatever the tutorial state. The badge refresh comes after the
    // bonuses, as they change what the badges count.
    add(StartupStep::ProgressToasts);
    add(StartupStep::BadgeRefresh, GrantsPresents(facts));
    add(StartupStep::Greeting);
    return steps;
}

}
