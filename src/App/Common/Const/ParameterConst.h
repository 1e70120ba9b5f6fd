/*
 * Holds the format strings, text keys and the rarity table used to show parameters, with lookups
 * that read the table in both directions.
 */
#pragma once

#include <array>

namespace App::Common::Const::ParameterConst
{

inline constexpr char CommaFormatNoDecimal[] = "N0";
inline constexpr char TwoZeroPlaceHolder[] = "00";
inline constexpr char WeekEllipsis[] = "ddd";

// The table below has no row for Item, so GetRarityMarkNum(1) returns its fallback of 1.
enum class Rarity
{
    Item = 1,
    N = 2,
    R = 3,
    SR = 4,
    SSR = 5
};

struct MarkSetting
{
    int rarity;
    int markNum;
};

// Each rarity and each number of marks occurs once, which lets the table be searched from either
// column. With a duplicate the first row would win. The extent must grow with a new row, because
// surplus initializers do not compile.
inline constexpr std::array<MarkSetting, 4> MarkSettingTable{{{2, 2}, {3, 3}, {4, 4}, {5, 5}}};

namespace LocalizeKey
{
inline constexpr char PlusString[] = "PLUS_STRING";
inline constexpr char TimesString[] = "TIMES_STRING";
inline constexpr char Separator[] = "SEPARATOR";
inline constexpr char Percent[] = "PERCENT";
inline constexpr char NumTicket[] = "NUM_TICKET";
inline constexpr char NumPoint[] = "NUM_POINT";
inline constexpr char NumGold[] = "NUM_GOLD";
inline constexpr char NumMedal[] = "NUM_MEDAL";
inline constexpr char NumComma[] = "NUM_COMMA";
inline constexpr char NumSeparator[] = "NUM_SEPARATOR";
inline constexpr char NumMaxSeparator[] = "NUM_MAX_SEPARATOR";
inline constexpr char NoCharm[] = "NO_CHARM";
inline constexpr char ParameterCharm[] = "PARAMETER_CHARM";
inline constexpr char ParameterExperience[] = "PARAMETER_EXPERIENCE";
inline constexpr char RarityValue[] = "RARITY_VALUE_WITH_UNIT";
}

/// 1 for a rarity that the table lacks.
int GetRarityMarkNum(int rarity);
/// 1 for a number of marks that the table lacks.
int GetMarkNumRarity(int markNum);

}

namespace App
{
namespace ParameterConst = Common::Const::ParameterConst;
}
