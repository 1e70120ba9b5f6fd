/*
 * Runs the dialogs for using an item: confirmation with a live preview, the request to the server,
 * an optional bonus request, and the completion notice. ConsumeModalInit stores the stack, the
 * user and the callbacks that all later steps read. The consume button starts Consume, which goes
 * on through ReceiveBonuses to CompleteModalInit, and Finish hands the result to the owner. Items
 * that are spent on another screen take the separate path from TransitionModalInit to
 * StartTransition.
 */
#include "App/CommonUI/UseItemModal/UseItemModalController.h"

#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Api/Request/ItemRequests.h"
#include "App/Common/Api/Request/PartyEventRequests.h"
#include "App/Common/Api/Request/RookieEventRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/OwnedItem/ItemBoxUserItem.h"
#include "App/Navigation/Card.h"
#include "App/Navigation/Commu.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/Shop.h"
#include "App/Navigation/Story.h"
#include "Engine/Core/Stream.h"
#include "Engine/Data/Strings.h"

namespace App::CommonUI::UseItemModal
{

using namespace ItemBoxConfig;
using namespace ItemDialog;

namespace
{

// Tells the player that no time needs speeding up and asks for a refresh of the page.
constexpr char NothingToSpeedUpMessage[] = "目前沒有需要加速的時間\n請刷新頁面並進行確認。";
// Starts with line breaks because it is appended to the completion message.
constexpr char StoryPointGainedMessage[] = "\n\n故事點數增加1點";

/// A bonus request that is ready to run, and the way to read its answer.
struct BonusReceipt
{
    // Copied from the request before it runs and asked for success afterwards, which relies on
    // both sharing one result.
    Api::AbstractApiRequestBase outcome;
    Routine request;
    // A plain function pointer, so the receipt needs no type parameter for the record that holds
    // the codes.
    std::vector<std::string> (*readCodes)(const ApiRequestManager&);
};

// Codes names the member of Record that lists the bonuses; it is given explicitly where that is
// not bonus_list. Extra arguments follow the event code into the request.
template <class Request, class Record, auto Codes = &Record::bonus_list, class Entry, class... Args>
std::optional<BonusReceipt> ReceiptOfFirst(const std::vector<Entry>& events, const Args&... args)
{
    // Without an event there is nobody to ask, and the use completes without a bonus request.
    if (events.empty())
        return std::nullopt;
    Request request;
    return BonusReceipt{request, request.Request(events.front().event_cd, args...),
                        [](const ApiRequestManager& api) { return api.Get<Record>().*Codes; }};
}

// Chooses the request by item category, not by which events are running. Categories outside these
// four give none.
std::optional<BonusReceipt> ReceiptFor(const std::string& category, const Api::UserEventStatus& events)
{
    using namespace Api;

    if (category == CategoryCdScenarioEventParameterItem)
        return ReceiptOfFirst<EventBonusReceiveRequest, EventBonusReceive>(events.scenario);
    if (category == CategoryCdRookieEventParameterItem)
        return ReceiptOfFirst<RookieBonusReceiveRequest, RookieBonusReceive>(events.rookie);
    if (category == CategoryCdArchiveEventParameterItem)
        return ReceiptOfFirst<ArchiveBonusReceiveRequest, ArchiveBonusReceive>(events.archive);
    if (category == CategoryCdPartyEventParameterItem)
        return ReceiptOfFirst<PartyEventBonusReceiveRequest, PartyBonusReceive, &PartyBonusReceive::party_bonus_cds>(
            events.party, PartyBonusReceive::ItemUse);
    return std::nullopt;
}

bool IsFeverItem(const std::string& category)
{
    return category == CategoryCdScenarioEventFeverItem || category == CategoryCdCollectEventFeverItem ||
           category == CategoryCdPartyEventFeverItem;
}

Navigation::Gacha::SceneParam GachaOf(const Api::ItemMst::Item& item)
{
    // Common tickets belong to no single gacha, so neither a tab nor a code is passed.
    if (item.category_cd.starts_with("gacha_common_"))
        return {.isSpecialBackButton = true};
    // The order decides for a code that contains both words: "card" is tested first and gives tab
    // 0. A code with neither gives tab 2.
    const int tab = Strings::Contains(item.gacha_cd, "card") ? 0 : Strings::Contains(item.gacha_cd, "avatar") ? 1 : 2;
    return {.tabIndex = tab, .gachaCode = item.gacha_cd, .isSpecialBackButton = true};
}

/// The time row and the story points' row.
auto AddSpeedUpRows(ChangeList& changes, const SpeedUpPreview& speedUp)
{
    // Returns both rows so that the preview can update them later; the completion dialog ignores
    // them.
    return std::pair{
        changes.SetChangeValue(StatusName.at(ItemEffectType::StoryPointSpeedUp), speedUp.beforeCoolTime,
                               speedUp.afterCoolTime, /*isTimeFormat=*/true),
        changes.SetChangeValue(StatusName.at(ItemEffectType::StoryPoint), speedUp.beforeTicket, speedUp.afterTicket)};
}

}

Node UseItemModalController::Make()
{
    return Build<UseItemModalController>([](UseItemModalController& c) {
        return Node()
            .Add(ListPicker().Into(c.listPicker))
            .Template(c.confirmTemplate, ConfirmItemConsumeModalContent::Make())
            .Template(c.completeTemplate, CompleteItemConsumeModalContent::Make())
            .Template(c.transitionTemplate, ItemTransitionModalContent::Make());
    });
}

void UseItemModalController::ConsumeModalInit(ItemStack item, ItemUser itemUser, UseItemOptions useOptions)
{
    stack = std::move(item);
    user = std::move(itemUser);
    options = std::move(useOptions);
    status = Status::ConfirmConsume;
    // Left over from an earlier use, this would report old bonuses to the new owner.
    callbackParam = nullptr;
    // Consume tests this for any item, so an earlier speed-up must not remain and block the next
    // item.
    changing.reset();
    // Set before the confirmation is built, because the preview multiplies the item's effect by
    // the count.
    count = MinCount;
    SetupConfirmation();
}

// Builds the whole dialog from the stored stack, user and count, and leaves showing it to the
// caller.
void UseItemModalController::SetupConfirmation()
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, Localize(LocalizeKey::ConfirmTitle));
    const auto content = frame->SetupViewContent(ModalSize::Large, confirmTemplate);
    content->summary->Setup(stack);
    content->feverItemCautionText->SetActive(IsFeverItem(Category()));
    const std::string useLimit = OwnedItem::UseLimitText(stack.itemOfItemList, stack.itemOfItemMst);
    content->attentionText->SetText(useLimit);
    content->attentionText->SetActive(!useLimit.empty());

    // The preview may start the cool-down again, which the cap depends on.
    Preview(*content->changes);
    SetupCountButton(*content->numButton, {LocalizeKey::ConfirmCount, LocalizeKey::PickerTitle,
                                           CountCap(stack, user, ui->CurrentCoolTime())});
    ConsumeModalSetupButton();
}

void UseItemModalController::ConsumeModalSetupButton()
{
    frame->SetupPositiveButton(ButtonPos::Right, Localize(LocalizeKey::ConsumePositive),
                               CloseThen(Bind(this, &UseItemModalController::OnConsumeButton)));
    // Cancelling sends no request and leaves the item unused.
    frame->SetupNegativeButton(ButtonPos::Left, Localize(LocalizeKey::Negative), CloseThen(options.onCancelCallback));
}

void UseItemModalController::Preview(ChangeList& changes)
{
    if (IsSpeedUp())
        return PreviewSpeedUp(changes);
    for (const ItemEffectType effect : EffectsOf(Category()))
    {
        // An effect without a present value gets no row. With 40 points, an effect of 20 and a
        // count of 3, the row shows 40 and 100.
        if (const auto before = ValueBefore(effect, user))
            changes.SetChangeValue(StatusName.at(effect), *before, SaturatingAdd(*before, TotalEffect()));
    }
}

void UseItemModalController::PreviewSpeedUp(ChangeList& changes)
{
    // Stored before the rows are made, since they take their first numbers from it and the
    // subscription keeps updating it.
    changing = SpeedUpNow();
    const auto [time, points] = AddSpeedUpRows(changes, *changing);
    const auto follow = [this, time, points](int coolTime) {
        // An expired wait starts again in the shared timer, not just in this dialog. The watch
        // below reads that same timer.
        if (const std::optional<int> restart = changing->Follow(coolTime))
            ui->SetGlobalCoolDownTimer(*restart);
        time->SetBeforeCount(changing->beforeCoolTime);
        time->SetAfterCount(changing->afterCoolTime);
        points->SetBeforeCount(changing->beforeTicket);
        points->SetAfterCount(changing->afterTicket);
    };
    // The rows keep up with the running cool-down while the player decides.
    Watch(Guard(this, [this] { return ui->CurrentCoolTime(); })).Subscribe(time, Guard(this, follow));
}

SpeedUpPreview UseItemModalController::SpeedUpNow() const
{
    // The wait comes from the running timer, but the points are those of the user given at set-up.
    // The total is cut to the range of int, as a large count could exceed it.
    return {ui->CurrentCoolTime(), user.userStatus.remain_tickets, SaturatingCast<int>(TotalEffect()),
            user.userStatus.reset_tickets_range};
}

// Runs once the confirmation has closed. Each failure leaves before the status changes, so
// CompleteConsume means that the server has accepted the use.
Routine UseItemModalController::Consume()
{
    ui->InputNG();
    // Only speed-ups fill this preview. Stopping before the request keeps the item from being
    // spent for nothing; the owner still gets its finish callback, with a null result.
    if (changing && changing->HasNothingToSpeedUp())
    {
        OnError(NothingToSpeedUpMessage, Bind(this, &UseItemModalController::Finish));
        co_return;
    }

    Api::ItemUseRequest request;
    co_await request.Request(stack.itemOfItemMst.item_cd, count);
    // Only a recoverable refusal is reported to the owner here. Any other failure ends at the next
    // check without calling one of the owner's callbacks.
    if (request.IsRecoverable())
        OnError(request.ErrorMessage(), options.onErrorCallback);
    if (!request.IsSucceeded())
        co_return;
    status = Status::CompleteConsume;
    co_await ReceiveBonuses(api->Get<Api::ItemUse>());
}

// Takes the answer by value: a coroutine does not keep a referenced argument alive across its
// suspension, and the answer is needed after the bonus request.
Routine UseItemModalController::ReceiveBonuses(Api::ItemUse itemUse)
{
    if (std::optional<BonusReceipt> receipt = ReceiptFor(Category(), user.userEventStatus))
    {
        co_await std::move(receipt->request);
        // The codes are read from the API manager only after success, when the record belongs to
        // this request.
        if (receipt->outcome.IsSucceeded())
            KeepBonuses(receipt->readCodes(*api));
        else if (!receipt->outcome.IsRecoverable())
            co_return; // The error notice takes over. After a mere refusal the item is used all the same.
    }
    CompleteModalInit(itemUse);
}

void UseItemModalController::KeepBonuses(std::vector<std::string> bonusCds)
{
    // Leaves callbackParam null, which tells the owner that there are no bonuses.
    if (bonusCds.empty())
        return;
    const auto bonuses = std::make_shared<ScenarioEventUseItemModalCallbackParam>();
    bonuses->eventBonusCdList = std::move(bonusCds);
    bonuses->useItemCategoryCd = Category();
    callbackParam = bonuses;
}

void UseItemModalController::CompleteModalInit(const Api::ItemUse& itemUse)
{
    frame->SetupBegin(ButtonLayout::OneP1, Localize(LocalizeKey::CompleteConsumeTitle));
    const auto content = frame->SetupViewContent(ModalSize::Middle, completeTemplate);
    std::string message = language->Format(LocalizeKey::CompleteConsumeMessage, stack.itemOfItemMst.item_name, count);
    if (IsSpeedUp())
    {
        // Computed afresh from the present wait, as time has passed since the preview. It must
        // come before the timer is set, or the effect would be taken off twice: 600 with -1800 and
        // a period of 7200 gives 6000, and a second pass 4200.
        const SpeedUpPreview speedUp = SpeedUpNow();
        if (speedUp.GainsPoint())
            message += StoryPointGainedMessage;
        ui->SetGlobalCoolDownTimer(speedUp.afterCoolTime);
        AddSpeedUpRows(*content->changes, speedUp);
    }
    for (const ItemEffectType effect : EffectsOf(Category()))
    {
        // The server's total is the fixed point and the old value is derived from it: 100 after a
        // gain of 60 shows 40 before. The two speed-up rows have no value here and are not added
        // again.
        if (const auto after = ValueAfter(effect, itemUse))
            content->changes->SetChangeValue(StatusName.at(effect), *after - TotalEffect(), *after);
    }
    content->message->SetText(message);
    frame->SetupPositiveButton(ButtonPos::Center, Localize(LocalizeKey::Positive),
                               CloseThen(Bind(this, &UseItemModalController::Finish)));
    // Shown from here because the confirmation has already closed and no caller is waiting to do
    // it.
    Show();
}

void UseItemModalController::Finish()
{
    Invoke(options.onFinishCallback, callbackParam);
}

void UseItemModalController::OnError(const std::string& message, Action callback)
{
    ShowMessageModal(message, LocalizeKey::ErrorModalTitle, std::move(callback));
}

// Needs neither user nor options: nothing is consumed here, and declining simply closes the
// dialog.
void UseItemModalController::TransitionModalInit(ItemStack item)
{
    stack = std::move(item);
    status = Status::Transition;
    frame->SetupBegin(ButtonLayout::TwoN1P1, Localize(LocalizeKey::ConfirmTitle));
    frame->SetupViewContent(ModalSize::Large, transitionTemplate)->Setup(stack);
    frame->SetupPositiveButton(ButtonPos::Right, Localize(LocalizeKey::TransitionPositive),
                               CloseThen(Bind(this, &UseItemModalController::StartTransition)));
    frame->SetupNegativeButton(ButtonPos::Left, Localize(LocalizeKey::Negative));
}

void UseItemModalController::StartTransition()
{
    const std::optional<ItemTransitionType> type = TransitionOf(Category());
    // A category without a destination leaves the player on the present screen.
    if (!type)
        return;
    switch (*type)
    {
    case ItemTransitionType::StoryList: return Navigation::Story::ChangeScene();
    case ItemTransitionType::GachaTop: return Navigation::Gacha::ChangeScene(GachaOf(stack.itemOfItemMst));
    case ItemTransitionType::CommuList: return Navigation::Commu::ChangeScene();
    case ItemTransitionType::ExchangeShop:
        // The item's code goes along, so the shop is told which item the player came with.
        return Navigation::ExchangeShop::ChangeScene("", stack.itemOfItemMst.item_cd);
    case ItemTransitionType::CardLevelUp: return Navigation::Card::ChangeToLevelUpScene();
    }
}

}
