/*
 * Holds exchange data as plain structs, with look-ups over nested vectors. ExchangeMst and
 * ExchangeList can be joined through exchange_cd and exchange_item_cd: the first has names, time
 * windows and limits, the second the already-have flag and the available count. ExchangeHistory
 * and ExchangeExec carry values alone and have no methods.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct ExchangeMst
{
    struct ExchangeInfo
    {
        struct ExchangeItem
        {
            std::string exchange_item_cd;
            std::string present_item_cd;
            std::string special_story_cd;
            std::string still_cd;
            std::string letter_cd;
            std::string limit_type;
            int limit_count = 0;
            int coupon_count = 0;
            std::string filter_chara_cd;
            int order_no = 0;
            std::int64_t started_at = 0;
            std::int64_t ended_at = 0;
        };

        std::string exchange_cd;
        std::string exchange_name;
        std::string coupon_item_cd;
        int order_no = 0;
        std::int64_t started_at = 0;
        std::int64_t ended_at = 0;
        std::vector<ExchangeItem> exchange_item_list;

        // The pointer aims into exchange_item_list. The attribute lets Clang warn when the call is
        // made on a temporary whose list is gone by the time the pointer is used.
        const ExchangeItem* GetExchangeLisByExchangeItemCd(std::string_view exchangeItemCd) const
            [[clang::lifetimebound]];
    };

    // Adding, removing or reordering entries can leave pointers from earlier look-ups dangling or
    // aimed at another exchange.
    std::vector<ExchangeInfo> exchange_mst_list;

    // Null when no exchange has the code, so check the result before asking it for an item.
    const ExchangeInfo* GetExchangeLisByExchangeCd(std::string_view exchangeCd) const [[clang::lifetimebound]];
    const ExchangeInfo* GetExchangeLisByCouponItemCd(std::string_view couponItemCd) const [[clang::lifetimebound]];
    // Returned by value, hence no lifetimebound: the result owns its entries and is empty when no
    // window fits.
    std::vector<ExchangeInfo> GetExchangeListByTimeStamp(std::int64_t now) const;
};

/// Both look-ups log an error when they find nothing.
struct ExchangeList
{
    struct ExchangeInfo
    {
        struct ExchangeItemInfo
        {
            std::string exchange_item_cd;
            int already_have_flg = 0;
            int available_count = 0;
        };

        std::string exchange_cd;
        std::vector<ExchangeItemInfo> exchange_item_list;

        const ExchangeItemInfo* GetByExchangeItemCd(std::string_view exchangeItemCd) const [[clang::lifetimebound]];
    };

    std::vector<ExchangeInfo> exchange_list;

    const ExchangeInfo* GetByExchangeCd(std::string_view exchangeCd) const [[clang::lifetimebound]];
};

struct ExchangeHistory
{
    struct ExchangeHistoryInfo
    {
        std::string exchange_item_cd;
        std::int64_t history_date = 0;
        int history_count = 0;
        int history_from = 0;
        int history_to = 0;
    };

    std::vector<ExchangeHistoryInfo> exchange_history_list;
};

struct ExchangeExec
{
    int coupon_count_from = 0;
    int coupon_count_to = 0;
};

}
