#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::PresentBox
{

struct SceneParam
{
    /// The tab to open; with -1 the scene chooses.
    int itemType = -1;
};

void ChangeScene(int tab = -1);
void ChangeSceneAndSwitchItem();
void ChangeSceneAndSwitchCard();
void ChangeSceneAndSwitchAvatar();

}

namespace App::Navigation::PresentBoxHistory
{

struct SceneParam
{
    /// 0 items, 1 cards, 2 avatar items.
    int itemType = 0;
};

void ChangeScene(int itemType);

}
