#pragma once

// The codes of the store's billing products.
namespace App::Shop::ShopConst
{

/// `purchase_type` of a billing product.
enum class ProductType
{
    Consumable = 0,
    Subscription = 1,
};

/// `sale_type` of a billing product: a sale has a buy limit.
enum class SaleType
{
    Normal = 0,
    Sale = 1,
};

}
