/*
 * Turns the two sale names of the my page record into sale types and describes the record for its
 * reader. Both getters go through one table, so a name means the same in either field, and they
 * parse it anew on each call.
 */
#include "App/Common/Api/Response/UserMypage.h"

#include "App/Common/Api/Response/ActionParameterFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{
namespace
{

// A new kind of sale needs both an enumerator and a row here; without the row its name ends as
// `None`.
UserMypage::SaleType SaleTypeOf(std::string_view text)
{
    using enum UserMypage::SaleType;
    return ParseName<UserMypage::SaleType>(text, {{"Billing", Billing},
                                                  {"Combinedsale", Combinedsale},
                                                  {"Billing_Card", Billing_Card},
                                                  {"Billing_Rookie", Billing_Rookie}})
        .value_or(None);
}

}

UserMypage::SaleType UserMypage::GetSaleType() const
{
    return SaleTypeOf(special_sale_type);
}

UserMypage::SaleType UserMypage::GetCombinedsaleSaleType() const
{
    return SaleTypeOf(combinedsale_special_sale_type);
}

// `thumbnail` is not in the list, so reflection does not see it.
BOOST_DESCRIBE_STRUCT(UserMypage::PopupPromoteCombinedsaleItem, (),
                      (shop_item_cd, billing_product_cd, inapp, price, item_cd, combinedsale_cd, combinedsale_item_cd,
                       start, end, constraint_type, buy_count, buy_limit))
BOOST_DESCRIBE_STRUCT(UserMypage, (),
                      (card_list, is_special_sale_flg, special_sale_type, remain_time, image_filename,
                       action_runner_info, combinedsale_is_special_sale_flg, combinedsale_special_sale_type,
                       combinedsale_remain_time, combinedsale_action_runner_info, popup_promote_combinedsale))

}

RECORD_READER(App::Common::Api::UserMypage);
