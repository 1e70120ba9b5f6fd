#include "App/Common/Api/Request/ShopRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

namespace
{

UserCall SaleList(CombinedSaleShopRequest::SaleMstType type)
{
    return {U::ShopListCombinedSale, {{"sale_mst_type", static_cast<int>(type)}}};
}

}

Routine ShopTopRequest::Request(const std::string& /*adId*/, const std::string& /*cviv*/, Callbacks callbacks)
{
    return Send({.user = {U::UserStatus}}, std::move(callbacks));
}

Routine ItemShopRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::ShopItem, M::Chara, M::Item, M::Avatar, M::Card, M::StorySpecial, M::Letter, M::Still,
                            M::Title, M::Present, M::Still},
                 .user = {U::UserStatus, U::UserEventStatus, U::ItemList, Fresh(U::ShopGetLimitItem),
                          Fresh(U::ShopItem), U::AvatarFavoriteList}},
                std::move(callbacks));
}

Routine MyAvatarShopRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Avatar, M::Voice, M::ShopItem, M::Item, M::Chara},
                 .user = {U::AvatarList, U::UserStatus, U::UserEventStatus, U::ItemList, Fresh(U::ShopGetLimitItem)}},
                std::move(callbacks));
}

Routine ShopBuyItemRequest::Request(const std::string& shopItemCd, int buyCount, int buyType, int buyClosetFlg,
                                    Callbacks callbacks)
{
    return Send({.forced = {{U::ShopBuyItem,
                             {{"shop_item_cd", shopItemCd},
                              {"buy_count", buyCount},
                              {"buy_type", buyType},
                              {"buy_closet_flg", buyClosetFlg}}},
                            U::UserStatus,
                            U::CardList,
                            U::StillList,
                            U::UserEventStatus,
                            U::PresentList,
                            U::StoryListSpecial,
                            U::AvatarList,
                            U::ItemList,
                            U::LetterList,
                            U::TitleHolder},
                 .codes = {"1020", "1204", "1401", "1402", "1403", "1411", "1412", "1417", "1418", "1806", "3001",
                           "1419", "3801", "3802"}},
                std::move(callbacks));
}

Routine CombinedSaleShopRequest::Request(SaleMstType saleMstType, Callbacks callbacks)
{
    return Send({.master = {M::ShopCombinedSale, M::Present}, .user = {U::UserStatus, SaleList(saleMstType)}},
                std::move(callbacks));
}

Routine ScenarioSaleRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::ShopCombinedSale, M::Present, M::Item, M::Card},
                 .user = {SaleList(CombinedSaleShopRequest::SaleMstType::Scenario), U::UserStatus, U::CardList}},
                std::move(callbacks));
}

Routine MyBirthdayCombinedsaleTopRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {SaleList(CombinedSaleShopRequest::SaleMstType::MyBirthday), U::BannerList}},
                std::move(callbacks));
}

Routine ExchangeShopListRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Exchange, M::Item, M::Card, M::Avatar, M::Letter, M::StorySpecial, M::Present, M::Still,
                            M::Chara},
                 .forced = {U::ExchangeList, U::ItemList}},
                std::move(callbacks));
}

Routine ExchangeExecRequest::Request(const std::string& exchangeItemCd, int exchangeCount, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::ExchangeExec, {{"exchange_item_cd", exchangeItemCd}, {"exchange_count", exchangeCount}}},
                    U::ExchangeList,
                    U::ItemList}},
        std::move(callbacks));
}

Routine ExchangeHistoryRequest::Request(const std::string& exchangeCd, Callbacks callbacks)
{
    return Send({.user = {{U::ExchangeHistory, {{"exchange_cd", exchangeCd}}}}}, std::move(callbacks));
}

Routine ShopListBillingProductRequest::Request(int purchaseType, Callbacks callbacks)
{
    return Send(
        {.user = {{U::ShopListBillingProduct, {{"purchase_type", purchaseType}}}, U::UserStatus, U::BannerList}},
        std::move(callbacks));
}

Routine ShopPreBuyPointRequest::Request(const std::string& billingProductCd, Callbacks callbacks,
                                        int userShopConditionId, const std::optional<std::string>& shopItemCd)
{
    const Json itemCd = shopItemCd ? Json(*shopItemCd) : Json(nullptr);
    return Send({.forced = {{U::ShopPrebuyPoint,
                             {{"billing_product_cd", billingProductCd},
                              {"user_shop_condition_id", userShopConditionId},
                              {"shop_item_cd", itemCd}}}},
                 .codes = {"1403", "1406", "1410"}},
                std::move(callbacks));
}

Routine SubscriptionStatusRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {U::SubscriptionStatus}}, std::move(callbacks));
}

Routine MonthlySpecialDailyCheckRequest::Request(Callbacks callbacks)
{
    return Send({.forced = {U::MonthlySpecialDailyCheck}}, std::move(callbacks));
}

Routine PurchaseInfoRequest::Request(Callbacks callbacks)
{
    return Send({.user = {U::PurchaseInfo}, .codes = {"0001"}}, std::move(callbacks));
}

}
