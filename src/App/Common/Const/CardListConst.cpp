/*
 * Converts between a sort type and its position on screen, reading the header's table both ways.
 */
#include "App/Common/Const/CardListConst.h"

#include <algorithm>

namespace App::Common::Const::CardListConst
{

SortType GetIndexToSortType(int index)
{
    // Position 2 gives CHARM_PARAMETER_DESC, whose enum value is 4; -1 and 6 give the first
    // choice.
    const bool listed = index >= 0 && index < std::ssize(SortTypeStringKey);
    return SortTypeStringKey[listed ? index : 0].type;
}

int GetSortTypeIndex(SortType type)
{
    const auto found = std::ranges::find(SortTypeStringKey, type, &SortChoice::type);
    return found == SortTypeStringKey.end() ? -1 : static_cast<int>(found - SortTypeStringKey.begin());
}

}
