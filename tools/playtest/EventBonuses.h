#pragma once

#include "App/Common/Const/EventKind.h"
#include "App/Common/Events/EventBonus.h"
#include "tools/playtest/Player.h"

/// Does what a screen does before it shows event bonuses, for the gallery and the journeys.
namespace Playtest::EventBonuses
{

using Pages = std::vector<App::Common::Events::EventBonusPopupData>;

/// The code of every kind's running event but the rookie event's: the story and rookie events' homes keep one code
/// of the prologue last played, so theirs differ.
inline constexpr char EventCd[] = "event_1";
inline constexpr char RookieEventCd[] = "event_5";

inline const char* EventCdOf(App::EventKind kind)
{
    return kind == App::EventKind::RookieEvent ? RookieEventCd : EventCd;
}

/// Runs a routine to its end.
void Await(Player& player, Routine routine);
/// Logs in, loads the rewards' pictures and fetches their masters.
App::Common::Events::BonusMastersPtr Prepare(Player& player);

// Each gives the player that many points, receives the bonuses from the server and builds their pages.
Pages ReceiveScenario(Player& player, int points);
Pages ReceiveParty(Player& player, int points);
/// The pages of every bonus of the collect event.
Pages AllOfCollect(Player& player);
/// The page of a bonus that gives a card with stories.
Pages StoryCard(Player& player);

void Show(Player& player, Pages pages, Action onFinished = {});
/// Taps through the bonus pages on show, as a screen shows them on opening or after a use.
void CloseAll(Player& player);
/// Waits until the event home on show counts on its present-box button what the box holds, for the bonuses that
/// were sent there; throws when it does not within a few seconds.
void UntilTheBoxIsCounted(Player& player);

}
