/*
 * Holds two lookup tables keyed by the parameter to be raised: one gives the item categories, the
 * other the shop categories. Both have the same seven keys, so a new parameter needs a row in
 * each.
 */
#include "App/MissionScene/MissionConst.h"

#include "App/CommonUI/BuyItemModal/ItemShopConfig.h"

namespace App::MissionScene::MissionConst
{

namespace
{

using ItemShopConfig::ShopCategoryCode;
using Category = ItemShopConfig::ShopCategoryType;

}

// The 003 category is listed for A and for B, and LovePointAll joins the categories of both.
const std::map<ItemType, std::vector<std::string>> ItemTypeCategoryCdGroup{
    {ItemType::FriendShip, {"nml_minigame_p_001"}},
    {ItemType::LovePointAll, {"nml_love_p_001", "nml_love_p_002", "nml_love_p_003"}},
    {ItemType::LovePointA, {"nml_love_p_001", "nml_love_p_003"}},
    {ItemType::LovePointB, {"nml_love_p_002", "nml_love_p_003"}},
    {ItemType::ScenarioEventParam, {"nml_event_minigame_p_001"}},
    {ItemType::RookieEventParam, {"nml_event_minigame_p_002"}},
    {ItemType::ArchiveEventParam, {"nml_event_minigame_p_60000"}},
};

// Filled by function calls at program start, so initializers of globals in other source files must
// not read it.
const std::map<ItemType, std::vector<std::string>> ItemTypeShopCategoryTypeGroup{
    {ItemType::FriendShip, {ShopCategoryCode(Category::ParameterUpItem)}},
    {ItemType::LovePointAll, {ShopCategoryCode(Category::FavorableUpItem)}},
    {ItemType::LovePointA, {ShopCategoryCode(Category::FavorableUpItem)}},
    {ItemType::LovePointB, {ShopCategoryCode(Category::FavorableUpItem)}},
    {ItemType::ScenarioEventParam, {ShopCategoryCode(Category::ScenarioParameterUpItem)}},
    {ItemType::RookieEventParam, {ShopCategoryCode(Category::RookieParameterUpItem)}},
    {ItemType::ArchiveEventParam, {ShopCategoryCode(Category::ArchiveParameterUpItem)}},
};

}
