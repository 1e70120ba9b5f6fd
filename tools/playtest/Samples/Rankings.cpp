/*
 * Opens the ranking screens, including those that belong to a story or collect event. Such a
 * screen needs its event to be current, so a coroutine first requests the event from its manager
 * and opens the screen only on success. The templates StoryEventScene and CollectEventScene wrap
 * this into plain functions without arguments, which the sample list can take as they are.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/PartyEvent.h"
#include "App/Navigation/Ranking.h"
#include "App/Navigation/ScenarioEvent.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using EventBonuses::Await;

namespace
{

/// The sample game's partner event, whose rankings are per partner as well.
constexpr char PartnerEventCd[] = "event_2";
// Must name the event that OpenVoteRanking passes on, as CollectEventScene makes this one current
// by default.
constexpr char CollectEventCd[] = "event_1";
constexpr char VoteEventCd[] = "event_4";

/// Makes the event current, as its home page does, then opens the screen. Refused, the event's notice stays.
Routine InStoryEvent(Action open)
{
    // The manager is a singleton, so the reference stays good across the suspension below.
    auto& events = Common::Events::CommonEventManager::Instance();
    co_await events.Request(PartnerEventCd, EventKind::ScenarioEvent);
    if (events.IsSucceeded())
        open();
}

// The code is a bare pointer that is read when the coroutine runs, so it should point to a
// constant with static storage, as those above do.
Routine InCollectEvent(const char* eventCd, Action open)
{
    auto& events = Common::Events::CollectEventManager::Instance();
    co_await events.Request(eventCd);
    if (events.isSucceeded)
        open();
}

// The opener is a template argument because a capturing lambda would not fit where a plain
// function is wanted; each opener gets its own instantiation.
template <void (*Open)()>
void StoryEventScene()
{
    auto& events = Common::Events::CommonEventManager::Instance();
    events.StartRoutine(InStoryEvent(Open));
}

// A template argument of this type has to be a named array with static storage: a string literal
// would not compile.
template <void (*Open)(), const char* EventCd = CollectEventCd>
void CollectEventScene()
{
    auto& events = Common::Events::CollectEventManager::Instance();
    // This only starts the routine. The screen opens after the event's answer, so a caller has to
    // wait for the scene, as "CollectEventRankingCharaTab" does with Until.
    events.StartRoutine(InCollectEvent(EventCd, Open));
}

void OpenScenarioRanking()
{
    Navigation::ScenarioEventRanking::ChangeScene();
}

void OpenPartnerDetail()
{
    Navigation::ScenarioEventRankingCharaDetail::ChangeScene({"partner_4"});
}

void OpenCollectRanking()
{
    Navigation::CollectEventRanking::ChangeScene();
}

void OpenVoteCharaDetail()
{
    Navigation::CollectEventRankingCharaDetail::ChangeScene({"vote_1"});
}

void OpenVoteRanking()
{
    // Unlike the collect ranking, this screen is handed its event's code.
    Navigation::CollectEventVoteRanking::ChangeScene(CollectEventCd);
}

const SampleList samples{
    SceneSample(SceneConst::Name::RankingScene, [] { Navigation::Ranking::ChangeScene(); }),
    SceneSample(SceneConst::Name::PartyEventRankingScene, [] { Navigation::PartyEventRanking::ChangeScene(); }),
    SceneSample(SceneConst::Name::ScenarioEventRankingScene, StoryEventScene<OpenScenarioRanking>),
    SceneSample(SceneConst::Name::ScenarioEventRankingCharaDetailScene, StoryEventScene<OpenPartnerDetail>),
    SceneSample(SceneConst::Name::CollectEventRankingScene, CollectEventScene<OpenCollectRanking>),
    SceneSample(SceneConst::Name::CollectEventRankingCharaDetailScene, CollectEventScene<OpenVoteCharaDetail>),
    SceneSample(SceneConst::Name::CollectEventVoteRankingScene, CollectEventScene<OpenVoteRanking>),
    // The vote's ranking by character, each cell a portrait with his votes and the player's place.
    Shot("CollectEventRankingCharaTab",
         [](Player& player) {
             // The login comes first because the next line sends a request for the event itself,
             // without going through Open.
             player.LogIn();
             CollectEventScene<OpenCollectRanking, VoteEventCd>();
             player.Until(SceneConst::Name::CollectEventRankingScene);
             player.Tap("TabChara");
             player.UntilControl("Chara");
             player.Settle();
         }),
    Shot("RankingBorder",
         [](Player& player) {
             player.Open(SceneConst::Name::CollectEventRankingScene);
             player.Tap("Border");
             player.UntilText("收集排行的獎勵門檻");
             player.Settle();
         }),
};

}
