/*
 * Opens the item selection for one kind of item, without blocking input.
 */
#include "App/Navigation/ItemSelect.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::ItemSelect
{

void ChangeScene(ItemType itemType)
{
    Open(SceneConst::Name::ItemSelectScene, {.argument = SceneParam{itemType}, .blocksInput = false});
}

}
