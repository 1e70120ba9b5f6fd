/*
 * Shared constants of the gacha screens, with a test for the categories that count as special.
 */
#pragma once

#include <string_view>

namespace App::Gacha::GachaConst
{

inline constexpr float SwipeSpeed = 0.3f;

inline constexpr char Card[] = "card";
inline constexpr char Avatar[] = "avatar";
inline constexpr char Item[] = "item";
inline constexpr char Gold[] = "gold";
inline constexpr char Special[] = "special";
inline constexpr char Tutorial[] = "tutorial";
inline constexpr char MedalMark4[] = "4_up_con_medal";
inline constexpr char MedalMark5[] = "5_con_medal";

inline constexpr char CardOpenSeCd[] = "2558";
inline constexpr char SsrEmblemSeCd[] = "2559";

/* Compares whole strings, case included: "5_con_medal" passes, while "card" and an empty category
   do not. */
constexpr bool IsSpecialCategory(std::string_view category)
{
    return category == Special || category == Tutorial || category == MedalMark4 || category == MedalMark5;
}

}
