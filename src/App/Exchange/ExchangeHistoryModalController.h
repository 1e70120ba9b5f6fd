/*
 * Declares the cell and the modal that list past exchanges: the modal copies its template cell
 * once per history entry and fills a copy through SetUp when its thumbnail arrives.
 */
#pragma once

#include "App/Exchange/ExchangeConfig.h"

namespace App::Exchange
{

class ExchangeHistoryCell : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char Date[] = "EXCHANGE_SHOP_HISTORY_DATE_TEXT";
        static constexpr char Count[] = "EXCHANGE_SHOP_HISTORY_COUNT_TEXT";
    };

    void SetUp(TexturePtr thumbnail, const std::string& name, std::int64_t historyDate, int historyFrom, int historyTo);

    Ref<RawImage> thumbnailImage;
    Ref<CommonText> itemNameText;
    Ref<CommonText> dateText;
    Ref<CommonText> countText;

private:
    Inject<LanguageManager> language;
};

/// The player's past exchanges of one exchange, in the server's order.
class ExchangeHistoryModalController : public Component
{
public:
    static Node Make();

    // Has to run before SetupToShow, which looks up lines and rewards in the masters read here.
    void Init();
    Routine SetupToShow(std::vector<Api::ExchangeHistory::ExchangeHistoryInfo> histories, std::string exchangeCd,
                        std::string exchangeName);

    // Sits under cellParent, switched off while cells are copied from it, and is the one child
    // that the cleanup spares.
    Ref<ExchangeHistoryCell> cellBase;
    Ref<SceneObject> cellParent;
    Ref<SceneObject> modalContent;
    Ref<SceneObject> attentionText;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;

    RewardMasters masters;
    Api::ExchangeMst exchangeMst;
};

}
