#pragma once

#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/UserEventStatus.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/CommonUI/ItemDialog/ItemDialogController.h"
#include "App/CommonUI/OwnedItem/ItemBoxConfig.h"
#include "App/CommonUI/UseItemModal/UseItemModalParams.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

namespace App::ScenarioEvent
{

using UseItemResult = CommonUI::UseItemModal::UseItemResult;

/// One usable item of the select dialog.
class ScenarioEventItemUseDetailContent : public CommonUI::ItemDialog::ItemDetailContent
{
public:
    Ref<CommonText> _attentionText;
    Ref<SceneObject> _attentionObject;
};

/// The select dialog's body: the usable items, or a message that there are none.
class ConfirmScenarioEventUseSelectModalContent : public Component
{
public:
    Ref<SceneObject> _infoContainer;
    Ref<ScenarioEventItemUseDetailContent> _itemDetailContent;
    Ref<CommonText> _messageText;
};

/// The dialogs of an event item's use: which item, how many, and what it did. The party event's derives, with its own
/// items and texts (`Variant`), points and bonuses.
class ScenarioEventItemUseModalController : public CommonUI::ItemDialog::CountDialogController
{
public:
    /// What differs between the kinds of event.
    struct Variant
    {
        const char* parameterCategory;
        const char* feverCategory;
        const char* title;
        const char* completeTitle;
        const char* noItemMessage;
        const char* attentionFever;
    };

    using ItemStack = CommonUI::ItemDialog::ItemStack;
    using FinishCallback = std::function<void(UseItemResult)>;

    enum class Status
    {
        None,
        Select,
        Confirm,
        Complete
    };

    struct LocalizeKey
    {
        static constexpr char ScenarioEventItemUseModalTitle[] = "SCENARIO_EVENT_ITEM_USE_MODAL_TITLE";
        static constexpr char ScenarioEventItemUseCompleteModalTitle[] = "SCENARIO_EVENT_ITEM_USE_COMPLETE_MODAL_TITLE";
        static constexpr char ConfirmItemCount[] = "ITEM_BOX_CONFIRM_COUNT_SELECT";
        static constexpr char PickerItemTitle[] = "ITEM_BOX_CONFIRM_CONSUME_PICKER_TITLE";
        static constexpr char UsePositive[] = "ITEM_BOX_USE_CONSUME";
        static constexpr char Negative[] = "NO";
        static constexpr char Positive[] = "YES";
        static constexpr char CompleteConsumeMessage[] = "ITEM_BOX_COMPLETE_MESSAGE";
        static constexpr char ErrorModalTitle[] = "STAMINA_RECOVER_CONSUME_ERROR_TITLE";
        static constexpr char ErrorStaminaMaxMessage[] = "STAMINA_RECOVER_STAMINA_MAX_ERROR_MESSAGE";
        static constexpr char NoItemMessage[] = "SCENARIO_EVENT_CONFIRM_USE_ITEM_MODAL_NO_ITEM_MESSAGE";
        static constexpr char AttentionFever[] = "SCENARIO_EVENT_CONFIRM_USE_ITEM_MODAL_ATTENTION_FEVER";
    };

    static Node Make();
    /// What `Make` builds, for the kinds that derive.
    static Node Layout(ScenarioEventItemUseModalController& c);

    /// Whether the dialog offers an item of that category.
    bool IsOffered(const std::string& categoryCd) const;

    void ConsumeUseSelectModalInit(std::vector<ItemStack> items, Common::Api::UserStatus userStatus,
                                   Common::Api::UserEventStatus userEventStatus, FinishCallback onFinish,
                                   Action onCancel, bool isFever);
    void ConsumeUseModalInit(ItemStack item, bool initFlg);
    void ChangeNum(int num);
    Status CurrentStatus() const { return _status; }

    Ref<CommonUI::ItemDialog::ConfirmScenarioEventUseItemModalContent> confirmContent;
    Ref<ConfirmScenarioEventUseSelectModalContent> selectContent;
    Ref<CommonUI::ItemDialog::CompleteScenarioEventItemConsumeModalContent> completeContent;

protected:
    /// The value of the category's effect at that position, before the use and after it.
    virtual std::int64_t ValueBefore(std::size_t effect) const;
    virtual std::int64_t ValueAfter(ItemBoxConfig::ItemEffectType effect, const Common::Api::ItemUse& itemUse) const;
    /// After a parameter item's use: asks for the bonuses that it earned, then shows the result.
    virtual Routine ReceiveBonuses(Common::Api::ItemUse itemUse);
    void CompleteModalInit(const Common::Api::ItemUse& itemUse);
    /// Hands the bonuses that the use earned to the page at the end; with none there is nothing to show.
    void KeepEarnedBonuses(std::vector<std::string> bonusCds);
    void Finish();

    Variant variant{ItemBoxConfig::CategoryCdScenarioEventParameterItem,
                    ItemBoxConfig::CategoryCdScenarioEventFeverItem,
                    LocalizeKey::ScenarioEventItemUseModalTitle,
                    LocalizeKey::ScenarioEventItemUseCompleteModalTitle,
                    LocalizeKey::NoItemMessage,
                    LocalizeKey::AttentionFever};
    ItemStack _item;
    Common::Api::UserEventStatus _userEventStatus;
    UseItemResult _callbackParam;

private:
    void SetSelectItemContent(const Ref<ConfirmScenarioEventUseSelectModalContent>& body, const ItemStack& item);
    void SetupConfirmation() override;
    void ConsumeUseModalSetupButton();
    void AddChangeRows(CommonUI::ItemDialog::ChangeList& changes, bool afterUse,
                       const Common::Api::ItemUse* itemUse) const;
    bool IsParameterItem() const;
    bool IsFeverItem(const ItemStack& item) const;
    Routine OnConsumeButton();
    void OnErrorApi(const Vestra::HTTPCommunication::WWWRecoverableError& error);

    Status _status = Status::None;
    std::vector<ItemStack> _items;
    Common::Api::UserStatus _userStatus;
    bool _isFever = false;
    bool _isTransitionBySelectModal = false;
    FinishCallback _onFinishCallback;
    Action _onCancelCallback;
};

/// Opens the item use from the event home page, after fetching the usable items, and calls the page back at its end.
class ScenarioEventItemUseController : public Component
{
public:
    enum class Status
    {
        Idle,
        Run
    };

    static Node Make();

    void Initialize(bool isFever, std::function<void(UseItemResult)> endAction);
    void SetFever(bool fever) { isFever = fever; }
    void OpenItemUse();
    void RecoverStatus(UseItemResult finishCallbackParam);
    void CancelStatus();
    Routine Request();

    Ref<ScenarioEventItemUseModalController> modal;
    Action cancelCallback;

protected:
    /// Fetches the items, and tells whether that succeeded.
    virtual Routine SendItemRequest();

    bool isLoaded = false;

private:
    Routine Open();
    Routine Recover(UseItemResult param);

    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<ICommonUIManager> ui;

    Status status = Status::Idle;
    bool isFever = false;
    std::function<void(UseItemResult)> endAction;
    std::vector<CommonUI::ItemDialog::ItemStack> usable;
    Common::Api::UserStatus userStatus;
    Common::Api::UserEventStatus userEventStatus;
};

}
