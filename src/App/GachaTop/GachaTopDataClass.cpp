/*
 * Turns one entry of the gacha list response into the record a panel of the top is loaded from,
 * with the end time passed through SetEndTime so that its label is made along with it.
 */
#include "App/GachaTop/GachaTopDataClass.h"

#include "Vestra/Utilities/UnixTime.h"

namespace App::GachaTop
{

void GachaTopDataClass::SetEndTime(std::int64_t value)
{
    endTime = value;
    // An empty label makes GachaTopContainerController::Init hide the term box.
    endTimeLabel =
        value == 0 ? std::string() : Vestra::Utilities::UnixTime::DateTimeToFormat(value, "MM / dd(ddd) HH:mm");
}

GachaTopDataClass GachaPack(const Api::GachaList::GachaListInfo& info)
{
    GachaTopDataClass data;
    data.StartTime = info.start;
    data.SetEndTime(info.end);
    data.GachaCode = info.gacha_cd;
    data.DrawType = info.draw_type;
    data.DiscountFlg = info.discount_flg;
    data.FreeFlg = info.free_flg;
    data.NewFlg = info.new_flg;
    data.PurchaseOnlyFlg = info.purchase_only_flg;
    data.GachaType = info.gacha_type;
    data.DrawRemainingCount = info.draw_remaining_count;
    // This replaces the whole map, so a pay type left out here would also lose its default of 0.
    data.PayConst = {
        {PayType::One, info.price.one}, {PayType::Ten, info.price.ten}, {PayType::Discount, info.price.discount}};
    data.PortalList = info.portal_list;
    data.TenDiscountFlg = info.ten_discount_flg;
    data.TenDiscountOriginalPrice = info.ten_discount_original_price;
    data.TenDiscountSerial = info.ten_discount_serial;
    return data;
}

}
