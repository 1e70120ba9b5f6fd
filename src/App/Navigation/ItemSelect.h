/*
 * Declares the item selection's entry and the kind of item that its argument carries.
 */
#pragma once

#include "Engine/Core/Namespaces.h"

namespace App::Navigation::ItemSelect
{

/// What the offered items raise.
enum class ItemType
{
    FriendShip,
    LovePointAll,
    LovePointA,
    LovePointB,
    ScenarioEventParam,
    RookieEventParam,
    ArchiveEventParam
};

struct SceneParam
{
    // A record built without a kind means FriendShip.
    ItemType itemType = ItemType::FriendShip;
};

void ChangeScene(ItemType itemType);

}
