#pragma once

#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleListViews.h"

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::CommonUI
{
class PointDisplayController;
}

namespace App::Shop::Combinedsale
{
class CombinedsalePurchaseController;
class CombinedsaleSpecialPurchaseController;
}

namespace App::Shop::StorePurchase
{
class StorePurchaseFlow;
}

namespace App::Shop::CombinedsaleShop
{

class CombinedsaleFinishController;

/// The tabs of the shop, in their order.
enum class SaleTab
{
    Event,
    Resident,
    Personal,
};

/// The sets on sale now, by tab: all of them and each kind, in the server's order.
struct SaleLists
{
    std::vector<UserSet> all;
    std::vector<UserSet> event;
    std::vector<UserSet> resident;
    std::vector<UserSet> personal;

    /// A filter code keeps only the sets of that code; without a store, sets sold for real money are left out.
    static SaleLists Of(const std::vector<UserSet>& sets, std::int64_t now, const std::string& filterCode,
                        bool isWebPayment);
    /// The tab that opens: the personal one when it has sets, else the event one, but with a filter the resident one
    /// when only that has sets.
    SaleTab FirstTab(bool isFiltered) const;
};

/// The shop of sets, sold for gems, gold, an advert or real money, in three tabs. With the birthday flag it sells the
/// player's birthday sets.
class CombinedsaleController : public Component, public ICombinedsaleShop
{
public:
    using SceneParam = Navigation::Combinedsale::SceneParam;

    enum class CombinedsaleShopErrorCode
    {
        ErrorProcessPurchase = 16000,
        ErrorRetryBuyPoint = 16001,
        ErrorBuyPoint = 16002,
        ErrorCommunication = 17000,
        ErrorCommunicationDisposed = 17001,
    };

    struct LocalizeKey
    {
        static constexpr char SceneTitle[] = "COMBINED_SALE_SHOP_TITLE";
        static constexpr char PositiveButton[] = "YES";
        static constexpr char NotSaleError[] = "ITEM_SHOP_ERROR_NOT_SALE";
        static constexpr char MyBirthdaySceneTitle[] = "MYBIRTHDAY_COMBINED_SALE_TOP_TITLE";
        static constexpr char ExpiredNotSaleError[] = "COMBINED_SALE_SHOP_NOTHING_ERROR";
        static constexpr char NoteModalTitle[] = "MYBIRTHDAY_COMBINED_SALE_TOP_NOTE_MODAL_TITLE";
        static constexpr char NoteModalMessage[] = "MYBIRTHDAY_COMBINED_SALE_TOP_NOTE_MODAL_MESSAGE";
        static constexpr char EventAttentionNothing[] = "COMBINED_SALE_SHOP_EVENT_ATTENTION_NOTHING";
        static constexpr char ResidentAttentionNothing[] = "COMBINED_SALE_SHOP_RESIDENT_ATTENTION_NOTHING";
        static constexpr char PersonalAttentionNothing[] = "COMBINED_SALE_SHOP_PERSONAL_ATTENTION_NOTHING";
        static constexpr char AttentionFiltered[] = "COMBINED_SALE_SHOP_ATTENTION_FILTERED";
        static constexpr char RewardedAdErrorTitle[] = "REWARDED_ADVERTISEMENT_ERROR_TITLE";
        static constexpr char RewardedAdErrorAdNotReady[] = "REWARDED_ADVERTISEMENT_ERROR_AD_NOT_READY";
        static constexpr char Decide[] = "DECIDE";
    };

    static Node Make();

    // What the lists ask for.
    void OnClickDetails(const MstItem& mstItem, const UserItem& item, const UserSet& set) override;
    void OnClickWatchAds(const MstItem& mstItem, const UserItem& item, const UserSet& set) override;
    void PlayTalk(const std::string& ticketCd) override;
    void OnNoteButton() override;
    void OnDigestButton(const std::string& ticketCd) { PlayTalk(ticketCd); }

    /// The paid-gem display's button: the gem shop.
    void OnClickPurchaseButton();
    void OnClickPurchaseButton(const MstItem& mstItem, const UserItem& item, int count, const std::string& filterType);
    void ReloadCombinedsaleList();
    void ShowHeaderFooter();
    void Back();

    Ref<CommonUI::PointDisplayController> _freeGemDisplay;
    Ref<CommonUI::PointDisplayController> _paidGemDisplay;
    Ref<PageScrollViewController> _tabPageScrollViewController;
    Ref<ScrollListViewController> _scrollViewControllerEvent;
    Ref<ScrollListViewController> _scrollViewControllerResident;
    Ref<ScrollListViewController> _scrollViewControllerPersonal;
    Ref<SceneObject> _attentionEvent;
    Ref<SceneObject> _attentionResident;
    Ref<SceneObject> _attentionPersonal;
    Ref<Combinedsale::CombinedsalePurchaseController> _combinedsalePurchaseController;
    Ref<Combinedsale::CombinedsaleSpecialPurchaseController> _combinedsaleSpecialPurchaseController;
    Ref<CombinedsaleFinishController> _combinedsaleFinishController;
    Ref<StorePurchase::StorePurchaseFlow> _storePurchase;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> _commonStoryPlayer;

protected:
    void OnStart() override { StartRoutine(Init()); }

private:
    Routine Init();
    Routine StartRequestAPI();
    Routine CreateList();
    SaleLists ListsOnSale() const;
    Routine LoadImages(std::vector<std::string> combinedsaleCds);
    Routine InitializeStore();
    Routine Purchase(MstItem mstItem, UserItem item, int count, std::string filterType);
    Routine BuyItem(MstItem mstItem, int count, bool payInGems);
    Routine Reload();
    Routine PlayDigest(std::string ticketCd);

    void RegisterAdvertHandlers();
    void OnRewardedAdFailedToDisplay(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayed(const std::string& adUnitId);
    void OnRewardedAdReceivedReward(const std::string& adUnitId, const std::string& reward, const std::string& adInfo);
    void ShowAdvertError(const std::string& message);

    /// Without a back action the header's own goes back through the history.
    void SetUpHeader(Action onBack);
    void SetAttentions(bool isFiltered);
    void ShowTabs(const SaleLists& lists);
    bool ShowShortage(const MstItem& mstItem, int count);
    void OnBuyError(const std::string& status, const std::string& message);
    void ShowMessage(const std::string& message, std::string_view titleKey, Action follow = {});
    void ShowPoints();
    std::string Localize(std::string_view key) const;

    Inject<VestraAppManager> _vestraAppManager;
    Inject<ApiRequestManager> _apiRequestManager;
    Inject<PackageDataManager> _packageDataManager;
    Inject<LanguageManager> _languageManager;
    Inject<SystemSoundManager> _systemSoundManager;
    Inject<ICommonUIManager> _commonUIManager;
    Inject<HeaderController> _headerController;
    Inject<FooterController> _footerController;
    Inject<TextModalController> _textModalController;
    Inject<AppSceneManager> _appSceneManager;

    SceneParam sceneParam;
    std::string _filteredCombinedsaleCode;
    bool _isMyBirthday = false;
    Api::ShopCombinedsale _shopCombinedsale;
    Api::PresentMst _presentMst;
    Api::UserStatus _userStatus;
    Api::ShopListCombinedsale _shopListCombinedSale;
    // What the last advert was started for.
    MstItem _combinedsaleItemMst;
    UserItem _combinedsaleItem;
    UserSet _combinedsale;
    bool isLoaded = false;
};

}

namespace App::Shop
{
using CombinedsaleShop::CombinedsaleController;
}
