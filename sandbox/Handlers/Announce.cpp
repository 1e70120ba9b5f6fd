/*
 * Shows announcements with a mark on the panels a player has not read, and records the reading.
 * Saving a panel sets a count on the player under a key of both codes, and showing looks up that
 * same key, so the two must build it alike.
 */
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

// Panels of this type are not marked as new, even when unread.
constexpr int ComingSoon = 0;

std::string ReadKey(std::string_view announceCd, std::string_view panelCd)
{
    return fmt::format("announce/{}/{}", announceCd, panelCd);
}

bool IsInForce(const Call& call, Row announcement)
{
    // Both ends are inclusive, and an end of 0 means that there is none.
    return announcement.Int("started_at") <= call.now &&
           (announcement.Int("ended_at") == 0 || call.now <= announcement.Int("ended_at"));
}

/// The announcement named, or the first in force; with each panel's mark for this player.
JsonObject Announcement(Call& call)
{
    const std::string code = call.data.Text("announce_cd");
    for (const Row announcement : call.masters.Table("announce").List("announcements"))
    {
        // Without a code, the first in table order that is in force is taken. A named one that is
        // out of force is passed over too, and ends in the refusal below.
        if (!IsInForce(call, announcement) || (!code.empty() && announcement.Text("announce_cd") != code))
            continue;
        JsonObject result = announcement.Object();
        result["panels"] = ListOf(announcement.List("panels"), [&](Row panel) {
            JsonObject shown = panel.Object();
            const bool isRead =
                Peek(call.player.counts, ReadKey(announcement.Text("announce_cd"), panel.Text("announce_panel_cd")));
            shown["new_flg"] = Flag(panel.Int("disp_type") != ComingSoon && !isRead);
            return shown;
        });
        return result;
    }
    Require(false, "3401", "這則消息已經結束了。");
    return {};
}

/// Only a panel of the catalogue is marked, so that made-up ones leave nothing behind.
JsonObject SavePanel(Call& call)
{
    const std::string announceCd = call.data.Text("announce_cd");
    const std::string panelCd = call.data.Text("announce_panel_cd");
    // The panel is looked up inside the named announcement, so a real panel code under the wrong
    // announcement is not recorded either.
    if (call.masters.Table("announce")
            .Find("announcements", "announce_cd", announceCd)
            .Find("panels", "announce_panel_cd", panelCd))
        call.player.counts[ReadKey(announceCd, panelCd)] = 1;
    return {};
}

}

Handlers AnnounceHandlers()
{
    return {{"chara/announce", Announcement}, {"chara/announce/save", SavePanel}};
}

}
