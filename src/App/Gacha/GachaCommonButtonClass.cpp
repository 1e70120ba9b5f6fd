/*
 * Works out how a tap on a draw button is paid for and what its dialog says, from balances,
 * tickets and the gacha record taken in at construction. A tap method picks the price and the
 * payment rule; the rule compares the balance with that price and ends in `Confirm` with before
 * and after counts, or in `Shortage` with what is needed and held. The tap methods are const and
 * deduct nothing, so a result reflects the balances passed in and goes stale once they change.
 */
#include "App/Gacha/GachaCommonButtonClass.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/Format.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Gacha
{

using Self = GachaCommonButtonClass;

bool Self::UserTicketStatus::HasTicket(const std::string& gachaCd) const
{
    // Summed over the whole list because one gacha may have several entries; entries of other
    // gachas are passed over.
    std::int64_t limited = 0;
    for (const auto& info : LimitedTicketInfoList)
        if (info.gacha_cd == gachaCd)
            limited += info.medal;
    return TicketCount + Over4TicketCount + Over5TicketCount + limited > 0;
}

TexturePtr Self::GachaSelectParams::Thumbnail(GachaImageType type) const
{
    // `find` rather than `[]`, which would insert a missing key and does not compile on a const
    // map. An image that was not supplied gives null.
    const auto found = ThumbnailSprites.find(type);
    return found == ThumbnailSprites.end() ? nullptr : found->second;
}

Self::GachaCommonButtonClass(std::int64_t userPointPurchasedValue, std::int64_t userPointFreeValue,
                             UserTicketStatus userTicketStatus, std::int64_t userGoldValue,
                             Api::GachaList::GachaListInfo drawGachaInfo, std::shared_ptr<const Api::ItemMst> itemMst,
                             Localize lang)
    : _userPointPurchasedValue(userPointPurchasedValue), _userPointFreeValue(userPointFreeValue),
      _userTicketStatus(std::move(userTicketStatus)), _userGoldValue(userGoldValue), lang(std::move(lang)),
      _drawGachaInfo(std::move(drawGachaInfo)), _itemMst(std::move(itemMst))
{
    // `this->` matters: the parameter of the same name hides the member and has already been moved
    // from, so a bare `lang` would test the wrong object.
    if (!this->lang)
        this->lang = [&language = LanguageManager::Instance()](std::string_view key) {
            return language.LocalizeText(key);
        };
}

// The texts stay empty here, so a caller must look at `GachaSelectFlg` before it shows them.
Self::GachaSelectParams Self::Shortage(int lackType, std::int64_t need, std::int64_t take)
{
    return {.GachaSelectFlg = false, .ContentLabelType = lackType, .NeedCount = need, .TakeCount = take};
}

// Leaves the before and after counts at zero; the payment rules fill them in afterwards.
Self::GachaSelectParams Self::Confirm(GachaSelType type, GachaImageType image, int draws,
                                      std::string_view currencyKey) const
{
    return {.SelType = type,
            .TitleText = Format(lang(LocalizeKey::GachaPlayButtonSimple), draws),
            .ContentText = Format(lang(LocalizeKey::GachaConfirm), lang(currencyKey), draws),
            .ImageType = image};
}

// Free gems are spent before paid ones, so the order of the tests is the rule itself. At a price
// of 300, 500 free gives `Free`; 100 free and 250 paid gives `Mix`; 0 free and 400 paid gives
// `Compensetion`.
Self::GachaSelectParams Self::GemRule(std::int64_t price, int draws) const
{
    const std::int64_t free = _userPointFreeValue;
    const std::int64_t paid = _userPointPurchasedValue;
    if (free >= price)
    {
        GachaSelectParams params = Confirm(GachaSelType::Free, GachaImageType::Dia, draws, LocalizeKey::Gem);
        params.beforeCount1 = free;
        params.afterCount1 = free - price;
        return params;
    }
    // At least one free gem is required, as otherwise a payment made wholly in paid gems would be
    // reported as mixed.
    if (free >= 1 && free + paid >= price)
    {
        GachaSelectParams params = Confirm(GachaSelType::Mix, GachaImageType::Dia, draws, LocalizeKey::Gem);
        params.beforeCount1 = free;
        params.afterCount1 = 0;
        params.beforeCount2 = paid;
        // Paid gems cover what the free ones do not: with 100 free, 250 paid and a price of 300,
        // the paid count goes from 250 to 50.
        params.afterCount2 = free + paid - price;
        return params;
    }
    if (paid >= price)
    {
        GachaSelectParams params = Confirm(GachaSelType::Compensetion, GachaImageType::Dia, draws, LocalizeKey::Gem);
        params.beforeCount1 = paid;
        params.afterCount1 = paid - price;
        return params;
    }
    // Reports both kinds together as held, since both could have counted towards the price.
    return Shortage(LackType::free, price, free + paid);
}

// Free gems are ignored even when they would cover the price, and the shortage reports the paid
// balance alone. `lackType` is handed on unchanged.
Self::GachaSelectParams Self::PaidOnly(std::int64_t price, int draws, int lackType) const
{
    const std::int64_t paid = _userPointPurchasedValue;
    if (paid < price)
        return Shortage(lackType, price, paid);
    GachaSelectParams params = Confirm(GachaSelType::Compensetion, GachaImageType::Dia, draws, LocalizeKey::Gem);
    params.beforeCount1 = paid;
    params.afterCount1 = paid - price;
    return params;
}

Self::GachaSelectParams Self::Gold(std::int64_t price, int draws) const
{
    if (_userGoldValue < price)
        return Shortage(LackType::coin, price, _userGoldValue);
    GachaSelectParams params = Confirm(GachaSelType::None, GachaImageType::Coin, draws, LocalizeKey::Gold);
    params.beforeCount1 = _userGoldValue;
    params.afterCount1 = _userGoldValue - price;
    return params;
}

Self::GachaSelectParams Self::OneDayButtonPush() const
{
    GachaSelectParams params = PaidOnly(_drawGachaInfo.price.discount, One, LackType::compensetion);
    // A shortage keeps its empty text; the discount wording replaces the general question just
    // when the draw can be paid.
    if (params.GachaSelectFlg)
        params.ContentText = lang(LocalizeKey::GachaComfirmDiscount);
    return params;
}

Self::GachaSelectParams Self::OneTimesButtonPush(const std::string& gachaCd, bool isGemOnly) const
{
    // A ticket goes before gems, whatever the gem balance. `isGemOnly` skips this branch, which
    // lets a caller get the gem offer for a player who does hold tickets.
    if (!isGemOnly && _userTicketStatus.HasTicket(gachaCd))
    {
        GachaSelectParams params = Confirm(GachaSelType::Ticket, GachaImageType::Ticket, One, LocalizeKey::GachaTicket);
        params.ItemMst = _itemMst;
        params.UserTicketStatus = _userTicketStatus;
        return params;
    }
    return GemRule(_drawGachaInfo.price.one, One);
}

Self::GachaSelectParams Self::TenTimesButtonPush() const
{
    return GemRule(_drawGachaInfo.price.ten, Ten);
}

Self::GachaSelectParams Self::OneTimesCoinButtonPush(const std::string& gachaPriceType) const
{
    // Any value other than "free" is charged in gold.
    if (gachaPriceType != "free")
        return Gold(_drawGachaInfo.price.one, One);
    // The free draw is offered whatever the gold.
    return {.SelType = GachaSelType::FreeCoin,
            .TitleText = Format(lang(LocalizeKey::GachaPlayButtonSimple), One),
            .ContentText = lang(LocalizeKey::GachaConfirmFree)};
}

Self::GachaSelectParams Self::TenTimesCoinButtonPush() const
{
    return Gold(_drawGachaInfo.price.ten, Ten);
}

Self::GachaSelectParams Self::OneTimePurchaseButtonPush() const
{
    return PaidOnly(_drawGachaInfo.price.one, One, LackType::free);
}

Self::GachaSelectParams Self::TenTimePurchaseButtonPush() const
{
    return PaidOnly(_drawGachaInfo.price.ten, Ten, LackType::free);
}

}
