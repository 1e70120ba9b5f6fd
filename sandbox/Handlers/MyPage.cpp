#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

constexpr char LoginDays[] = "login/days";

/// A position that the player never set has no code at all.
JsonArray HomeCardList(const Player& player)
{
    JsonArray codes = ListOf(player.HomeCards());
    while (codes.size() < Player::HomePositions)
        codes.push_back(nullptr);
    return codes;
}

JsonObject Mypage(Call& call)
{
    JsonObject page{{"card_list", HomeCardList(call.player)}, {"popup_promote_combinedsale", HomeSetOffers(call)}};
    const Row sale = call.masters.Table("mypage")["special_sale"];
    if (sale && call.now < sale.Int("end"))
        page.insert({{"is_special_sale_flg", 1},
                     {"special_sale_type", sale.Text("special_sale_type")},
                     {"remain_time", sale.Int("end") - call.now},
                     {"image_filename", sale.Text("image_filename")},
                     {"action_runner_info", sale["action_runner_info"].Object()}});
    return page;
}

/// The first call of a day counts the day; a day that reaches a step of the table pays its present. A subscriber's
/// day brings its bonus too.
JsonObject TotalLoginBonus(Call& call)
{
    GrantSubscriberBonus(call);
    JsonArray paid;
    if (call.player.counts[DailyKey(call, LoginDays)]++ == 0)
    {
        const std::int64_t days = ++call.player.counts[LoginDays];
        for (const Row bonus : call.masters.Table("total_login").List("bonus_list"))
            if (bonus.Int("login_count") == days)
            {
                SendPresent(call, bonus.Text("present_item_cd"));
                paid.push_back(bonus.Object());
            }
    }
    return {{"bonus_list", std::move(paid)}};
}

std::string FlashKey(Row flash)
{
    return "entryflash/" + flash.Text("entryflash_cd");
}

/// Each flash is shown until it has been read once.
JsonObject Entryflashes(Call& call)
{
    JsonArray unread;
    for (const Row flash : call.masters.Table("entryflash").List("entryflash_list"))
        if (Peek(call.player.counts, FlashKey(flash)) == 0)
            unread.push_back(flash.Object());
    return {{"entryflash_list", std::move(unread)}};
}

JsonObject ReadEntryflash(Call& call)
{
    const Row flash =
        call.masters.Table("entryflash").Find("entryflash_list", "entryflash_cd", call.data.Text("entryflash_cd"));
    Require(bool(flash), "9001", "沒有這則快訊。");
    call.player.counts[FlashKey(flash)] = 1;
    return {};
}

}

Handlers MyPageHandlers()
{
    return {{"user/mypage", Mypage},
            {"totallogin/bonus", TotalLoginBonus},
            {"entryflash/get", Entryflashes},
            {"entryflash/read", ReadEntryflash}};
}

}
