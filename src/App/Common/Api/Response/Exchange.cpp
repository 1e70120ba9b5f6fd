/*
 * Looks up entries in the exchange records and ties each record type to its reader through a list
 * of field names. A search runs in two steps: the record finds an exchange in its list, and that
 * exchange then finds an item in its own list. Single look-ups hand out pointers into those lists,
 * so the record has to stay alive and unchanged while a result is in use.
 */
#include "App/Common/Api/Response/Exchange.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

const ExchangeMst::ExchangeInfo::ExchangeItem* ExchangeMst::ExchangeInfo::GetExchangeLisByExchangeItemCd(
    std::string_view exchangeItemCd) const
{
    return FindBy(exchange_item_list, &ExchangeItem::exchange_item_cd, exchangeItemCd);
}

const ExchangeMst::ExchangeInfo* ExchangeMst::GetExchangeLisByExchangeCd(std::string_view exchangeCd) const
{
    return FindBy(exchange_mst_list, &ExchangeInfo::exchange_cd, exchangeCd);
}

const ExchangeMst::ExchangeInfo* ExchangeMst::GetExchangeLisByCouponItemCd(std::string_view couponItemCd) const
{
    // One entry at most comes back, so this cannot list all the exchanges that share a
    // coupon_item_cd.
    return FindBy(exchange_mst_list, &ExchangeInfo::coupon_item_cd, couponItemCd);
}

std::vector<ExchangeMst::ExchangeInfo> ExchangeMst::GetExchangeListByTimeStamp(std::int64_t now) const
{
    // Tests the exchange's own window alone. Its items carry their own started_at and ended_at and
    // stay in the result even when now lies outside them, so a caller that needs current items has
    // to test those too. The entries are copies, item lists included.
    return Filter(exchange_mst_list,
                  [&](const ExchangeInfo& shop) { return InWindow(now, shop.started_at, shop.ended_at); });
}

const ExchangeList::ExchangeInfo::ExchangeItemInfo* ExchangeList::ExchangeInfo::GetByExchangeItemCd(
    std::string_view exchangeItemCd) const
{
    // A miss is logged here, unlike in ExchangeMst, so using this as a mere test for presence
    // leaves a log entry each time the item is absent.
    return FindOrLog(exchange_item_list, &ExchangeItemInfo::exchange_item_cd, exchangeItemCd,
                     "ExchangeItemCd:{}に対応したデータがありません");
}

const ExchangeList::ExchangeInfo* ExchangeList::GetByExchangeCd(std::string_view exchangeCd) const
{
    return FindOrLog(exchange_list, &ExchangeInfo::exchange_cd, exchangeCd,
                     "ExchangeCd:{}に対応したデータがありません");
}

// Boost.Describe sees just the members named here, so a field added to a struct also has to be
// added to its list. The macros must stand in the namespace that encloses the structs.
BOOST_DESCRIBE_STRUCT(ExchangeMst::ExchangeInfo::ExchangeItem, (),
                      (exchange_item_cd, present_item_cd, special_story_cd, still_cd, letter_cd, limit_type,
                       limit_count, coupon_count, filter_chara_cd, order_no, started_at, ended_at))
BOOST_DESCRIBE_STRUCT(ExchangeMst::ExchangeInfo, (),
                      (exchange_cd, exchange_name, coupon_item_cd, order_no, started_at, ended_at, exchange_item_list))
BOOST_DESCRIBE_STRUCT(ExchangeMst, (), (exchange_mst_list))
BOOST_DESCRIBE_STRUCT(ExchangeList::ExchangeInfo::ExchangeItemInfo, (),
                      (exchange_item_cd, already_have_flg, available_count))
BOOST_DESCRIBE_STRUCT(ExchangeList::ExchangeInfo, (), (exchange_cd, exchange_item_list))
BOOST_DESCRIBE_STRUCT(ExchangeList, (), (exchange_list))
BOOST_DESCRIBE_STRUCT(ExchangeHistory::ExchangeHistoryInfo, (),
                      (exchange_item_cd, history_date, history_count, history_from, history_to))
BOOST_DESCRIBE_STRUCT(ExchangeHistory, (), (exchange_history_list))
BOOST_DESCRIBE_STRUCT(ExchangeExec, (), (coupon_count_from, coupon_count_to))

}

RECORD_READER(App::Common::Api::ExchangeMst);
RECORD_READER(App::Common::Api::ExchangeList);
RECORD_READER(App::Common::Api::ExchangeHistory);
RECORD_READER(App::Common::Api::ExchangeExec);
