/*
 * Wraps the announcement code in a SceneParam and opens its scene without blocking input.
 */
#include "App/Navigation/CharaAnnounce.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::CharaAnnounce
{

void ChangeScene(std::string announceCd)
{
    Open(SceneConst::Name::CharaAnnounceScene, {.argument = SceneParam{std::move(announceCd)}, .blocksInput = false});
}

}
