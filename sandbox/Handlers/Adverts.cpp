/*
 * Offers adverts to watch and pays out their rewards, with a daily limit for each advert. The
 * listing and the reward build the same counter key, so a paid view lowers what the next listing
 * shows. The rows of the master table supply both the limits and the rewards.
 */
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

std::string WatchedKey(const Call& call, Row advert)
{
    return DailyKey(call, "advert/" + advert.Text("adnetwork_cd"));
}

/// The advert's row, with how often it can still be watched today.
JsonObject Offer(const Call& call, Row advert)
{
    const std::int64_t watched = Peek(call.player.counts, WatchedKey(call, advert));
    // With a limit of 5 and 3 watched, 2 are left. If the limit falls below today's count this
    // turns negative, and the flag is still 0.
    const std::int64_t left = advert.Int("limit_count") - watched;
    JsonObject offer = advert.Object();
    offer.insert({{"used_count", std::to_string(watched)}, {"savable_count", left}, {"savable_flg", Flag(left > 0)}});
    return offer;
}

JsonObject Get(Call& call)
{
    JsonObject offer = Offer(call, call.masters.Table("advert").Find("adverts", "type", call.data.Text("type")));
    // A used-up advert is still returned with its counts, but with its network code emptied.
    if (offer["savable_flg"] == 0)
        offer["adnetwork_cd"] = "";
    return offer;
}

JsonObject List(Call& call)
{
    return {{"adnetwork_list",
             ListOf(call.masters.Table("advert").List("adverts"), [&](Row advert) { return Offer(call, advert); })}};
}

JsonObject Reward(Call& call)
{
    Player& player = call.player;
    const Row advert = call.masters.Table("advert").Find("adverts", "adnetwork_cd", call.data.Text("adnetwork_cd"));
    Require(bool(advert), "3201", "找不到這則廣告。");
    // The view is counted before the comparison: with a limit of 3, the third view makes 3 and
    // passes, and the fourth makes 4 and is refused.
    Require(++CountInPeriod(player, WatchedKey(call, advert)) <= advert.Int("limit_count"), "3203",
            "今天的觀看次數已經用完了。");

    player.freeTickets.value += static_cast<int>(advert.Int("add_tickets"));
    player.stamina.value += static_cast<int>(advert.Int("add_stamina_p"));
    player.partyStamina.value += static_cast<int>(advert.Int("add_party_stamina_p"));
    GrantBonus(call, advert);

    JsonObject result = advert.Object();
    // The kinds that this advert does not give are marked as not granted.
    for (const char* kind : {"add_tickets", "add_stamina_p", "add_party_stamina_p"})
        if (!result.contains(kind))
            result[kind] = -1;
    // These are the player's totals, read after GrantBonus, not the amounts added.
    result.insert({{"remain_tickets", player.freeTickets.value},
                   {"stamina_p", player.stamina.value},
                   {"party_stamina_p", player.partyStamina.value}});
    return result;
}

}

Handlers AdvertHandlers()
{
    return {{"adnetwork/get", Get}, {"adnetwork/list", List}, {"adnetwork/save", Reward}};
}

}
