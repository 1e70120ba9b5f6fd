/*
 * Converts between a rarity and its number of marks by searching one shared table from either
 * side.
 */
#include "App/Common/Const/ParameterConst.h"

#include <algorithm>

namespace App::Common::Const::ParameterConst
{

int GetRarityMarkNum(int rarity)
{
    const auto found = std::ranges::find(MarkSettingTable, rarity, &MarkSetting::rarity);
    return found == MarkSettingTable.end() ? 1 : found->markNum;
}

int GetMarkNumRarity(int markNum)
{
    const auto found = std::ranges::find(MarkSettingTable, markNum, &MarkSetting::markNum);
    // A count of 1 has no row, so it reaches the fallback and gives 1, just as 6 does.
    return found == MarkSettingTable.end() ? 1 : found->rarity;
}

}
