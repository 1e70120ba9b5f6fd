#pragma once

#include "App/Common/Api/Response/Avatar.h"

#include <array>
#include <map>
#include <string>
#include <utility>

/// The vocabulary that every avatar screen shares.
namespace App::Common::Avatar::AvatarConst
{

using Category = Api::AvatarMst::Category;

/// The user status's `avatar_chara_cd` before the player has chosen the avatar's partner, and who stands in then.
inline constexpr char DefaultCharaCd[] = "0";
inline constexpr char DefaultSelectCharaCd[] = "2";

inline constexpr float DefaultMyPosX = 85, DefaultMyPosY = 600, DefaultMyPosZ = 0, DefaultMyAngle = 0;
inline constexpr float DefaultPartnerPosX = -85, DefaultPartnerPosY = 600, DefaultPartnerPosZ = 50,
                       DefaultPartnerAngle = 0;

inline constexpr int ListMaxCountPerPage = 100;
/// Room objects, not counting the background and the two bodies.
inline constexpr int PlacementNumMax = 50;
/// Room depths: a smaller z is nearer.
inline constexpr float IntervalZ = 50;
inline constexpr float TempZ = -50;
inline constexpr float TempLayerZ = 10000;
inline constexpr float DrawPanelHeight = 1334, DrawPanelWidth = 750;
inline constexpr float MinZ = 30;
inline constexpr float MaxZ = 10000;
inline constexpr float RotateAngleOnce = 15;
inline constexpr float RotateAngleMax = 360;
inline constexpr int FinishAvatarBodyLayer = 10;
/// Seconds.
inline constexpr float VoiceInterval = 12;
inline constexpr float CaptureMyAvatarZ = -100, CaptureMyAvatarY = 40;
inline constexpr char CaptureLayerName[] = "Capture";
inline constexpr char ClosetItemCd[] = "cex_001_001";
inline constexpr char CoordinateItemCd[] = "cex_002_001";

enum class AvatarSortType
{
    OpenAtDesc,
    OpenAtAsc,
    CharmDesc,
    CharmAsc,
    Equip,
    NotEquip,
    VoiceAvatarDesc
};

enum class AvatarShopSortType
{
    NewSequence,
    OldSequence,
    CharmDesc,
    CharmAsc
};

enum class AvatarShopSortFilterType
{
    None,
    CanPurchaseGold
};

/// Picker row i is sort type i.
inline constexpr std::array<std::pair<AvatarSortType, const char*>, 7> AvatarSortCategory{{
    {AvatarSortType::OpenAtDesc, "AVATAR_SORT_CATEGORY_OPENED_AT_DESC"},
    {AvatarSortType::OpenAtAsc, "AVATAR_SORT_CATEGORY_OPENED_AT_ASC"},
    {AvatarSortType::CharmDesc, "AVATAR_SORT_CATEGORY_CHARM_DESC"},
    {AvatarSortType::CharmAsc, "AVATAR_SORT_CATEGORY_CHARM_ASC"},
    {AvatarSortType::Equip, "AVATAR_SORT_CATEGORY_EQUIP"},
    {AvatarSortType::NotEquip, "AVATAR_SORT_CATEGORY_NOT_EQUIP"},
    {AvatarSortType::VoiceAvatarDesc, "AVATAR_SORT_CATEGORY_VOICE_AVATAR"},
}};

inline constexpr std::array<std::pair<AvatarShopSortType, const char*>, 4> AvatarShopSortCategory{{
    {AvatarShopSortType::NewSequence, "AVATAR_SORT_CATEGORY_NEW_SEQUENCE"},
    {AvatarShopSortType::OldSequence, "AVATAR_SORT_CATEGORY_OLD_SEQUENCE"},
    {AvatarShopSortType::CharmDesc, "AVATAR_SORT_CATEGORY_CHARM_DESC"},
    {AvatarShopSortType::CharmAsc, "AVATAR_SORT_CATEGORY_CHARM_ASC"},
}};

inline constexpr std::array<std::pair<AvatarShopSortFilterType, const char*>, 2> AvatarShopSortFilterCategory{{
    {AvatarShopSortFilterType::None, "AVATAR_SORT_CATEGORY_NONE"},
    {AvatarShopSortFilterType::CanPurchaseGold, "AVATAR_SORT_CATEGORY_CAN_PURCHASE_GOLD"},
}};

/// By avatar type: "mav", "pav", "rav".
const std::map<std::string, int>& AvatarTypeTabNumber();
/// By avatar type, the categories that the closet's filter offers, in order.
const std::map<std::string, std::vector<Category>>& ClosetFilterCategory();
/// By category, the key of its name; `mav_00` and `pav_00` have none.
const std::map<Category, std::string>& CategoryCsvKeyTable();

constexpr AvatarSortType GetAvatarSortType(int value)
{
    return static_cast<AvatarSortType>(value);
}

/// Callers ask only for categories that have a name.
std::string GetCategoryCsvKey(Category category);

template <class Enum, std::size_t N>
const char* KeyOf(const std::array<std::pair<Enum, const char*>, N>& table, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index].second : table[0].second;
}

}
