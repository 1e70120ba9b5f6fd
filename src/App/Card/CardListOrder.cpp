/*
 * Sorts owned cards, filters them by character and picks them out of the server's records. A sort
 * type becomes a list of keys, which are compared in turn until one differs. OwnedCards leaves
 * mstData unset, so the master records must be added before the rarity orders, the opening date
 * orders or the character filter are used, as these read them unchecked.
 */
#include "App/Card/CardListOrder.h"

#include "Engine/Data/Numbers.h"

#include <algorithm>

namespace App::Card
{

namespace
{

using SortType = CardListConst::SortType;

std::int64_t OpenedAt(const UserCardData& card)
{
    return card.baseData.opened_at;
}

std::int64_t Rarity(const UserCardData& card)
{
    return card.mstData->rarity;
}

std::int64_t Charm(const UserCardData& card)
{
    return card.baseData.parameter;
}

using Key = std::int64_t (*)(const UserCardData&);

struct SortKey
{
    Key key;
    bool descending;
};

/// The keys of each order, first to last.
std::vector<SortKey> KeysOf(SortType sortType, RarityAscTies ties)
{
    switch (sortType)
    {
    case SortType::OPENED_AT_DESC: return {{OpenedAt, true}, {Rarity, true}, {Charm, true}};
    case SortType::OPENED_AT_ASC: return {{OpenedAt, false}, {Rarity, true}, {Charm, true}};
    case SortType::RARITY_DESC: return {{Rarity, true}, {OpenedAt, true}};
    // The tie rule matters in this order alone: cards of equal rarity go either by charm and then
    // newest, or by newest at once.
    case SortType::RARITY_ASC:
        if (ties == RarityAscTies::CharmThenNewest)
            return {{Rarity, false}, {Charm, true}, {OpenedAt, true}};
        return {{Rarity, false}, {OpenedAt, true}};
    case SortType::CHARM_PARAMETER_DESC: return {{Charm, true}, {OpenedAt, true}};
    case SortType::CHARM_PARAMETER_ASC: return {{Charm, false}, {OpenedAt, true}};
    }
    return {};
}

int FirstCodeAsInteger(const std::vector<std::string>& charaCdList)
{
    // An empty list and a first code that is not a number both give 0.
    return charaCdList.empty() ? 0 : ParseInt(charaCdList.front()).value_or(0);
}

}

void CardListSort(std::vector<UserCardData>& cards, SortType sortType, RarityAscTies ties)
{
    const std::vector<SortKey> keys = KeysOf(sortType, ties);
    // A sort type without keys leaves the cards in the order they came.
    if (keys.empty())
        return;
    // Under RARITY_DESC, two cards of rarity 3 opened at 10 and 20 tie on the first key, and the
    // second puts 20 first. Cards equal in every key keep their order.
    std::ranges::stable_sort(cards, [&keys](const UserCardData& a, const UserCardData& b) {
        for (const SortKey& key : keys)
        {
            const std::int64_t left = key.key(a);
            const std::int64_t right = key.key(b);
            if (left != right)
                return key.descending ? left > right : left < right;
        }
        return false;
    });
}

bool NamesCharacters(const std::vector<std::string>& charaCdList)
{
    // Only the first code counts: a list starting with 0 means no filter, whatever follows it.
    return FirstCodeAsInteger(charaCdList) > 0;
}

std::vector<UserCardData> CharacterFilter(const std::vector<UserCardData>& cards,
                                          const std::vector<std::string>& charaCdList)
{
    if (!NamesCharacters(charaCdList))
        return cards;
    std::vector<UserCardData> chosen;
    // The result is grouped by the order of the codes, so a sorted input does not stay sorted
    // across characters, and a code given twice adds its cards twice.
    for (const std::string& charaCd : charaCdList)
        std::ranges::copy_if(cards, std::back_inserter(chosen),
                             [&charaCd](const UserCardData& card) { return card.mstData->chara_cd == charaCd; });
    return chosen;
}

std::vector<UserCardData> OwnedCards(const std::vector<Api::CardList::UserCard>& records)
{
    std::vector<UserCardData> cards;
    for (const Api::CardList::UserCard& record : records)
        if (record.count >= 1)
            cards.push_back({.baseData = record});
    return cards;
}

}
