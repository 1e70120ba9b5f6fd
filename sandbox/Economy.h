#pragma once

#include "sandbox/Call.h"

// Paying and granting, for every handler. A payment that cannot be made refuses the batch.
namespace Sandbox
{

namespace ItemCd
{
constexpr char Gem[] = "freegem_001_001";
constexpr char Gold[] = "gold_001_001";
constexpr char StoryTicket[] = "nml_story_ticket_001_001";
constexpr char LimitedStoryTicket[] = "nml_story_ticket_001_002";
constexpr char Key[] = "nml_heart_key_001_001";
constexpr char Spar[] = "upgrade_card_001";
constexpr char Closet[] = "cex_001_001";
constexpr char ArchiveEntry[] = "nml_archive_entry_001_001";
}

/// Free gems go first.
void PayGems(Call& call, std::int64_t gems);
void PayGold(Call& call, std::int64_t gold);
void PayItem(Call& call, const std::string& itemCd, std::int64_t count);

/// Gems and gold count as items here.
std::int64_t CountOf(const Player& player, const std::string& itemCd);
void GrantItem(Call& call, const std::string& itemCd, std::int64_t count);
/// What a duplicate did to the card that the player owned.
struct Duplicate
{
    int levelBefore = 0;
    int levelAfter = 0;
    std::int64_t gold = 0; ///< Paid out instead, at the top level.
};

/// A duplicate raises the card's level, or at the top level turns into gold.
std::optional<Duplicate> GrantCard(Call& call, const std::string& cardCd);

/// What an answer tells of the duplicates among the cards that it gave: one entry a card, from its level before the
/// first copy to its level after the last, since a screen marks each card once by its entry.
struct Merges
{
    JsonArray synthesised;
    JsonArray converted;

    void Add(const Masters& masters, const std::string& cardCd, const Duplicate& duplicate);
};
std::int64_t GrantAvatar(Call& call, const std::string& avatarItemCd);
/// False when the code is empty or the player has it already.
bool Keep(Call& call, std::map<std::string, Keepsake>& collection, const std::string& code);

/// Gives what a row of the present table holds, at once.
void Grant(Call& call, const std::string& presentCd);
/// Puts it in the present box instead, to be received before the limit unless that is 0.
void SendPresent(Call& call, const std::string& presentCd, Time limit = 0);
/// Gives whatever a bonus row names: a present, letter, still, special story or title, singly or in lists.
void GrantBonus(Call& call, Row bonus);
/// The same, but its presents wait in the box, as the popups that tell of a bonus say; the rest is kept at once.
void SendBonus(Call& call, Row bonus);

/// Uses up nothing: applies what that many of the item do. Gives the changed values under the keys of "item/use".
JsonObject ApplyItem(Call& call, Row item, std::int64_t count);
void AddLove(Call& call, std::int64_t a, std::int64_t b);
std::int64_t AvatarPoints(const Call& call);

/// The key in `Player::counts` of something that starts afresh each day.
std::string DailyKey(const Call& call, std::string_view what);
/// The count under a key of `Player::counts` whose last part names a period, such as a `DailyKey`. The counts of other
/// periods under the same key, which are over, are forgotten, so that the counts do not grow day by day.
std::int64_t& CountInPeriod(Player& player, const std::string& key);
/// Counts towards the challenge panels whose "counts" is this word.
void AdvancePanels(Call& call, std::string_view what);

}
