#pragma once

#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/MinigameType.h"
#include "App/Common/Api/Response/OtherUser.h"
#include "App/Common/Const/CardRentalListConst.h"
#include "App/Common/Framework/Framework.h"

#include <optional>

// The mini-game's rules that are worth a table of cases: which deck, which texts, which numbers.
namespace App::Minigame
{

using Api::MinigameType;

/// The deck asked for when it is 1 to 4; else the main deck, the first deck, or 1.
int ChooseDeckNo(int requested, const std::vector<Api::MinigameTop::Deck>& decks);

/// Whether the deck can play: it is there, and has a leader.
bool CanPlay(const Api::MinigameTop::Deck* deck);

/// The key of the top's title.
std::string TopTitleKey(MinigameType type);
/// The key of the history's title.
std::string HistoryTitleKey(MinigameType type);
/// The key of the help page's address.
std::string HelpUrlKey(MinigameType type, bool isPartner);

/// The totals shown under the decks.
std::int64_t TotalPoints(MinigameType type, const Api::MinigameTop& top, bool isPartner);
/// What a play of the deck is expected to earn.
std::int64_t ExpectedPoints(MinigameType type, const Api::MinigameTop::Deck& deck);

/// The stamina's format key: the low one below what a play needs.
std::string StaminaFormatKey(int stamina, int required);

/// A history row's points, before and after.
struct PointChange
{
    std::string nameKey;
    std::int64_t before = 0;
    std::int64_t after = 0;
};
PointChange HistoryPoints(MinigameType type, const Api::MinigameHistory::History& play);

/// Which of the bonus list's entries each box shows: the picked box the hit, the others the misses in list order from
/// left to right. An entry is an index into the list; none where there is nothing to show, as when the list holds no
/// hit or too few misses.
std::array<std::optional<std::size_t>, 3> BoxContents(
    const std::vector<Api::MinigameExec::TreasurePresentInfo>& bonuses, std::size_t pickedBox);

/// The characters of the deck in play order without repeats, the rented card's last if new; cards the master lacks
/// are skipped.
std::vector<std::string> DeckCharaOrder(const Api::MinigameTop::Deck& deck, const std::string& rentedCardCd,
                                        const Api::CardMst& cardMst);

/// The rental rows' order, stably: each sort has two further keys that break its ties. An unknown sort keeps the order.
std::vector<std::size_t> CardRentalListSort(CardRentalListConst::SortType type,
                                            const std::vector<Api::OtherUserStatus>& players,
                                            const Api::CardMst& cardMst);

}
