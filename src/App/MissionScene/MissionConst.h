#pragma once

#include "App/Navigation/ItemSelect.h"

#include <map>
#include <string>
#include <vector>

namespace App::MissionScene::MissionConst
{

/// The parameter that an item raises; the item select scene is opened with one.
using ItemType = Navigation::ItemSelect::ItemType;

/// The item categories that raise each parameter.
extern const std::map<ItemType, std::vector<std::string>> ItemTypeCategoryCdGroup;
/// The item shop's category that sells them, by its code.
extern const std::map<ItemType, std::vector<std::string>> ItemTypeShopCategoryTypeGroup;

}
