#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

JsonArray Listed(const Player& player, bool received)
{
    JsonArray list;
    for (const Present& present : player.presents)
        if ((present.receivedAt != 0) == received)
            list.push_back(JsonObject{{"present_item_cd", present.code},
                                      {"user_present_id", present.id},
                                      {"add_present_time", present.at},
                                      {"get_present_time", present.receivedAt},
                                      {"accept_limit", 0}});
    return list;
}

std::string KindOf(const Masters& masters, Row present)
{
    if (present.Text("type") == "avatar")
        return masters.Avatar(present.Text("avatar_item_cd")).Text("avatar_type");
    if (present.Text("item_cd") == ItemCd::Gem)
        return "point";
    return present.Text("item_cd") == ItemCd::Gold ? "gold" : present.Text("type");
}

JsonObject Receive(Call& call)
{
    JsonObject counts;
    JsonArray errors;
    for (const Row wanted : call.data.List("present_list"))
    {
        const auto present = std::ranges::find(call.player.presents, wanted.Int("user_present_id"), &Present::id);
        if (present == call.player.presents.end() || present->receivedAt != 0)
        {
            errors.push_back("1301");
            continue;
        }
        present->receivedAt = call.now;
        Grant(call, present->code);
        ++counts.emplace(KindOf(call.masters, call.masters.Present(present->code)), 0).first->value().as_int64();
    }
    return {{"status", Flag(!counts.empty())}, {"error_cds", errors}, {"receive_count", counts}};
}

}

Handlers PresentHandlers()
{
    return {{"present/receive", Receive},
            {"present/list", [](Call& call) { return JsonObject{{"present_list", Listed(call.player, false)}}; }},
            {"present/history",
             [](Call& call) { return JsonObject{{"present_history_list", Listed(call.player, true)}}; }}};
}

}
