/*
 * Reads the player's take-over state from two JSON objects at construction.
 */
#include "App/TakeOver/Profile.h"

#include "Vestra/Utilities/DictExtension.h"

namespace App::TakeOver
{

using namespace Vestra::Utilities::DictExtension;

Profile::Profile(const JsonObject& panelMission, const JsonObject& takeOver)
    : takeOverID(GetAsString(takeOver, "take_over_id")), takeOverSetting(GetAsInt(takeOver, "password_flg") == 1)
{
    const auto panels = GetAsArray<JsonObject>(panelMission, "panels");
    const auto panel = std::ranges::find_if(panels, [](const JsonObject& each) {
        return GetAsString(each, "panelmission_panel_cd") == TakeOverConfig::PanelmissionPanelCd;
    });
    // Without a matching panel the search gives `end()`, which must be ruled out before `*panel`;
    // the first setting then counts as not finished.
    isEndFirstSetting = panel != panels.end() && GetAsInt(*panel, "clear_flg") == 1;
}

}
