#pragma once

#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::ItemDialog
{
class ChangeList;
}

namespace App::Shop::CombinedsaleShop
{

class CombinedsaleFinishModalContent : public Component
{
public:
    Ref<CommonText> messageText;
    /// Starts hidden.
    Ref<CommonText> attentionText;
    Ref<CommonUI::ItemDialog::ChangeList> changes;
};

/// The end of a set purchase: what the set held and, when it was paid in gems or gold, the balance before and after.
/// Each form runs its follow-up action once the player has closed it.
class CombinedsaleFinishController : public Component
{
public:
    using MstItem = Api::ShopCombinedsale::Combinedsale::CombinedsaleItem;

    struct LocalizeKey
    {
        static constexpr char TitleKey[] = "COMBINED_SALE_SHOP_FINISH_TITLE";
        static constexpr char PositiveKey[] = "DECIDE";
        static constexpr char GemKey[] = "GEM";
        static constexpr char GoldKey[] = "GOLD";
        static constexpr char FinishMessageDefaultKey[] = "COMBINED_SALE_SHOP_FINISH_MESSAGE_DEFAULT";
        static constexpr char FinishMessageItemKey[] = "COMBINED_SALE_SHOP_FINISH_MESSAGE_ITEM";
        static constexpr char FinishMessageStoryKey[] = "COMBINED_SALE_SHOP_FINISH_MESSAGE_STORY";
        static constexpr char FinishMessageStillKey[] = "COMBINED_SALE_SHOP_FINISH_MESSAGE_STILL";
        static constexpr char FinishMessageLetterKey[] = "COMBINED_SALE_SHOP_FINISH_MESSAGE_LETTER";
        static constexpr char ScenarioTitleKey[] = "SCENARIO_SHOP_FINISH_TITLE";
        static constexpr char ScenarioFinishMessageKey[] = "SCENARIO_SHOP_FINISH_MESSAGE";
        static constexpr char ScenarioFinishAttentionKey[] = "SCENARIO_SHOP_FINISH_ATTENTION";
    };

    static Node Make();

    /// After a purchase for gems, gold or nothing: `purchasedCount` sets of `combinedsaleItemMst`.
    void Show(const MstItem& combinedsaleItemMst, std::int64_t purchasedCount, const Api::ShopBuyItem& shopBuyItem,
              Action action);
    /// After a purchase through the store.
    void Show(Action action);
    /// After one set of the scenario sale; `isOverlap` when the player owned one of its cards already.
    void ScenarioSaleShow(bool isOverlap, const MstItem& combinedsaleItemMst, const Api::ShopBuyItem& shopBuyItem,
                          Action action);
    /// One balance row.
    void SetChangeValue(std::string_view valueNameKey, std::int64_t before, std::int64_t after);
    void Close(Action action = {});
    bool IsShowing() const;

    Ref<CombinedsaleFinishModalContent> contentTemplate;

private:
    CombinedsaleFinishModalContent& Setup(std::string_view titleKey, const std::string& message, Action action);

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Ref<CombinedsaleFinishModalContent> instantiatedContent;
};

}

namespace App::Shop
{
using CombinedsaleShop::CombinedsaleFinishController;
}
