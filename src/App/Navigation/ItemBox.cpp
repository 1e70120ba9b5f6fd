/*
 * Fades to the item box without blocking input.
 */
#include "App/Navigation/ItemBox.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::ItemBox
{

void ChangeScene()
{
    Open(SceneConst::Name::ItemBoxScene, {.blocksInput = false});
}

}
