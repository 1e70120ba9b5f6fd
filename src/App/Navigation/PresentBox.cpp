/*
 * Opens the present box on a chosen tab, and its history for one kind of present.
 */
#include "App/Navigation/PresentBox.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::PresentBox
{

void ChangeScene(int tab)
{
    Open(SceneConst::Name::PresentBoxScene, {.argument = SceneParam{tab}, .blocksInput = false});
}

void ChangeSceneAndSwitchItem()
{
    // These shortcuts use the history's numbering: 0 items, 1 cards, 2 avatar items.
    ChangeScene(0);
}

void ChangeSceneAndSwitchCard()
{
    ChangeScene(1);
}

void ChangeSceneAndSwitchAvatar()
{
    ChangeScene(2);
}

}

namespace App::Navigation::PresentBoxHistory
{

void ChangeScene(int itemType)
{
    Open(SceneConst::Name::PresentBoxHistoryScene, {.argument = SceneParam{itemType}, .blocksInput = false});
}

}
