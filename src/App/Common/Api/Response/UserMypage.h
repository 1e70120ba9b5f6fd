/*
 * Holds the my page's card codes, two separate sale announcements and the items of a combined sale
 * popup. Each announcement has its own flag, type name, remaining time and action; the
 * `combinedsale_` prefix marks the second. The type getters do not look at the flags, so a caller
 * that cares about both must ask for both.
 */
#pragma once

#include "App/Common/Api/Response/ActionParameter.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
// The declaration is enough, since a `shared_ptr` member can point to an incomplete type.
class Texture;
}

namespace App::Common::Api
{

struct UserMypage
{
    enum class SaleType
    {
        // Also the answer for a name that the parser does not know, so it does not prove that the
        // field was empty.
        None,
        Billing,
        Combinedsale,
        Billing_Card,
        Billing_Rookie
    };

    struct PopupPromoteCombinedsaleItem
    {
        std::string shop_item_cd;
        std::string billing_product_cd;
        std::string inapp;
        int price = 0;
        std::string item_cd;
        std::string combinedsale_cd;
        std::string combinedsale_item_cd;
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::string constraint_type;
        std::int64_t buy_count = 0;
        std::int64_t buy_limit = 0;

        // Copies of the item share one texture.
        std::shared_ptr<Texture> thumbnail; ///< Filled by the screen.
    };

    /// One code a position; a position may come as "" or as null, and the two stay apart.
    std::vector<std::optional<std::string>> card_list;
    int is_special_sale_flg = 0;
    std::string special_sale_type;
    int remain_time = 0;
    std::string image_filename;
    Nested<ActionParameter> action_runner_info;
    int combinedsale_is_special_sale_flg = 0;
    std::string combinedsale_special_sale_type;
    int combinedsale_remain_time = 0;
    Nested<ActionParameter> combinedsale_action_runner_info;
    std::vector<PopupPromoteCombinedsaleItem> popup_promote_combinedsale;

    bool IsSpecialSaleFlg() const { return is_special_sale_flg == 1; }
    bool CombinedsaleIsSpecialSaleFlg() const { return combinedsale_is_special_sale_flg == 1; }
    SaleType GetSaleType() const;
    SaleType GetCombinedsaleSaleType() const;
};

}
