/*
 * Carries the data of one gacha from the list response to its panel, with open fields except for
 * the end time, whose setter keeps the label in step with it.
 */
#pragma once

#include "App/Common/Api/Response/Gacha.h"
#include "App/Common/Framework/Framework.h"

#include <map>

namespace App::GachaTop
{

/// A pickup card, as the top sums it up.
struct CardInfoClass
{
    std::string CardCode;
    std::string PrecentCode;
    std::int64_t Rarity = 0;
    std::string CharaCode;
    std::string LogoCode;
    std::string SignCode;
    std::int64_t PickupStatus = 0;
    std::string PickupInfo;
};

enum class PayType
{
    One = 0,
    Ten = 1,
    Discount = 2
};

/// One gacha of a page of the top.
class GachaTopDataClass
{
public:
    std::string GachaCode;
    // Starts at -1, neither 0 nor 1, until GachaPack writes the value of the response.
    int DiscountFlg = -1;
    int FreeFlg = -1;
    int NewFlg = -1;
    std::string DrawType;
    int PurchaseOnlyFlg = -1;
    std::string GachaType;
    int DrawRemainingCount = -1;
    std::int64_t StartTime = 0;
    std::vector<CardInfoClass> CardInfo;
    // Each pay type has an entry from the start, so at() finds a price of 0 in a record that was
    // not packed.
    std::map<PayType, int> PayConst{{PayType::One, 0}, {PayType::Ten, 0}, {PayType::Discount, 0}};
    std::vector<Api::GachaList::PortalListInfo> PortalList;
    int TenDiscountFlg = -1;
    int TenDiscountOriginalPrice = 0;
    std::vector<std::string> TenDiscountSerial;

    std::int64_t EndTime() const { return endTime; }
    /// Also writes the label: empty for an open end.
    void SetEndTime(std::int64_t value);
    const std::string& EndTimeLabel() const { return endTimeLabel; }

private:
    // Private, since a direct write would leave endTimeLabel showing the old time.
    std::int64_t endTime = 0;
    std::string endTimeLabel;
};

GachaTopDataClass GachaPack(const Api::GachaList::GachaListInfo& info);

}
