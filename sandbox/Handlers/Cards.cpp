#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

enum BonusStatus
{
    Sent,
    NotFound,
    AlreadyReceived,
    LevelNotReached
};

Card& Owned(Call& call, const std::string& cardCd)
{
    Require(call.player.cards.contains(cardCd), "1801", "沒有這張卡片。");
    return call.player.cards[cardCd];
}

bool HasBonusWaiting(Row master, const Card& card)
{
    return std::ranges::any_of(master.List("synthesis_bonus"), [&](Row bonus) {
        return bonus.Int("level") <= card.level && !Has(card.receivedLevels, static_cast<int>(bonus.Int("level")));
    });
}

/// With the keys of both the list and the status.
JsonObject Describe(const Call& call, const std::string& cardCd, const Card& card)
{
    const Row master = call.masters.Card(cardCd);
    return {{"card_cd", cardCd},
            {"count", 1},
            {"opened_at", card.at},
            {"read_flg", Flag(card.read)},
            {"synthesis_count", card.level},
            {"level", card.level},
            {"parameter", Rules::CharmOf(master, card.level)},
            {"unlock_voice_flg", Flag(card.level >= master.Int("voice_unlock_count"))},
            {"change_illust_flg",
             Flag(master.Int("illust_change_flg") == 1 && card.level >= master.Int("illust_change_count"))},
            {"level_bonus_flg", Flag(HasBonusWaiting(master, card))},
            {"received_level_list", ListOf(card.receivedLevels)}};
}

JsonObject List(Call& call)
{
    return {{"cards",
             ListOf(call.player.cards, [&](const auto& card) { return Describe(call, card.first, card.second); })}};
}

JsonObject StatusOf(Call& call)
{
    const std::string cardCd = call.data.Text("card_cd");
    return Describe(call, cardCd, Peek(call.player.cards, cardCd));
}

JsonObject MarkRead(Call& call)
{
    for (const Row card : call.data.List("card_list"))
        Owned(call, card.Text("card_cd")).read = true;
    return {};
}

JsonObject SaveHomeCards(Call& call)
{
    call.player.homeCards.clear();
    for (const Row card : call.data.List("card_list"))
    {
        Owned(call, card.Text());
        call.player.homeCards.push_back(card.Text());
    }
    return {};
}

JsonObject Upgrade(Call& call)
{
    const std::string cardCd = call.data.Text("item_cd");
    const std::int64_t levels = call.data.Int("used_count") / Rules::SparsPerLevel;
    Card& card = Owned(call, cardCd);
    Require(levels >= 1 && card.level + levels <= Rules::CardLevels);
    PayItem(call, ItemCd::Spar, levels * Rules::SparsPerLevel);

    JsonArray unlocked;
    for (const Row bonus : call.masters.Card(cardCd).List("synthesis_bonus"))
        if (bonus.Int("level") > card.level && bonus.Int("level") <= card.level + levels)
            unlocked.push_back(bonus.Int("level"));
    card.level += static_cast<int>(levels);
    JsonObject result = Describe(call, cardCd, card);
    result["unlock_level_list"] = unlocked;
    return result;
}

BonusStatus ReceiveBonus(Call& call, const std::string& cardCd, int level)
{
    Card& card = Owned(call, cardCd);
    for (const Row bonus : call.masters.Card(cardCd).List("synthesis_bonus"))
    {
        if (bonus.Int("level") != level)
            continue;
        if (card.level < level)
            return LevelNotReached;
        if (!AddOnce(card.receivedLevels, level))
            return AlreadyReceived;
        GrantBonus(call, bonus);
        return Sent;
    }
    return NotFound;
}

JsonObject Receive(Call& call)
{
    return {{"status_code", static_cast<int>(ReceiveBonus(call, call.data.Text("card_cd"),
                                                          static_cast<int>(call.data.Int("level"))))}};
}

}

Handlers CardHandlers()
{
    return {{"card/list", List},          {"card/status", StatusOf}, {"card/read", MarkRead},
            {"card/save", SaveHomeCards}, {"card/upgrade", Upgrade}, {"card/synthesisbonus/receive", Receive}};
}

}
