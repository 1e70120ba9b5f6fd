/*
 * Runs the use of an event item from opening to reload. The flow controller loads the player's
 * items, keeps those usable now and hands them with the player's status to the modal controller.
 * That one leads from selection through confirmation and the use request to completion, and can
 * step back from confirmation to selection. It reports through two callbacks: finish reloads the
 * data and calls the end action, while cancel does neither. Both return the status to Idle; until
 * then OpenItemUse drops further calls. Initialize comes first, as it sets the fever flag and the
 * end action.
 */
#include "App/ScenarioEvent/ScenarioEventItemUseController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ItemRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/OwnedItem/ItemBoxConfig.h"

namespace App::ScenarioEvent
{

using Common::Api::ItemUse;
using Common::ResourceDataRequest::PackageTextureItem;
using EffectType = ItemBoxConfig::ItemEffectType;

namespace
{

/// Usable now, by its own period when it has one and by the catalogue's otherwise; a bound of 0 is none.
bool IsInUsePeriod(const Common::Api::ItemMst::Item& catalogue, const Common::Api::ItemList::Item& owned,
                   std::int64_t now)
{
    // An owned item without an end of its own falls back to the catalogue, whatever its own start
    // says. Bounds are inclusive: with a period from 100 to 200, the item is usable at 100 and at
    // 200, but not at 99 or 201.
    if (owned.use_end < 1)
        return !(catalogue.use_start != 0 && now < catalogue.use_start) &&
               !(catalogue.use_end != 0 && catalogue.use_end < now);
    return !(owned.use_end < now || now < owned.use_start);
}

}

// The flow

void ScenarioEventItemUseController::Initialize(bool fever, std::function<void(UseItemResult)> action)
{
    // Also frees a flow that was still marked as running, so call this between flows.
    status = Status::Idle;
    isFever = fever;
    endAction = std::move(action);
}

void ScenarioEventItemUseController::OpenItemUse()
{
    // A second tap while the flow runs is dropped, and leaves the input as the flow has it.
    if (status != Status::Idle)
    {
        Log::Info("StaminaRecoverControllerが既に実行中のため無視されます");
        return;
    }
    ui->InputNG();
    StartRoutine(Open());
}

// The modal opens even if the request failed, with the items and statuses of the last successful
// load, or with an empty list if there was none.
Routine ScenarioEventItemUseController::Open()
{
    status = Status::Run;
    co_await Request();
    ui->InputOK();
    modal->ConsumeUseSelectModalInit(usable, userStatus, userEventStatus,
                                     Bind(this, &ScenarioEventItemUseController::RecoverStatus),
                                     Bind(this, &ScenarioEventItemUseController::CancelStatus), isFever);
    modal->Show();
}

// Keeps the outcome in isLoaded, which Request reads before it touches any list.
Routine ScenarioEventItemUseController::SendItemRequest()
{
    Common::Api::EventItemUseRequest request;
    co_await request.Request();
    isLoaded = request.IsSucceeded();
}

Routine ScenarioEventItemUseController::Request()
{
    co_await SendItemRequest();
    if (!isLoaded)
        co_return; // The lists keep what the last load found.
    const auto itemMst = api->Get<Common::Api::ItemMst>();
    const auto itemList = api->Get<Common::Api::ItemList>();
    userStatus = api->Get<Common::Api::UserStatus>();
    userEventStatus = api->Get<Common::Api::UserEventStatus>();
    // Cleared after the success check, so a failed reload does not empty the list.
    usable.clear();
    // Taken once, so all items are judged against the same moment.
    const std::int64_t now = api->Timestamp();
    const auto package = packages->FindPackage<PackageTextureItem>();
    for (const auto& owned : itemList.item_list)
    {
        const auto* catalogue = itemMst.GetByItemCd(owned.item_cd);
        const bool isEventItem = catalogue && modal->IsOffered(catalogue->category_cd);
        // An item of which none is left has nothing to use, and no picture to pair with.
        if (!isEventItem || owned.item_count < 1 || !IsInUsePeriod(*catalogue, owned, now))
            continue;
        // The stack is a local of this routine, and the thumbnail callback writes into it by
        // reference. It must therefore be moved into the list after the load is awaited, not
        // before.
        CommonUI::ItemDialog::ItemStack stack{*catalogue, owned, {}};
        // Without the texture package the item is still offered, with no thumbnail.
        if (package)
            co_await package->LoadThumbnail([&stack](TexturePtr texture) { stack.thumbnailTexture = texture; },
                                            Common::Const::GetThumbnailName(owned.item_cd));
        usable.push_back(std::move(stack));
    }
}

void ScenarioEventItemUseController::RecoverStatus(UseItemResult finishCallbackParam)
{
    ui->InputNG();
    StartRoutine(Recover(std::move(finishCallbackParam)));
}

// Reloads first, so the end action runs after the use has reached the lists. If that reload fails,
// the action still runs and the older lists remain. The status turns Idle last, so an end action
// that calls OpenItemUse directly is dropped.
Routine ScenarioEventItemUseController::Recover(UseItemResult param)
{
    co_await Request();
    if (endAction)
        endAction(param);
    ui->InputOK();
    status = Status::Idle;
}

// Nothing was used, so this ends the flow without reloading or calling the end action.
void ScenarioEventItemUseController::CancelStatus()
{
    Invoke(cancelCallback);
    ui->InputOK();
    status = Status::Idle;
}

// The dialogs

bool ScenarioEventItemUseModalController::IsOffered(const std::string& categoryCd) const
{
    return categoryCd == variant.parameterCategory || categoryCd == variant.feverCategory;
}

// Takes its arguments by value because the confirmation's negative button passes this object's own
// members back in. With references, the moves below would work on the very members they assign.
void ScenarioEventItemUseModalController::ConsumeUseSelectModalInit(std::vector<ItemStack> items,
                                                                    Common::Api::UserStatus userStatus,
                                                                    Common::Api::UserEventStatus userEventStatus,
                                                                    FinishCallback onFinish, Action onCancel,
                                                                    bool isFever)
{
    _items = std::move(items);
    _userStatus = std::move(userStatus);
    _userEventStatus = std::move(userEventStatus);
    _onFinishCallback = std::move(onFinish);
    _onCancelCallback = std::move(onCancel);
    _isFever = isFever;
    _status = Status::Select;
    _isTransitionBySelectModal = true;
    // The close button counts as a cancel here, through the close end action. Choosing an item has
    // to remove that action first.
    frame->SetupBegin(ButtonLayout::None, Localize(variant.title),
                      {.showCloseButton = true, .closeEndAction = _onCancelCallback});
    const auto body =
        frame->SetupViewContent<ConfirmScenarioEventUseSelectModalContent>(ModalSize::Large, selectContent->Owner());
    // This is the row that the others are copied from; it stays hidden, and each copy is activated
    // once it is filled.
    body->_itemDetailContent->Owner()->SetActive(false);
    for (const ItemStack& item : _items)
        SetSelectItemContent(body, item);
    body->_messageText->Owner()->SetActive(_items.empty());
    if (_items.empty())
        body->_messageText->SetText(Localize(variant.noItemMessage));
}

void ScenarioEventItemUseModalController::SetSelectItemContent(
    const Ref<ConfirmScenarioEventUseSelectModalContent>& body, const ItemStack& item)
{
    const Ref<ScenarioEventItemUseDetailContent> row = Instantiate(body->_itemDetailContent, body->_infoContainer);
    row->Setup(item);
    // Parameter items can be used at any time, while a fever item is blocked with a notice as long
    // as a fever runs.
    if (!IsFeverItem(item))
    {
        row->_attentionObject->SetActive(false);
        row->itemUseButton->SetInteractable(true);
    }
    else if (_isFever)
    {
        row->_attentionObject->SetActive(true);
        row->_attentionText->SetText(Localize(variant.attentionFever));
        row->itemUseButton->SetInteractable(false);
    }
    // The handler holds its own copy of the item, so it does not depend on the element of _items
    // that the row was built from.
    row->itemUseButton->onClick.Add(this, Guard(this, [this, item] {
                                        // The select dialog's own close would count as a cancel.
                                        frame->SetCloseEndCallback({});
                                        Close(Guard(this, [this, item] {
                                            ConsumeUseModalInit(item, true);
                                            Show();
                                        }));
                                    }));
    row->Owner()->SetActive(true);
}

bool ScenarioEventItemUseModalController::IsFeverItem(const ItemStack& item) const
{
    return item.itemOfItemMst.category_cd == variant.feverCategory;
}

bool ScenarioEventItemUseModalController::IsParameterItem() const
{
    return _item.itemOfItemMst.category_cd == variant.parameterCategory;
}

// With initFlg the count starts again at MinCount; without it the count chosen before is kept.
void ScenarioEventItemUseModalController::ConsumeUseModalInit(ItemStack item, bool initFlg)
{
    _item = std::move(item);
    _status = Status::Confirm;
    // Drops the bonuses of an earlier use, so that Finish cannot report them again.
    _callbackParam.reset();
    if (initFlg)
        count = MinCount;
    SetupConfirmation();
}

void ScenarioEventItemUseModalController::SetupConfirmation()
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, Localize(variant.title));
    const auto body = frame->SetupViewContent<CommonUI::ItemDialog::ConfirmScenarioEventUseItemModalContent>(
        ModalSize::Large, confirmContent->Owner());
    body->summary->Setup(_item);
    body->feverItemCautionText->Owner()->SetActive(IsFeverItem(_item));
    // The most that can be picked is the smaller of the catalogue's limit per use and the number
    // owned: a limit of 10 with 3 owned gives 3.
    SetupCountButton(*body->numButton,
                     {.labelKey = LocalizeKey::ConfirmItemCount,
                      .pickerTitleKey = LocalizeKey::PickerItemTitle,
                      .most = std::min<std::int64_t>(_item.itemOfItemMst.use_limit, _item.itemOfItemList.item_count)});
    // No use has happened yet, so there is no result to pass and the rows are a preview.
    AddChangeRows(*body->changes, false, nullptr);
    ConsumeUseModalSetupButton();
}

// Sets the whole confirmation up again, because the change rows are computed from the count.
void ScenarioEventItemUseModalController::ChangeNum(int num)
{
    count = num;
    SetupConfirmation();
}

void ScenarioEventItemUseModalController::ConsumeUseModalSetupButton()
{
    frame->SetupPositiveButton(ButtonPos::Right, Localize(LocalizeKey::UsePositive),
                               CloseThen(Guard(this, [this] { StartRoutine(OnConsumeButton()); })));
    frame->SetupNegativeButton(ButtonPos::Left, Localize(LocalizeKey::Negative), CloseThen(Guard(this, [this] {
                                   // After a selection, the negative button rebuilds that dialog
                                   // from the kept items and statuses, without a new request.
                                   // Otherwise it ends the flow as a cancel.
                                   if (_isTransitionBySelectModal)
                                   {
                                       ConsumeUseSelectModalInit(_items, _userStatus, _userEventStatus,
                                                                 _onFinishCallback, _onCancelCallback, _isFever);
                                       Show();
                                   }
                                   else
                                       Invoke(_onCancelCallback);
                               })));
}

// Takes the effect's position, not its type: 0 stands for the event's own points and any other for
// the partner's.
std::int64_t ScenarioEventItemUseModalController::ValueBefore(std::size_t effect) const
{
    if (_userEventStatus.scenario.empty())
        return 0; // The event is not among the player's: nothing to count from.
    const auto& info = _userEventStatus.scenario.front();
    return effect == 0 ? info.event_parameter : info.partner_event_parameter;
}

std::int64_t ScenarioEventItemUseModalController::ValueAfter(ItemBoxConfig::ItemEffectType effect,
                                                             const ItemUse& itemUse) const
{
    return effect == EffectType::ScenarioEventPartnerParameter ? itemUse.scenario_event_partner_parameter
                                                               : itemUse.scenario_event_parameter;
}

// Fills one row per effect of the item. Before use it shows the expected change from the known
// status, and itemUse may be null; after use it must be set, because the reported totals come from
// it.
void ScenarioEventItemUseModalController::AddChangeRows(CommonUI::ItemDialog::ChangeList& changes, bool afterUse,
                                                        const ItemUse* itemUse) const
{
    // ValueBefore goes by position and ValueAfter by type, so the two agree only if the event's
    // own points come first in this list.
    const auto effects = ItemBoxConfig::EffectsOf(_item.itemOfItemMst.category_cd);
    // An effect of 50 used 3 times is a gain of 150, so the preview of 200 points reads 200 to
    // 350.
    const std::int64_t gain = _item.itemOfItemMst.item_effect * count;
    for (std::size_t index = 0; index < effects.size(); ++index)
    {
        // The server marks points that do not apply, a partner's outside a partner event, by a negative number.
        if (ValueBefore(index) < 0)
            continue;
        const char* label = ItemBoxConfig::StatusName.at(effects[index]);
        if (!afterUse)
        {
            changes.SetChangeValue(label, ValueBefore(index), ValueBefore(index) + gain);
            continue;
        }
        // The reported total is the end point and the start is worked back from it: 350 with a
        // gain of 150 shows 200 to 350. The known status is not reloaded until the flow finishes.
        const std::int64_t after = ValueAfter(effects[index], *itemUse);
        changes.SetChangeValue(label, after - gain, after)
            ->Init(language->LocalizeText(label), after - gain, after, true);
    }
}

Routine ScenarioEventItemUseModalController::OnConsumeButton()
{
    ui->InputNG();
    const bool isParameterItem = IsParameterItem();
    Common::Api::ItemUseRequest request;
    co_await request.Request(_item.itemOfItemMst.item_cd, count,
                             {.recoverable = Bind(this, &ScenarioEventItemUseModalController::OnErrorApi)});
    if (!request.IsSucceeded())
    {
        // A listed refusal has its message, whose close ends the flow; after the common notice nothing else would.
        if (!request.IsRecoverable())
            Invoke(_onCancelCallback);
        co_return;
    }
    _status = Status::Complete;
    const ItemUse itemUse = api->Get<ItemUse>();
    // Parameter items ask for earned bonuses before the completion is shown; others go straight to
    // it.
    if (!isParameterItem)
    {
        CompleteModalInit(itemUse);
        co_return;
    }
    co_await ReceiveBonuses(itemUse);
}

// Holds the use result by value, so that it survives the wait for the bonus request.
Routine ScenarioEventItemUseModalController::ReceiveBonuses(ItemUse itemUse)
{
    const std::string eventCd =
        _userEventStatus.scenario.empty() ? std::string() : _userEventStatus.scenario.front().event_cd;
    Common::Api::EventBonusReceiveRequest request;
    co_await request.Request(eventCd);
    // The item is already used at this point, so a failed bonus request does not stop the
    // completion; it just leaves no bonuses to report.
    if (request.IsSucceeded())
        KeepEarnedBonuses(api->Get<Common::Api::EventBonusReceive>().bonus_list);
    CompleteModalInit(itemUse);
}

void ScenarioEventItemUseModalController::KeepEarnedBonuses(std::vector<std::string> bonusCds)
{
    // An empty list leaves _callbackParam null, the same as when no bonuses were asked for.
    if (bonusCds.empty())
        return;
    auto param = std::make_shared<CommonUI::UseItemModal::ScenarioEventUseItemModalCallbackParam>();
    param->eventBonusCdList = std::move(bonusCds);
    param->useItemCategoryCd = _item.itemOfItemMst.category_cd;
    _callbackParam = std::move(param);
}

// The button gets no action of its own; Finish hangs on the end of the dialog's close.
void ScenarioEventItemUseModalController::CompleteModalInit(const ItemUse& itemUse)
{
    frame->SetupBegin(ButtonLayout::OneP1, Localize(variant.completeTitle),
                      {.closeEndAction = Bind(this, &ScenarioEventItemUseModalController::Finish)});
    frame->SetupPositiveButton(ButtonPos::Center, Localize(LocalizeKey::Positive));
    const auto body = frame->SetupViewContent<CommonUI::ItemDialog::CompleteScenarioEventItemConsumeModalContent>(
        ModalSize::Middle, completeContent->Owner());
    body->message->SetText(language->Format(LocalizeKey::CompleteConsumeMessage, _item.itemOfItemMst.item_name, count));
    AddChangeRows(*body->changes, true, &itemUse);
    Show();
}

void ScenarioEventItemUseModalController::OnErrorApi(const Vestra::HTTPCommunication::WWWRecoverableError& error)
{
    // Status 1208 has a localized text here; for others the message carried by the error is shown.
    // Closing the message runs Finish, so a refusal also leads to a reload of the lists.
    const std::string message = error.status == "1208" ? Localize(LocalizeKey::ErrorStaminaMaxMessage) : error.message;
    ShowMessageModal(message, LocalizeKey::ErrorModalTitle, Bind(this, &ScenarioEventItemUseModalController::Finish));
}

// Shared end of a completed use and of a refused one. The parameter is null unless bonuses were
// earned, so whoever receives it, including the end action, must expect null.
void ScenarioEventItemUseModalController::Finish()
{
    if (_onFinishCallback)
        _onFinishCallback(_callbackParam);
}

}
