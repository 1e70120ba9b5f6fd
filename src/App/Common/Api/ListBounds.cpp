#include "App/Common/Api/ListBounds.h"

#include "Engine/Data/Strings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace App::Common::Api
{

namespace
{

/// A master lists a whole catalogue of one kind, and a list within its entries counts over all of them. The sample
/// game's longest holds 685 voices; a catalogue of years, 10,000 cards of seven lines each, holds 70,000 lines. At this
/// bound a list's records still take less than two hundred megabytes.
constexpr std::size_t MostMasterEntries = 100'000;
/// What the player has and sees: cards, avatar items, stories, friends, messages, waiting presents, a ranking's page.
/// The sample game's longest holds the 958 titles worn beside a ranking; a veteran of years has some 10,000 of a kind,
/// a closet of 10,000 holds the first outfits beside them, and a ranking of 10,000 a board counts 20,000 at a place,
/// the weekly boards of its two categories together.
constexpr std::size_t MostUserEntries = 25'000;
/// A draw brings its ten presents at most, a few more with its bonuses (12 in the sample game), and for each a bonus or
/// two: the gold of a duplicate, a card merged, a voice unlocked, a medal, a set offered after it.
constexpr std::size_t MostDrawEntries = 100;
/// The history of received presents and rewards: the server keeps the newest 100 of each kind.
constexpr std::size_t MostReceivedPresents = 1'000;
/// Each row of a ranking wears two titles.
constexpr std::size_t MostRankingTitles = 2 * MostUserEntries;

struct ListBound
{
    std::string_view action;
    std::string_view place;
    std::size_t most;
};

/// The lists that hold other than the others of their API.
constexpr ListBound Bounds[] = {
    {"gacha/exec", "present_list", MostDrawEntries},
    {"gacha/exec", "limited_medal", MostDrawEntries},
    {"gacha/exec", "convert_gold_card_list", MostDrawEntries},
    {"gacha/exec", "unlock_voice_list", MostDrawEntries},
    {"gacha/exec", "synthesis_card_list", MostDrawEntries},
    {"gacha/exec", "popup_promote_combinedsale", MostDrawEntries},
    {"gacha/exec", "popup_promote_combinedsale/present_list", MostDrawEntries},
    {"gacha/decide", "present_list", MostDrawEntries},
    {"gacha/list", "hold_gacha_result/present_list", MostDrawEntries},
    {"gacha/list", "hold_gacha_result/synthesis_card_list", MostDrawEntries},
    {"gacha/list", "hold_gacha_result/convert_gold_card_list", MostDrawEntries},
    {"user/gamestart", "hold_gacha_result/present_list", MostDrawEntries},
    {"user/gamestart", "hold_gacha_result/synthesis_card_list", MostDrawEntries},
    {"user/gamestart", "hold_gacha_result/convert_gold_card_list", MostDrawEntries},
    {"present/history", "present_history_list", MostReceivedPresents},
    {"ranking/list", "ranking_list/weekly/set_title_info", MostRankingTitles},
    {"ranking/list", "ranking_list/history/set_title_info", MostRankingTitles},
};

/// Counts the entries of the lists at each place of a result. The places form a tree of the keys that lead to them,
/// each key a view of its text in the result, so that a long key costs its bytes once, whatever lies under it.
class ListCounts
{
public:
    ListCounts(std::string_view action, bool isMaster) : most(isMaster ? MostMasterEntries : MostUserEntries)
    {
        for (const ListBound& bound : Bounds)
        {
            if (bound.action == action)
                rows.push_back({Strings::Split(bound.place, "/"), bound.most});
        }
        places.push_back({.most = most, .rows = static_cast<RowSet>((RowSet{1} << rows.size()) - 1)});
    }

    bool Admit(const Json& value) { return Admit(value, 0); }

private:
    /// The rows of the table, among those of the action, whose place begins with a place's keys: one bit each.
    using RowSet = std::uint64_t;
    static_assert(std::size(Bounds) < std::numeric_limits<RowSet>::digits);

    struct Row
    {
        std::vector<std::string> keys;
        std::size_t most;
    };

    struct Place
    {
        std::size_t entries = 0;
        std::size_t most;
        RowSet rows = 0;
        std::size_t depth = 0;
    };

    struct Under
    {
        std::size_t parent;
        std::string_view key;

        bool operator==(const Under&) const = default;
    };

    struct HashUnder
    {
        std::size_t operator()(const Under& under) const
        {
            return std::hash<std::string_view>()(under.key) ^ (under.parent * 0x9E3779B97F4A7C15ULL);
        }
    };

    bool Admit(const Json& value, std::size_t at)
    {
        if (const JsonArray* list = value.if_array())
        {
            Place& place = places[at];
            place.entries += list->size();
            return place.entries <= place.most &&
                   std::ranges::all_of(*list, [&](const Json& entry) { return Admit(entry, at); });
        }
        if (const JsonObject* object = value.if_object())
            return std::ranges::all_of(*object, [&](const auto& member) {
                const Json& inner = member.value();
                return !(inner.is_array() || inner.is_object()) || Admit(inner, PlaceUnder(at, member.key()));
            });
        return true;
    }

    std::size_t PlaceUnder(std::size_t parent, std::string_view key)
    {
        const auto [found, isNew] = children.try_emplace({parent, key}, places.size());
        if (isNew)
            places.push_back(Following(places[parent], key));
        return found->second;
    }

    /// The place of `key` under `parent`, bound as the row that names it, if any.
    Place Following(const Place& parent, std::string_view key) const
    {
        Place place{.most = most, .depth = parent.depth + 1};
        for (std::size_t index = 0; index < rows.size(); ++index)
        {
            const Row& row = rows[index];
            if ((parent.rows >> index & 1) == 0 || row.keys[parent.depth] != key)
                continue;
            if (row.keys.size() == place.depth)
                place.most = row.most;
            else
                place.rows |= RowSet{1} << index;
        }
        return place;
    }

    std::size_t most;
    std::vector<Row> rows;
    std::vector<Place> places;
    std::unordered_map<Under, std::size_t, HashUnder> children;
};

}

bool ListsWithinBounds(std::string_view action, const Json& data, bool isMaster)
{
    return ListCounts(action, isMaster).Admit(data);
}

}
