#pragma once

#include "App/Common/Const/CardListConst.h"
#include "App/CommonUI/Cards/UserCardData.h"

#include <string>
#include <vector>

// The orders and the character filter of every grid of owned cards.
namespace App::Card
{

/// The grids differ only in how they break ties of `RARITY_ASC`.
enum class RarityAscTies
{
    /// The card list: charm, highest first, then the newest.
    CharmThenNewest,
    /// The level-up list and the deck editor: the newest.
    Newest
};

/// Stable: cards equal in every key keep their order. A type outside the enumeration changes nothing.
void CardListSort(std::vector<UserCardData>& cards, CardListConst::SortType sortType, RarityAscTies ties);

/// Whether a choice of the character picker names characters, rather than all of them ("0").
bool NamesCharacters(const std::vector<std::string>& charaCdList);

/// The cards of each chosen character in turn, or all of them for the choice of all.
std::vector<UserCardData> CharacterFilter(const std::vector<UserCardData>& cards,
                                          const std::vector<std::string>& charaCdList);

/// The owned cards of "card/list", in its order: a record below one copy is a card no longer owned.
std::vector<UserCardData> OwnedCards(const std::vector<Api::CardList::UserCard>& records);

}
