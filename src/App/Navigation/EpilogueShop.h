/*
 * Declares the epilogue shop's entry and the record that its scene reads as argument.
 */
#pragma once

#include "App/Navigation/ScenarioEvent.h"

namespace App::Navigation::ScenarioEventEpilogueShop
{

struct SceneParam
{
    std::string eventCd;
    EventKind eventKind = EventKind::ScenarioEvent;
};

void ChangeScene(std::string eventCd, EventKind eventKind);

}
