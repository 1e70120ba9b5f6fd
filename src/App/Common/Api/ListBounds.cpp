#include "App/Common/Api/ListBounds.h"

#include <algorithm>
#include <map>

namespace App::Common::Api
{

namespace
{

/// A master lists a whole catalogue of one kind. The sample game's longest holds 685 voices, and a game that has run
/// for years some thousands; at this bound a list's records still take only tens of megabytes.
constexpr std::size_t MostMasterEntries = 50'000;
/// What the player has and sees: cards, avatar items, stories, friends, messages, a ranking's page. The sample game's
/// longest holds the 958 titles worn beside a ranking; a player of years owns a few thousand items.
constexpr std::size_t MostUserEntries = 10'000;
/// A draw brings its ten presents at most, a few more with its bonuses (12 in the sample game), and for each a bonus or
/// two: the gold of a duplicate, a card merged, a voice unlocked, a medal, a set offered after it.
constexpr std::size_t MostDrawEntries = 100;
/// The present box shows pages of 100 of what waits for the player, who receives up to 100 at once; the sample game's
/// fullest box holds 112.
constexpr std::size_t MostWaitingPresents = 5'000;
/// The history of received presents and rewards: the server keeps the newest 100 of each kind.
constexpr std::size_t MostReceivedPresents = 1'000;

struct ListBound
{
    std::string_view action;
    std::string_view place;
    std::size_t most;
};

/// The lists that hold less than the others of their API.
constexpr ListBound Bounds[] = {
    {"gacha/exec", "present_list", MostDrawEntries},
    {"gacha/exec", "limited_medal", MostDrawEntries},
    {"gacha/exec", "convert_gold_card_list", MostDrawEntries},
    {"gacha/exec", "unlock_voice_list", MostDrawEntries},
    {"gacha/exec", "synthesis_card_list", MostDrawEntries},
    {"gacha/exec", "popup_promote_combinedsale", MostDrawEntries},
    {"gacha/exec", "popup_promote_combinedsale/present_list", MostDrawEntries},
    {"gacha/decide", "present_list", MostDrawEntries},
    {"gacha/decide", "synthesis_card_list", MostDrawEntries},
    {"gacha/decide", "convert_gold_card_list", MostDrawEntries},
    {"gacha/list", "hold_gacha_result/present_list", MostDrawEntries},
    {"gacha/list", "hold_gacha_result/synthesis_card_list", MostDrawEntries},
    {"gacha/list", "hold_gacha_result/convert_gold_card_list", MostDrawEntries},
    {"user/gamestart", "hold_gacha_result/present_list", MostDrawEntries},
    {"user/gamestart", "hold_gacha_result/synthesis_card_list", MostDrawEntries},
    {"user/gamestart", "hold_gacha_result/convert_gold_card_list", MostDrawEntries},
    {"present/list", "present_list", MostWaitingPresents},
    {"present/history", "present_history_list", MostReceivedPresents},
};

struct ListCounts
{
    std::string_view action;
    bool isMaster;
    std::map<std::string, std::size_t, std::less<>> counts;
    /// The place of the value being admitted.
    std::string place;

    bool Admit(const Json& value)
    {
        if (const JsonArray* list = value.if_array())
        {
            std::size_t& count = counts[place];
            count += list->size();
            return count <= MostEntries(action, place, isMaster) &&
                   std::ranges::all_of(*list, [&](const Json& entry) { return Admit(entry); });
        }
        if (const JsonObject* object = value.if_object())
            return std::ranges::all_of(*object,
                                       [&](const auto& member) { return AdmitAt(member.key(), member.value()); });
        return true;
    }

    bool AdmitAt(std::string_view key, const Json& value)
    {
        const std::size_t length = place.size();
        if (!place.empty())
            place += '/';
        place += key;
        const bool admitted = Admit(value);
        place.resize(length);
        return admitted;
    }
};
}

std::size_t MostEntries(std::string_view action, std::string_view place, bool isMaster)
{
    const auto bound = std::ranges::find_if(
        Bounds, [&](const ListBound& bound) { return bound.action == action && bound.place == place; });
    if (bound != std::end(Bounds))
        return bound->most;
    return isMaster ? MostMasterEntries : MostUserEntries;
}

bool ListsWithinBounds(std::string_view action, const Json& data, bool isMaster)
{
    return ListCounts{action, isMaster}.Admit(data);
}

}
