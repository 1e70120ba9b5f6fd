/*
 * Defines the sort choices for rental cards: the enum, their label keys and a cast from a number.
 * Enum and table run in the same order here, so a choice's position equals its value.
 */
#pragma once

#include <array>

namespace App::Common::Const::CardRentalListConst
{

// The values follow from the order, so an entry inserted in the middle changes what GetSortType
// makes of a number.
enum class SortType
{
    LAST_LOGIN_DESC,
    LAST_LOGIN_ASC,
    CARD_CHARM_PARAMETER_DESC,
    CARD_CHARM_PARAMETER_ASC,
    RARITY_DESC,
    RARITY_ASC
};

struct SortChoice
{
    SortType type;
    const char* labelKey;
};

/// In the order shown on screen.
inline constexpr std::array<SortChoice, 6> SortTypeStringKey{{
    {SortType::LAST_LOGIN_DESC, "CARD_RENTAL_LIST_SORT_TYPE_LAST_LOGIN_DESC"},
    {SortType::LAST_LOGIN_ASC, "CARD_RENTAL_LIST_SORT_TYPE_LAST_LOGIN_ASC"},
    {SortType::CARD_CHARM_PARAMETER_DESC, "CARD_RENTAL_LIST_SORT_TYPE_CARD_CHARM_DESC"},
    {SortType::CARD_CHARM_PARAMETER_ASC, "CARD_RENTAL_LIST_SORT_TYPE_CARD_CHARM_ASC"},
    {SortType::RARITY_DESC, "CARD_RENTAL_LIST_SORT_TYPE_RARITY_DESC"},
    {SortType::RARITY_ASC, "CARD_RENTAL_LIST_SORT_TYPE_RARITY_ASC"},
}};

namespace LocalizeKey
{
// The same two keys as in CardListConst, so a new text for one shows in both lists.
inline constexpr char SortModalTitle[] = "CARD_LIST_SORT_MODAL_TITLE";
inline constexpr char CharaPickerModalTitle[] = "CHARA_PICKER_MODAL_TITLE";
}

constexpr SortType GetSortType(int value)
{
    // Checks no range: 0 to 5 are the listed choices, and 6 would match no row of the table.
    return static_cast<SortType>(value);
}

}

namespace App
{
namespace CardRentalListConst = Common::Const::CardRentalListConst;
}
