#pragma once

#include "Engine/Core/Namespaces.h"
#include "Engine/Data/Json.h"

namespace App::TakeOver
{

/// The panel that is cleared by registering a password.
struct TakeOverConfig
{
    static constexpr const char* PanelmissionCd = "1";
    static constexpr const char* PanelmissionPanelCd = "4";
};

/// How far the player has come with setting up the take-over.
struct Profile
{
    Profile(const JsonObject& panelMission, const JsonObject& takeOver);

    std::string takeOverID;
    bool takeOverSetting = false;
    bool isEndFirstSetting = false;
};

}
