#pragma once

#include "App/Exchange/ExchangeExecModalController.h"

namespace App::ExchangeShop
{

using Exchange::ExchangeLine;
using Exchange::PlayerLine;

/// One exchange line: its reward, its price in coupons, its limit and the time left.
class ExchangeItemShopListViewCell : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char CountLimit[] = "EXCHANGE_SHOP_EXCHANGE_COUNT_LIMIT";
        static constexpr char Day[] = "EXCHANGE_SHOP_LIMIT_DAY_TEXT";
        static constexpr char Hour[] = "EXCHANGE_SHOP_LIMIT_HOUR_TEXT";
        static constexpr char Minutes[] = "EXCHANGE_SHOP_LIMIT_MINUTES_TEXT";
    };

    /// The key and the number of a time left, in days, hours or minutes, never less than one minute.
    static std::pair<const char*, int> RemainTime(int second);
    /// The key of the count left under that kind of limit.
    static const char* LimitKey(const std::string& limitType);

    void Setup(TexturePtr texture, const ExchangeLine& line, const Api::ItemList::Item* couponItem,
               const std::string& name, std::int64_t endedAt, int countLimit, Action onClick);
    std::string GetRemainTimeText(int second) const;

    Ref<RawImage> thumbnailImage;
    Ref<CommonText> itemTitle;
    Ref<SceneObject> itemExchangeLimitParent;
    Ref<CommonText> itemExchangeLimitText;
    Ref<CommonText> couponCountText;
    Ref<CommonText> limitCountText;
    Ref<CommonButton> exchangeButton;
    Ref<SceneObject> soldOutObject;

private:
    Inject<LanguageManager> language;
    Inject<ApiRequestManager> api;
};

/// The lines of the exchange shown, sold-out ones last, narrowed by characters and reward kinds.
class ExchangeItemShopListViewController : public Component
{
public:
    using FilterList = std::vector<std::string>;

    static bool isViewCharacter(const FilterList& filter, const std::vector<std::string>& charaCdList,
                                const std::string& charaCd);
    static bool isViewItemType(const FilterList& filter, std::string_view word);
    /// In master order, with every sold-out line behind the others.
    static std::vector<PlayerLine> Ordered(std::vector<PlayerLine> lines,
                                           const Api::ExchangeMst::ExchangeInfo& exchange);

    void Init();
    /// Stops a rebuild that is still under way.
    void UpdateListByExchangeCd(std::string exchangeCd, FilterList filter);
    Routine GenerateExcahngeItemCell(std::string exchangeCd, FilterList filter);

    Ref<Exchange::ExchangeExecModalController> exchangeExecModal;
    Ref<SceneObject> attentionText;
    Ref<ExchangeItemShopListViewCell> cellTemplate;
    Ref<SceneObject> content;

private:
    Routine Rebuild(std::string exchangeCd, FilterList filter);

    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;

    Exchange::RewardMasters masters;
    Api::ExchangeMst exchangeMst;
    Api::ExchangeList exchangeList;
    Api::ItemList itemList;
    std::vector<std::string> charaCdList;
    Transient<RoutineHandle> rebuild;
};

}
