#pragma once

#include "Engine/Core/Callback.h"

#include <vector>

namespace App::MyPage
{

/// The popups of one visit to the home page, run one after another: each step calls `Next` when it is done.
class InitInsertWindowController
{
public:
    void Add(Action action) { actions.push_back(std::move(action)); }
    /// Runs the next step, or marks the queue finished when there is none.
    void Next();
    bool HasNext() const { return cursor < static_cast<int>(actions.size()); }
    bool IsFinish() const { return finish; }

private:
    std::vector<Action> actions;
    int cursor = 0;
    bool finish = false;
};

/// The steps that the queue can hold, by the letters of their order.
enum class StartupStep
{
    SubscriptionTerms, // A
    GachaRedraw,       // B
    GachaTutorial,     // C1
    StoryTutorial,     // C2
    LoginStamp,        // D, one a stamp
    RefreshStamps,     // E
    SubscriberBonus,   // F
    TotalLoginBonus,   // G, one a bonus
    BirthdayBonus,     // H
    EntryFlash,        // I, one a flash
    TicketSpeedUp,     // J
    Takeover,          // K
    News,              // L
    PresentAppeal,     // M
    RookiePromotion,   // N
    CollectFever,      // O
    ScenarioFever,     // P
    RookieFever,       // Q
    PartyFever,        // R
    MonthlySale,       // S
    SpecialSale,       // T
    SetOffer,          // U, one an offer
    CollectToast,      // V
    ProgressToasts,    // W
    BadgeRefresh,      // X
    Greeting           // Y
};

struct PlannedStep
{
    StartupStep step;
    /// Which stamp, bonus, flash or offer.
    int index = 0;

    bool operator==(const PlannedStep&) const = default;
};

/// What the builder has found out about this visit.
struct StartupFacts
{
    int tutorialId = 0;
    bool subscriptionTermsUpdated = false;
    bool holdsGacha = false;
    // The rest counts only once the tutorial is over.
    int enabledLoginStamps = 0;
    bool subscriberDailyBonus = false;
    int totalLoginBonuses = 0;
    bool birthdayBonus = false;
    int entryFlashes = 0;
    bool ticketSpeedUpTutorial = false;
    bool takeoverTutorial = false;
    bool news = false;
    bool presentBoxTutorial = false;
    bool rookiePromotion = false;
    bool collectFever = false;
    bool scenarioFever = false;
    bool rookieFever = false;
    bool partyFever = false;
    bool monthlySale = false;
    bool specialSale = false;
    /// The offers that can be bought, by their place in the list.
    std::vector<int> setOffers;
    bool collectEventActive = false;
};

/// Whether the visit hands out presents, so that the badges must be fetched again.
bool GrantsPresents(const StartupFacts& facts);
std::vector<PlannedStep> PlanStartupQueue(const StartupFacts& facts);

}
