/*
 * Describes set sales in two parallel records. ShopCombinedsale holds the catalogue side, with
 * texts, gold and point prices and the contents of each item, while ShopListCombinedsale holds the
 * offers, with time windows, purchase counts and textures for display. Both use the fields
 * combinedsale_cd and combinedsale_item_cd, by which an offer can be matched to its catalogue
 * entry. Catalogue lookups return pointers into the record, and the query for current offers
 * returns copies.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
// A declaration is enough because shared_ptr may be declared over an incomplete type. Code that
// creates or uses a texture needs the full definition.
class Texture;
}

namespace App::Common::Api
{

struct ShopCombinedsale
{
    // Text values for comparison with sale_mst_type. Compare them against the std::string field,
    // since two C strings would be compared by address.
    struct SaleMstType
    {
        static constexpr const char* Nml = "nml";
        static constexpr const char* New = "new";
        static constexpr const char* Gacha = "gacha";
        static constexpr const char* Event = "event";
        static constexpr const char* Scenariosale = "scenariosale";
        static constexpr const char* Collect = "collect";
        static constexpr const char* Storycomp = "storycomp";
        static constexpr const char* Rookie = "rookie";
        static constexpr const char* MyBirthday = "my_birthday";
    };

    struct Combinedsale
    {
        struct CombinedsaleItem
        {
            struct Present
            {
                std::string present_cd;
                // A stored number only: neither lookup in this record sorts by it, so code that
                // needs this order has to sort the list itself.
                std::int64_t order_no = 0;
                std::string item_name;
                std::int64_t item_count = 0;
                std::string description;
            };

            struct Letter
            {
                std::string letter_cd;
                std::int64_t order_no = 0;
                std::string description;
            };

            struct SpecialStory
            {
                std::string special_story_cd;
                std::int64_t order_no = 0;
                std::string description;
            };

            struct Still
            {
                std::string still_cd;
                std::int64_t order_no = 0;
                std::string description;
            };

            struct Title
            {
                std::string title_cd;
                std::int64_t order_no = 0;
                std::string description;
            };

            std::string combinedsale_item_cd;
            std::string item_cd;
            std::string item_name;
            std::string shop_item_cd;
            std::int64_t gold_price = 0;
            std::int64_t point_price = 0;
            // Kept beside gold_price rather than derived from it, as the point price is below, so
            // the two amounts of each pair have to be read from the same item.
            std::int64_t undiscounted_gold_price = 0;
            std::int64_t undiscounted_point_price = 0;
            std::int64_t one_time_limit_count = 0;
            std::string description;
            std::int64_t order_no = 0;
            std::int64_t limit_time = 0;
            std::string image_filename;
            std::vector<Present> present_list;
            std::vector<Letter> letter_list;
            std::vector<SpecialStory> special_story_list;
            std::vector<Still> still_list;
            std::vector<Title> title_list;
        };

        std::string combinedsale_cd;
        std::string filter_type;
        std::string sale_name;
        std::string chara_cd;
        std::string description;
        std::string sale_mst_type;
        std::string digest_ticket_cd;
        std::string bgm_cd;
        int story_shop_flg = 0;
        std::vector<CombinedsaleItem> combinedsale_item_list;

        bool StoryShopFlg() const { return story_shop_flg == 1; }
        // Searches this sale's items and returns the matching item. The pointer is bound to the
        // sale, so do not call this on a temporary copy and keep the result.
        const CombinedsaleItem* GetCombinedsaleItemCd(std::string_view combinedsaleItemCd) const
            [[clang::lifetimebound]];
    };

    std::vector<Combinedsale> shop_combinedsale_list;

    const Combinedsale* GetByCombinedsaleCd(std::string_view combinedsaleCd) const [[clang::lifetimebound]];
};

/// The set sales as they are offered to this player.
struct ShopListCombinedsale
{
    // Shares its name with ShopCombinedsale::Combinedsale but is an unrelated type with other
    // fields. Qualify the name wherever both are in use.
    struct Combinedsale
    {
        struct CombinedsaleItem
        {
            struct Present
            {
                std::string item_name;
                std::string present_item_cd;
            };

            int user_shop_condition_id = 0;
            std::string shop_item_cd;
            std::string billing_product_cd;
            std::string inapp;
            std::string icon_card_cd;
            std::vector<Present> present_list;
            int price = 0;
            std::string item_cd;
            std::string combinedsale_item_cd;
            std::string sale_message;
            // Together with end this is the window that GetCombinedsaleItemList tests, so now has
            // to be given in the same unit.
            std::int64_t start = 0;
            std::int64_t end = 0;
            std::string constraint_type;
            // GetCombinedsaleItemList does not compare this with buy_limit, so an item bought up
            // to its limit is still returned while its window is open.
            std::int64_t buy_count = 0;
            std::int64_t buy_limit = 0;
            int has_story_flg = 0;

            // Not part of the response fields. Copies of the item share the same texture object,
            // but a pointer assigned later to one copy does not appear in the others.
            std::shared_ptr<Texture> thumbnail; ///< Filled by the screen.

            bool HasStoryFlg() const { return has_story_flg == 1; }
        };

        std::string combinedsale_cd;
        std::string filter_type;
        std::string chara_cd;
        // The window of the sale as a whole, which GetCombinedsaleItemList does not consult; check
        // it separately if the sale itself must be open.
        int start = 0;
        int end = 0;
        int has_all_story_flg = 0;
        int is_inapp_flg = 0;
        std::vector<CombinedsaleItem> combinedsale_item_list;

        std::shared_ptr<Texture> headline; ///< Filled by the screen.

        bool HasAllStoryFlg() const { return has_all_story_flg == 1; }
        // Gives copies in a new vector, which stays valid when this record is replaced. An empty
        // result means that no item's window contains now, or that the sale has no items.
        std::vector<CombinedsaleItem> GetCombinedsaleItemList(std::int64_t now) const;
    };

    std::vector<Combinedsale> combinedsale_list;
};

}
