/*
 * Shows a mission board's panels and pays their presents. The state lies in the player's counts:
 * progress under the panel's key, a received mark under that key with a suffix, and a complete
 * mark for the board. Progress is only read here and compared with the need in the masters, while
 * ReceivePresent writes the two marks. A claim is checked, then marked, then paid.
 */
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

constexpr char Unknown[] = "1602";

std::string CountKey(Row panel)
{
    return "panel/" + panel.Text("panelmission_panel_cd");
}

bool IsCleared(const Player& player, Row panel)
{
    return Peek(player.counts, CountKey(panel)) >= panel["condition_info"].Int("need_count");
}

bool IsReceived(const Player& player, Row panel)
{
    return Peek(player.counts, CountKey(panel) + "/received") != 0;
}

std::string CompleteKey(Row board)
{
    return "panelboard/" + board.Text("panelmission_cd") + "/complete";
}

Row Board(const Call& call, const std::string& code)
{
    return call.masters.Table("panelmission").Find("panelmission_mst_list", "panelmission_cd", code);
}

/// The board that holds the panel, and the panel.
std::pair<Row, Row> PanelOf(const Call& call, const std::string& panelCd)
{
    // The call names only the panel, so the boards are searched in turn and the first that holds
    // it wins.
    for (const Row board : call.masters.Table("panelmission").List("panelmission_mst_list"))
        if (const Row panel = board.Find("panels", "panelmission_panel_cd", panelCd))
            return {board, panel};
    return {};
}

JsonObject Get(Call& call)
{
    const Row board = Board(call, call.data.Text("panelmission_cd"));
    Require(static_cast<bool>(board), Unknown, "沒有這個任務板。");
    JsonArray panels;
    for (const Row panel : board.List("panels"))
        panels.push_back(JsonObject{{"panelmission_panel_cd", panel.Text("panelmission_panel_cd")},
                                    {"clear_flg", Flag(IsCleared(call.player, panel))},
                                    {"receive_flg", Flag(IsReceived(call.player, panel))},
                                    {"user_panel_condition_count", Peek(call.player.counts, CountKey(panel))}});
    return {{"all_comp_present_status", Flag(Peek(call.player.counts, CompleteKey(board)) != 0)}, {"panels", panels}};
}

/// Sends the panel's present to the box, and the board's too once every panel is received.
JsonObject ReceivePresent(Call& call)
{
    const auto [board, panel] = PanelOf(call, call.data.Text("panelmission_panel_cd"));
    Require(panel && IsCleared(call.player, panel) && !IsReceived(call.player, panel), Unknown, "這一格還不能領取。");
    // Marked before the check below, which reads these marks: with two of three panels received,
    // the third claim must see its own mark to complete the board.
    call.player.counts[CountKey(panel) + "/received"] = 1;
    SendPresent(call, panel["present_info"].Text("present_cd"));

    const bool isAllClear =
        std::ranges::all_of(board.List("panels"), [&](Row each) { return IsReceived(call.player, each); });
    // The exchange stores 1 and gives back the old mark, so the board's present goes out once; the
    // left test leaves the mark unset until the last panel.
    if (isAllClear && std::exchange(call.player.counts[CompleteKey(board)], 1) == 0)
        SendPresent(call, board["comp_present_info"].Text("present_cd"));
    return {{"all_clear_flg", Flag(isAllClear)}};
}

}

Handlers PanelHandlers()
{
    return {{"panelmission/get", Get}, {"panelmission/receivepresent", ReceivePresent}};
}

}
