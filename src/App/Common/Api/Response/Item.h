/*
 * Declares plain records for items: a catalogue, a list of counted items, and the values that
 * result from using one. An entry of ItemList carries a code, a count and a use period, so its
 * name, category or picture has to come from ItemMst by the same item_cd. The nested constant
 * structs hold the texts that code compares with the string fields of a record. The records have
 * no constructors of their own; their numbers start at 0 and their strings and lists empty.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct ItemMst
{
    // These name categories, not items, even where a text ends in a number like an item code. Each
    // is a bare const char*, so compare it with a std::string or std::string_view; == between two
    // const char* values compares addresses instead of text.
    struct CategoryCd
    {
        static constexpr const char* NmlStoryTicket001 = "nml_story_ticket_001";
        static constexpr const char* NmlStaminaP001 = "nml_stamina_p_001";
        static constexpr const char* NmlStaminaP002 = "nml_stamina_p_002";
        static constexpr const char* NmlMinigameP001 = "nml_minigame_p_001";
        static constexpr const char* NmlLoveP001 = "nml_love_p_001";
        static constexpr const char* NmlLoveP002 = "nml_love_p_002";
        static constexpr const char* NmlLoveP003 = "nml_love_p_003";
        static constexpr const char* NmlEventMinigameP001 = "nml_event_minigame_p_001";
        static constexpr const char* NmlEventMinigameP002 = "nml_event_minigame_p_002";
        static constexpr const char* NmlEventMinigameP60000 = "nml_event_minigame_p_60000";
        static constexpr const char* GachaCommonMedal001 = "gacha_common_medal_001";
        static constexpr const char* GachaCommonDecide4001 = "gacha_common_decide4_001";
        static constexpr const char* GachaCommonDecide5001 = "gacha_common_decide5_001";
        static constexpr const char* GachaLimitedMedal001 = "gacha_limited_medal_001";
        static constexpr const char* GachaLimitedDecide4001 = "gacha_limited_decide4_001";
        static constexpr const char* GachaLimitedDecide5001 = "gacha_limited_decide5_001";
        static constexpr const char* NmlHeartKey001 = "nml_heart_key_001";
        static constexpr const char* NmlFever001 = "nml_fever_001";
        static constexpr const char* NmlFever002 = "nml_fever_002";
        static constexpr const char* Cex001 = "cex_001";
        static constexpr const char* Cex002 = "cex_002";
        static constexpr const char* NmlCommuLimitBreak001 = "nml_commu_limit_break_001";
        static constexpr const char* NmlPartyPoint001 = "nml_party_point_001";
        static constexpr const char* NmlFever003 = "nml_fever_003";
        static constexpr const char* NmlPartyStaminaP001 = "nml_party_stamina_p_001";
        static constexpr const char* NmlExchangeCoupon001 = "nml_exchange_coupon_001";
        static constexpr const char* NmlStoryTicketSpeedup = "nml_story_ticket_speedup";
        static constexpr const char* UpgradeCard = "upgrade_card";
    };

    // The first three texts also begin many of the category codes, as "gacha" does in
    // "gacha_common_medal_001". Don't derive the type by cutting a code at its first underscore,
    // though: "upgrade_card" would give "upgrade", which is not listed here.
    struct CategoryType
    {
        static constexpr const char* Nml = "nml";
        static constexpr const char* Gacha = "gacha";
        static constexpr const char* Cex = "cex";
        static constexpr const char* Freegem = "freegem";
        static constexpr const char* Gold = "gold";
        static constexpr const char* Collect = "collect";
        static constexpr const char* Rookie = "rookie";
    };

    struct Item
    {
        std::string item_cd;
        std::string item_name;
        std::string category_cd;
        std::string parent_category_cd;
        std::string category_type;
        std::string category_name;
        std::string description;
        std::string item_target;
        std::int64_t item_effect = 0;
        std::int64_t use_limit = 0;
        std::string image_filename;
        // An item has two separate periods, start to end and use_start to use_end. Checking one
        // says nothing about the other.
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::int64_t use_start = 0;
        std::int64_t use_end = 0;
        std::string gacha_cd;
    };

    std::vector<Item> item_mst_list;

    // The result may point into this object, so it must not outlive it, and changing item_mst_list
    // can leave it dangling. The attribute lets clang warn when the call is made on a temporary.
    const Item* GetByItemCd(std::string_view itemCd) const [[clang::lifetimebound]];
    // Returns items by value, so the result stays valid after this record is gone, at the cost of
    // copying many strings per item.
    std::vector<Item> GetItemsByCategoryCds(const std::vector<std::string>& categoryCds) const;
    /// Empty for an unknown item.
    std::string GetImageFilename(std::string_view itemCd) const;
};

struct ItemList
{
    // An item code, as opposed to the category code CategoryCd::UpgradeCard, whose text is the
    // same without the number.
    struct ItemCd
    {
        static constexpr const char* UpgradeCard001 = "upgrade_card_001";
    };

    struct Item
    {
        std::string item_cd;
        // Narrower than ItemUse::item_count, which has 64 bits, so a value copied from there must
        // fit an int.
        int item_count = 0;
        std::int64_t use_start = 0;
        std::int64_t use_end = 0;
    };

    std::vector<Item> item_list;

    const Item* GetByItemCd(std::string_view itemCd) const [[clang::lifetimebound]];
    bool IsExistByItemCd(std::string_view itemCd) const;
    // Takes catalogue entries, ItemMst::Item, not this list's own Item; the two types share a name
    // but do not convert to each other.
    bool IsExistByItems(const std::vector<ItemMst::Item>& items) const;
};

/// The player's values after using an item.
struct ItemUse
{
    // 0 is also the starting value of each number here, so a 0 alone does not tell a used-up
    // balance from a value that was not filled in.
    std::int64_t remaining_ticket_count = 0;
    std::int64_t minigame_p = 0;
    std::int64_t gacha_point = 0;
    int love_p_a = 0;
    int love_p_b = 0;
    std::string item_cd;
    std::int64_t item_count = 0;
    std::int64_t stamina_point = 0;
    std::int64_t party_stamina_point = 0;
    std::int64_t clothes_max = 0;
    std::int64_t scenario_event_parameter = 0;
    std::string scenario_event_chara_cd;
    std::int64_t scenario_event_partner_parameter = 0;
    std::int64_t rookie_event_minigame_p = 0;
    std::int64_t archive_event_parameter = 0;
    std::int64_t party_point = 0;
};

}
