#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

/// The server is not told the two identifiers.
struct ShopTopRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& adId, const std::string& cviv, Callbacks callbacks = {});
};

struct ItemShopRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct MyAvatarShopRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct ShopBuyItemRequest : AbstractApiRequestBase
{
    struct BuyTypeCode
    {
        static constexpr int UsePoint = 1;
        static constexpr int UseGold = 2;
    };

    struct BuyClosetFlgCode
    {
        static constexpr int Normal = 0;
        static constexpr int BuyCloset = 1;
    };

    Routine Request(const std::string& shopItemCd, int buyCount, int buyType, int buyClosetFlg,
                    Callbacks callbacks = {});
};

struct CombinedSaleShopRequest : AbstractApiRequestBase
{
    enum class SaleMstType
    {
        Normal,
        Scenario,
        MyBirthday
    };

    Routine Request(SaleMstType saleMstType, Callbacks callbacks = {});
};

struct ScenarioSaleRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct MyBirthdayCombinedsaleTopRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct ExchangeShopListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct ExchangeExecRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& exchangeItemCd, int exchangeCount, Callbacks callbacks = {});
};

struct ExchangeHistoryRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& exchangeCd, Callbacks callbacks = {});
};

struct ShopListBillingProductRequest : AbstractApiRequestBase
{
    Routine Request(int purchaseType, Callbacks callbacks = {});
};

/// The last two arguments are for sets; the result's "payment_token" is the store's developer payload.
struct ShopPreBuyPointRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& billingProductCd, Callbacks callbacks = {}, int userShopConditionId = 0,
                    const std::optional<std::string>& shopItemCd = {});
};

struct SubscriptionStatusRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct MonthlySpecialDailyCheckRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PurchaseInfoRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

}
