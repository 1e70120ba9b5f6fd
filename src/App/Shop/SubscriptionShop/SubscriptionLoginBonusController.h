#pragma once

#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/LoginBonus.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/UI/Picker/PickerGroup.h"
#include "App/Shop/SubscriptionShop/DailySheetPosition.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

#include <map>

namespace Engine
{
class Animator;
}

namespace App::Shop::SubscriptionShop
{

/// The item pictures of the bonuses, kept for the life of the controller.
class PanelDataCache
{
public:
    bool IsImageExist(const std::string& itemCd) const { return itemImageDict.contains(itemCd); }
    /// Each code is kept once.
    void SetImageData(TexturePtr image, const std::string& itemCd) { itemImageDict.emplace(itemCd, std::move(image)); }
    /// None for a code that is not kept.
    TexturePtr GetTexture2DByItemCd(const std::string& itemCd) const;

private:
    std::map<std::string, TexturePtr> itemImageDict;
};

/// One panel of a sheet.
class DailySubscriptionItemControl : public Component
{
public:
    void SetItemImage(TexturePtr image);
    /// Empty hides it.
    void SetCounterMessage(const std::string& message);
    void SetEnableNextMessage(bool enable);
    void SetEnableClearImage(bool enable);

    Ref<RawImage> itemImage;
    Ref<CommonText> dayCounterText;
    Ref<SceneObject> nextMessageObject;
    Ref<SceneObject> clearImageObject;
    Ref<CommonText> counterText;
};

/// An entry a sheet; those beyond the sheets are hidden.
class DailySubscriptionSheetPickerController : public Common::UI::PickerGroup
{
public:
    /// `callback` is given the picked sheet's number, from 1; `firstSelect` is the entry selected first, from 0.
    void Init(std::function<void(int)> callback, int firstSelect);
    /// The entry at `index`, from 0.
    void OnClickPickerButton(int index);
    Ref<PickerContainerController> GetPickerContainerController(int index) const;

    std::vector<Ref<Common::UI::PickerGroupContentItem>> pickerGroupContentList;

private:
    std::function<void(int)> callback;
};

class DailySubscriptionLoginBonusContent : public Component
{
public:
    Ref<DailySubscriptionSheetPickerController> sheetPickerController;
    /// One a sheet, in sheet order; the shown sheet's is active.
    std::vector<Ref<SceneObject>> sheets;
    std::vector<Ref<DailySubscriptionItemControl>> loginBonusItems;
    Ref<SceneObject> middleWindowObject;
    Ref<CommonText> nextSheetDayCountText;
    Ref<DailySubscriptionItemControl> todayItem;
    Ref<SceneObject> todayBonusPanelObject;
    Ref<CommonText> todayItemText;
    Ref<Animator> alphaAnimation;

    static constexpr char FadeInName[] = "FadeIn";
    void Play();
};

class MonthlySubscriptionLoginBonusContent : public Component
{
public:
    /// Its entrance, a fade-in with it.
    static constexpr char AnimationName[] = "Default";

    Ref<RawImage> monthlyItem;
    Ref<CommonText> monthlyItemText;
    Ref<Animator> animation;

    void Play();
};

class ReceiveItemContent : public Component
{
public:
    Ref<CommonText> itemNameText;
    Ref<RawImage> itemImage;
    Ref<CommonText> createDateText;
    Ref<CommonText> receiveDateText;
    Ref<CommonText> howText;
};

class DailySubscriptionHistoryModalContent : public Component
{
public:
    Ref<SceneObject> rootObject;
    Ref<SceneObject> receiveItemsRect;
    Ref<SceneObject> receiveItemEmptyObject;
};

class SubscriptionLoginBonusController;

/// The daily bonus presents received so far, a row each.
class DailySubscriptionHistoryModalController : public Component
{
public:
    static constexpr int OrderInLayer = 11;
    static constexpr char TitleKey[] = "DAILY_SUBSCRIPTION_HISTORY_TITLE";
    static constexpr char CreateDateKey[] = "DAILY_SUBSCRIPTION_HISTORY_CREATE_DATE";
    static constexpr char ReceiveDateKey[] = "DAILY_SUBSCRIPTION_HISTORY_RECEIVE_DATE";
    static constexpr char NumValueWithItemName[] = "NUM_VALUE_WITH_ITEM_NAME";

    static Node Make();

    /// Builds the rows anew from the controller's last load.
    void SetupModal(const SubscriptionLoginBonusController& controller);
    void Show();
    void Close(Action endAction = {});

    Ref<CommonModalController> frame;
    Ref<DailySubscriptionHistoryModalContent> dailySubscriptionHistoryModalObject;
    Ref<ReceiveItemContent> receiveItemContent;

private:
    Inject<LanguageManager> language;
};

/// The daily bonus presents of a subscriber, one sheet of panels after another and then a loop sheet, with the monthly
/// bonus after it when that has just been granted. The server grants; this only shows.
class SubscriptionLoginBonusController : public Component
{
public:
    enum class Status
    {
        None,
        Setup,
        Show,
        End
    };

    static constexpr float AlphaValue = 1.0f;

    struct LocalizeKey
    {
        static constexpr char PanelDayCounter[] = "DAILY_SUBSCRIPTION_PANEL_DAY_COUNTER";
        static constexpr char NextSheetDayLoop[] = "DAILY_SUBSCRIPTION_NEXT_SHEET_DAY_LOOP";
        static constexpr char NextSheetDay[] = "DAILY_SUBSCRIPTION_NEXT_SHEET_DAY";
        static constexpr char ItemCount[] = "MONTHLY_SUBSCRIPTION_ITEM_COUNT";
        static constexpr char ItemDescription[] = "MONTHLY_SUBSCRIPTION_ITEM_DESCRIPTION";
    };

    /// The most sheets and panels a sheet that the popup has room for.
    static constexpr int MostSheets = 5;
    static constexpr int MostPanels = 10;

    static Node Make();

    /// Loads and shows the popup. `closeCallback` runs once it (and the monthly bonus after it) has closed; after a
    /// failed load it does not, and the error notice takes over.
    void SetupAndShowPopup(bool isShowMonthlyBonus, bool isPreviewMode, Action closeCallback = {});
    /// The same, to be awaited: it ends when the callback would run, or when the load has failed.
    Routine ShowPopup(bool isShowMonthlyBonus, bool isPreviewMode);
    void Close();
    void SetupMonthlyPopup();
    void SetupHistoryModal();

    // The content's buttons.
    void OnClickCloseButton();
    void OnClickHistoryButton() { SetupHistoryModal(); }
    void OnClickCurrentSheetJumpButton();

    Status GetStatus() const { return currentStatus; }
    bool GetIsShowMonthlyBonus() const { return isShowMonthlyBonus; }
    const Api::PresentMst& GetPresentMaster() const { return presentMaster; }
    const Api::ItemMst& GetItemMaster() const { return itemMaster; }
    const PanelDataCache& GetPanelDataCache() const { return *panelDataCache; }
    int GetCurrentSheetNo() const { return position.currentSheetNo; }
    int GetTodayPanelNo() const { return position.todayPanelNo; }
    const Api::SubscriptionStatus& GetSubscriptionStatus() const { return subscriptionStatus; }
    /// The cached picture of a present's item; none for one not kept.
    TexturePtr ImageOf(const std::string& presentCd) const;

    Ref<DailySubscriptionLoginBonusContent> dailySubscriptionLoginBonusPopup;
    Ref<MonthlySubscriptionLoginBonusContent> monthlySubscriptionLoginBonusPopup;
    /// It opens over the popup.
    Ref<DailySubscriptionHistoryModalController> historyModal;

private:
    Routine ShowingRoutine(bool isShowMonthlyBonus, Action closeCallback);
    Routine SetupPopup(bool isShowMonthlyBonus, Action closeCallback);
    Routine InitData();
    Routine LoadAndCacheImage(std::string itemCd);
    void InitPanels();
    void OnChangeSheet(int sheetNo);
    void BindPanel(int sheetNo);
    void ShowPopupFrame();
    std::string CountText(const std::string& presentCd) const;

    Inject<PackageDataManager> packages;
    Inject<ApiRequestManager> api;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<CommonPopupController> popup;

    Status currentStatus = Status::None;
    bool isShowMonthlyBonus = false;
    bool isPreviewMode = false;
    Action closeCallback;
    Api::SubscriptionStatus subscriptionStatus;
    Api::PresentMst presentMaster;
    Api::ItemMst itemMaster;
    Transient<PanelDataCache> panelDataCache;
    DailySheetPosition position;
    Ref<DailySubscriptionLoginBonusContent> instantiatedDailyContent;
    Ref<MonthlySubscriptionLoginBonusContent> instantiatedMonthlyContent;
    int shownSheetNo = 1;
};

}

namespace App::Shop
{
using SubscriptionShop::SubscriptionLoginBonusController;
}
