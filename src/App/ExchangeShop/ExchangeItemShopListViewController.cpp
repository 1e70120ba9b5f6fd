/*
 * Builds the shop's list of exchange lines and decides what each cell shows. After Init has read
 * the masters, UpdateListByExchangeCd starts a rebuild that clears the old cells, rereads the
 * player's data, sorts the lines and adds cells one at a time as their thumbnails load. The filter
 * is one flat list mixing character codes and reward words, and a line with a known reward must
 * pass a test for each. A cell's button opens the exchange modal with a callback that starts the
 * same rebuild again.
 */
#include "App/ExchangeShop/ExchangeItemShopListViewController.h"
#include "App/Common/Api/ApiRequestManager.h"

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/UI/UI.h"
#include "Vestra/Utilities/UnicodeUtil.h"

namespace App::ExchangeShop
{

namespace
{

using Exchange::ExchangeConfig;
using Exchange::RewardKind;

constexpr int Day = 86400;
constexpr int Hour = 3600;
constexpr int Minute = 60;

bool Contains(const std::vector<std::string>& list, std::string_view value)
{
    return std::ranges::find(list, value) != list.end();
}

// Tells reward words from character codes in the mixed filter; a word missing here would not
// narrow the list on its own.
const std::vector<std::string> RewardWords{ExchangeConfig::Avatar, ExchangeConfig::Card,  ExchangeConfig::Item,
                                           ExchangeConfig::Story,  ExchangeConfig::Still, ExchangeConfig::Letter};

}

// The cell

std::pair<const char*, int> ExchangeItemShopListViewCell::RemainTime(int second)
{
    // Units are rounded down: 90000 seconds give 1 day, 7199 give 1 hour and 3599 give 59 minutes.
    if (second > Day - 1)
        return {LocalizeKey::Day, second / Day};
    if (second > Hour - 1)
        return {LocalizeKey::Hour, second / Hour};
    // An end already past gives a negative time, which lands here too and reads as one minute.
    if (second < Minute)
        return {LocalizeKey::Minutes, 1};
    return {LocalizeKey::Minutes, second / Minute};
}

const char* ExchangeItemShopListViewCell::LimitKey(const std::string& limitType)
{
    using LimitType = ExchangeConfig::LimitType;
    if (limitType == ExchangeConfig::Monthly)
        return ExchangeConfig::LimitTypeName.at(LimitType::Monthly);
    if (limitType == ExchangeConfig::Weekly)
        return ExchangeConfig::LimitTypeName.at(LimitType::Weekly);
    if (limitType == ExchangeConfig::Dayly)
        return ExchangeConfig::LimitTypeName.at(LimitType::Dayly);
    // A type that is none of the three falls back to the plain count text.
    return LocalizeKey::CountLimit;
}

std::string ExchangeItemShopListViewCell::GetRemainTimeText(int second) const
{
    const auto [key, value] = RemainTime(second);
    return language->Format(key, value);
}

void ExchangeItemShopListViewCell::Setup(TexturePtr texture, const ExchangeLine& line,
                                         const Api::ItemList::Item* couponItem, const std::string& name,
                                         std::int64_t endedAt, int countLimit, Action onClick)
{
    thumbnailImage->SetTexture(std::move(texture));
    itemTitle->SetText(Vestra::Utilities::UnicodeUtil::ReplaceSpToNbsp(name));
    couponCountText->SetText(std::to_string(line.coupon_count));

    const bool hasEnd = endedAt != 0 || line.ended_at != 0;
    itemExchangeLimitParent->SetActive(hasEnd);
    if (hasEnd)
    {
        // The line's own end wins over the exchange's, and zero means that no end is set.
        const std::int64_t end = line.ended_at != 0 ? line.ended_at : endedAt;
        itemExchangeLimitText->SetText(
            GetRemainTimeText(static_cast<std::int32_t>(end) - static_cast<std::int32_t>(api->Timestamp())));
    }

    // A limit_count below 1 hides the count text, while the sold-out cover follows countLimit
    // alone.
    limitCountText->SetActive(line.limit_count >= 1);
    if (line.limit_count >= 1)
        limitCountText->SetText(language->Format(LimitKey(line.limit_type), countLimit));
    soldOutObject->SetActive(countLimit == 0);

    exchangeButton->onClick.Set(std::move(onClick));
    // The button needs a coupon entry, a count left and enough coupons: at a price of 5, holding 4
    // keeps it off. Testing couponItem first keeps the last comparison from reading through null.
    exchangeButton->SetInteractable(couponItem && countLimit != 0 && couponItem->item_count >= line.coupon_count);
}

// The list

bool ExchangeItemShopListViewController::isViewCharacter(const FilterList& filter,
                                                         const std::vector<std::string>& charaCdList,
                                                         const std::string& charaCd)
{
    // A filter naming only reward kinds lets every character through. Once it names a character, a
    // line passes only if its own code is listed, so picking two characters shows the lines of
    // either.
    const bool namesCharacter =
        std::ranges::any_of(filter, [&](const std::string& entry) { return Contains(charaCdList, entry); });
    return !namesCharacter || Contains(filter, charaCd);
}

bool ExchangeItemShopListViewController::isViewItemType(const FilterList& filter, std::string_view word)
{
    // Kinds are judged apart from characters: with one character and ExchangeConfig::Card chosen,
    // only that character's cards pass both tests.
    const bool namesKind =
        std::ranges::any_of(filter, [](const std::string& entry) { return Contains(RewardWords, entry); });
    return !namesKind || Contains(filter, word);
}

std::vector<PlayerLine> ExchangeItemShopListViewController::Ordered(std::vector<PlayerLine> lines,
                                                                    const Api::ExchangeMst::ExchangeInfo& exchange)
{
    const auto orderOf = [&exchange](const PlayerLine& line) {
        const ExchangeLine* master = exchange.GetExchangeLisByExchangeItemCd(line.exchange_item_cd);
        return master ? master->order_no : 0;
    };
    std::ranges::stable_sort(lines, {}, orderOf);
    // Partitioning stably after the sort keeps master order within both groups: orders 3, 1 (sold
    // out) and 2 come out as 2, 3, 1.
    std::ranges::stable_partition(lines, [](const PlayerLine& line) { return line.available_count != 0; });
    return lines;
}

void ExchangeItemShopListViewController::Init()
{
    ui->InputNG();
    masters = Exchange::RewardMasters::Read(*api);
    exchangeMst = api->Get<Api::ExchangeMst>();
    exchangeList = api->Get<Api::ExchangeList>();
    itemList = api->Get<Api::ItemList>();
    std::vector<Api::CharaMst::Chara> charas = api->Get<Api::CharaMst>().chara_mst_list;
    // The same type test as in the filter modal, so the character codes it returns are recognised
    // by isViewCharacter.
    std::erase_if(charas, [](const auto& chara) { return chara.type != Api::CharaMst::CharaType::Main; });
    std::ranges::stable_sort(charas, {}, [](const auto& chara) { return std::atoi(chara.chara_cd.c_str()); });
    charaCdList.clear();
    for (const auto& chara : charas)
        charaCdList.push_back(chara.chara_cd);
    exchangeExecModal->Init();
    attentionText->SetActive(true);
}

void ExchangeItemShopListViewController::UpdateListByExchangeCd(std::string exchangeCd, FilterList filter)
{
    // Two rebuilds at once would both fill the list.
    rebuild->Stop();
    rebuild = StartRoutine(Rebuild(std::move(exchangeCd), std::move(filter)));
}

Routine ExchangeItemShopListViewController::Rebuild(std::string exchangeCd, FilterList filter)
{
    // The template sits among the cells and has to survive for the next copies.
    for (const Ref<SceneObject>& child : content->Children())
        if (child != cellTemplate->Owner())
            Destroy(child);
    // An exchange can change counts and coupons, so both are read anew, while the masters stay as
    // Init read them.
    exchangeList = api->Get<Api::ExchangeList>();
    itemList = api->Get<Api::ItemList>();
    co_await GenerateExcahngeItemCell(std::move(exchangeCd), std::move(filter));
}

Routine ExchangeItemShopListViewController::GenerateExcahngeItemCell(std::string exchangeCd, FilterList filter)
{
    const auto* exchange = exchangeMst.GetExchangeLisByExchangeCd(exchangeCd);
    const auto* userExchangeInfo = exchangeList.GetByExchangeCd(exchangeCd);
    if (!exchange || !userExchangeInfo)
    {
        co_await NextFrame();
        co_return;
    }
    const std::vector<PlayerLine> lines = Ordered(userExchangeInfo->exchange_item_list, *exchange);
    const Api::ItemList::Item* coupon = itemList.GetByItemCd(exchange->coupon_item_cd);
    // A copy, since the thumbnail callbacks keep it and the next rebuild replaces itemList.
    const std::optional<Api::ItemList::Item> couponItem = coupon ? std::optional(*coupon) : std::nullopt;
    exchangeExecModal->UpdateCouponCount(itemList, exchange->coupon_item_cd);

    int viewCount = 0;
    for (const PlayerLine& line : lines)
    {
        const auto cell = Instantiate(cellTemplate, content);
        // Cells start hidden, and those the filter drops stay hidden under content until the next
        // rebuild clears them.
        cell->Owner()->SetActive(false);
        const ExchangeLine* master = exchange->GetExchangeLisByExchangeItemCd(line.exchange_item_cd);
        if (!master || !isViewCharacter(filter, charaCdList, master->filter_chara_cd))
            continue;
        const Exchange::Reward reward = Exchange::RewardOf(*master, masters, /*decorated=*/true);
        if (reward.kind == RewardKind::None)
        {
            cell->Owner()->SetActive(true); // As the template leaves it.
            continue;
        }
        if (!isViewItemType(filter, Exchange::RewardWord(reward.kind)))
            continue;
        // Stories and stills count as shown even when the reward isn't found, which keeps the
        // empty notice away.
        const bool isCounted = reward.isFound || reward.kind == RewardKind::Story || reward.kind == RewardKind::Still;
        if (reward.isFound)
        {
            // The locals are captured by value because a click comes after this loop has moved on.
            // The texture is taken from the cell at click time, once the thumbnail has been set.
            const Action onClick = Guard(this, [this, master = *master, line, couponCd = exchange->coupon_item_cd,
                                                reward, cell, exchangeCd, filter] {
                exchangeExecModal->SetupToShow(
                    master, line, couponCd, reward.name, cell->thumbnailImage->GetTexture(),
                    reward.kind == RewardKind::Item ? std::optional(reward.description) : std::nullopt,
                    Guard(this, [this, exchangeCd, filter] { UpdateListByExchangeCd(exchangeCd, filter); }),
                    /*isFirstOpen=*/true);
            });
            // Waiting here makes the cells appear in list order, one after another.
            co_await Exchange::LoadRewardThumbnail(
                Exchange::PictureOf(reward, *master, masters),
                [cell, master = *master, couponItem, reward, endedAt = exchange->ended_at,
                 available = line.available_count, onClick](TexturePtr texture) {
                    if (cell)
                        cell->Setup(std::move(texture), master, couponItem ? &*couponItem : nullptr, reward.name,
                                    endedAt, available, onClick);
                });
        }
        if (isCounted)
            ++viewCount;
        cell->Owner()->SetActive(true);
    }
    attentionText->SetActive(viewCount == 0);
}

}
