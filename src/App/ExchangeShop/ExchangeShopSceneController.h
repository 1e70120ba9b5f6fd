/*
 * Declares the component behind the scene where coupons are exchanged. OnStart launches Initialize
 * as a routine, and the other private routines can likewise suspend in the middle of their work.
 * Parts of the view and the modals are held through public references, services are injected, and
 * the exchange data is held by value, so it lives as long as the component.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/ExchangeShop/ExchangeItemShopListViewController.h"
#include "App/Navigation/Shop.h"

namespace App::CommonUI::WebDialog
{
// Forward declarations are enough for these modals, as the class holds them through Ref; code that
// calls into them needs their full headers.
class BasicWebViewModalController;
}

namespace App::Exchange
{
class ExchangeFilterModalController;
class ExchangeHistoryModalController;
}

namespace App::ExchangeShop
{

/// Coupons traded for rewards: one exchange at a time, chosen from those open now.
class ExchangeShopSceneController : public Component
{
public:
    using SceneParam = Navigation::ExchangeShop::SceneParam;

    struct LocalizeKey
    {
        // These are keys for localised texts, not the texts themselves.
        static constexpr char SceneTitle[] = "EXCHANGE_SHOP_TITLE";
        static constexpr char HelpModalTitle[] = "EXCHANGE_SHOP_HELP_MODAL_TITLE";
        static constexpr char PickerTitle[] = "EXCHANGE_SHOP_EXCHANGE_MODAL_PICKER_TITLE";
        static constexpr char SelectTitle[] = "EXCHANGE_SHOP_EXCHANGE_SELECT_TITLE";
        static constexpr char LimitText[] = "EXCHANGE_SHOP_LIMIT_TEXT";
        static constexpr char ListAttention[] = "EXCHANGE_SHOP_LIST_ATTENTION_TEXT";
    };

    static Node Make();

    void ShowExchangeItem();
    void ShowExchangeFilter();
    void ShowExchangeHistory();
    void OnHelpButton();

    Ref<SceneObject> listTopView;
    Ref<SceneObject> listBottomView;
    /// Stands in the list's place until an exchange is chosen.
    Ref<SceneObject> chooseHint;
    Ref<CommonText> selectButtonText;
    Ref<CommonText> endTimeText;
    Ref<ListPickerModalController> listPicker;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> webViewModal;
    Ref<Exchange::ExchangeFilterModalController> filterModal;
    Ref<Exchange::ExchangeHistoryModalController> historyModal;
    Ref<ExchangeItemShopListViewController> listController;

protected:
    // An ordinary function can't co_await, so the work goes to a routine; the scene may not be
    // ready yet when OnStart returns.
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine LoadPackages();
    // Takes an exchange's code, whereas View takes the whole record.
    void ViewExchange(const std::string& exchangeCd);
    void View(const Api::ExchangeMst::ExchangeInfo& exchange);
    Routine PickExchange();
    Routine RequestHistory();

    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
    Inject<ICommonUIManager> ui;
    Inject<AppSceneManager> sceneManager;
    Inject<HeaderController> header;
    Inject<FooterController> footer;
    Inject<TextModalController> messageBox;

    Api::ExchangeMst exchangeMst;
    std::vector<Api::ExchangeMst::ExchangeInfo> exchangeMstList;
    Api::ExchangeHistory exchangeHistory;
    std::string activeExchangeCd;
    std::string activeExchangeName;
    std::vector<std::string> exchangeSelection;
    std::vector<std::string> exchangeFilterCdList;
    // Initialised here because a plain int member would otherwise start with an indeterminate
    // value.
    int exchangeNum = 1;
    SceneParam sceneParam;
};

}
