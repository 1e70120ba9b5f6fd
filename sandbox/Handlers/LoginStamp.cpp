#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

constexpr char CardList[] = "loginstamp_mst_list";

std::string StampsKey(Row card)
{
    return "loginstamp/" + card.Text("cd");
}

JsonObject Cards(Call& call)
{
    JsonArray cards;
    for (const Row card : call.masters.Table("loginstamp").List(CardList))
    {
        JsonObject entry = card.Object();
        entry["login_count"] = Peek(call.player.counts, StampsKey(card));
        entry["is_enable_login"] = Flag(Peek(call.player.counts, DailyKey(call, StampsKey(card))) == 0);
        cards.push_back(std::move(entry));
    }
    return {{CardList, std::move(cards)}};
}

/// A second stamp on one day changes nothing.
JsonObject Stamp(Call& call)
{
    const Row card = call.masters.Table("loginstamp").Find(CardList, "cd", call.data.Text("loginstamp_cd"));
    const std::vector<Row> panels = card.List("panels");
    if (!panels.empty() && CountInPeriod(call.player, DailyKey(call, StampsKey(card)))++ == 0)
        // The panel's present waits in the box, which the home page counts again after the stamps, so that every
        // screen shows the coins and gems as they are until it is received.
        SendBonus(call, panels[call.player.counts[StampsKey(card)]++ % panels.size()]);
    return {};
}

}

Handlers LoginStampHandlers()
{
    return {{"loginstamp/get", Cards}, {"loginstamp/save", Stamp}};
}

}
