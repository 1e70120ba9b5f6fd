/*
 * Packs an event's code and kind into one argument and opens its epilogue shop.
 */
#include "App/Navigation/EpilogueShop.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::ScenarioEventEpilogueShop
{

void ChangeScene(std::string eventCd, EventKind eventKind)
{
    Open(SceneConst::Name::ScenarioEventEpilogueShopScene, {.argument = SceneParam{std::move(eventCd), eventKind}});
}

}
