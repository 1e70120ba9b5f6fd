#pragma once

#include <array>

namespace App::Common::Const::CardListConst
{

enum class SortType
{
    OPENED_AT_DESC,
    OPENED_AT_ASC,
    RARITY_DESC,
    RARITY_ASC,
    CHARM_PARAMETER_DESC,
    CHARM_PARAMETER_ASC
};

struct SortChoice
{
    SortType type;
    const char* labelKey;
};

/// In the order shown on screen, which is not the order of the stored values.
inline constexpr std::array<SortChoice, 6> SortTypeStringKey{{
    {SortType::OPENED_AT_DESC, "CARD_LIST_SORT_TYPE_OPENED_AT_DESC"},
    {SortType::OPENED_AT_ASC, "CARD_LIST_SORT_TYPE_OPENED_AT_ASC"},
    {SortType::CHARM_PARAMETER_DESC, "CARD_LIST_SORT_TYPE_CHARM_DESC"},
    {SortType::CHARM_PARAMETER_ASC, "CARD_LIST_SORT_TYPE_CHARM_ASC"},
    {SortType::RARITY_DESC, "CARD_LIST_SORT_TYPE_RARITY_DESC"},
    {SortType::RARITY_ASC, "CARD_LIST_SORT_TYPE_RARITY_ASC"},
}};

namespace LocalizeKey
{
inline constexpr char SortModalTitle[] = "CARD_LIST_SORT_MODAL_TITLE";
inline constexpr char CharaPickerModalTitle[] = "CHARA_PICKER_MODAL_TITLE";
}

constexpr SortType GetSortType(int value)
{
    return static_cast<SortType>(value);
}

/// The sort type at a position on screen; the first choice for a position outside the list.
SortType GetIndexToSortType(int index);
/// The position on screen, or -1.
int GetSortTypeIndex(SortType type);

}

namespace App
{
namespace CardListConst = Common::Const::CardListConst;
}
