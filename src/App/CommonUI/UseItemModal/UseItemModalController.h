/*
 * Declares the dialog that consumes an owned item or leads to where it is spent, together with the
 * callbacks its owner supplies. The set-up methods fill the stack, and for consumption also the
 * user and options; the private steps work on that shared state instead of passing it along. The
 * item's category and the chosen count decide what is previewed, requested and shown.
 */
#pragma once

#include "App/CommonUI/ItemDialog/ItemDialogController.h"
#include "App/CommonUI/UseItemModal/ItemUseRules.h"
#include "App/CommonUI/UseItemModal/SpeedUpPreview.h"
#include "App/CommonUI/UseItemModal/UseItemModalParams.h"

namespace App::CommonUI::UseItemModal
{

// Of these callbacks, a completed use calls only onFinishCallback, and a cancelled one only
// onCancelCallback.
struct UseItemOptions
{
    // Also called when a speed-up is turned down because there is nothing to shorten, so it does
    // not prove that an item was used.
    std::function<void(UseItemResult)> onFinishCallback;
    Action onCancelCallback;
    /// The server has refused, and the player has been told.
    Action onErrorCallback;
    std::shared_ptr<const UseItemModalParamBase> param;
};

/// Uses an owned item, or leads to the screen where it is spent. Call either set-up, then `Show`.
class UseItemModalController : public ItemDialog::CountDialogController
{
public:
    // A failed request leaves ConfirmConsume in place; CompleteConsume is set as soon as the use
    // succeeds, before any bonuses are fetched.
    enum class Status
    {
        None,
        ConfirmConsume,
        CompleteConsume,
        Transition
    };

    // Keys for the language tables, not texts to show.
    struct LocalizeKey
    {
        static constexpr char ConfirmTitle[] = "ITEM_BOX_CONFIRM_MODAL_TITLE";
        static constexpr char ConfirmCount[] = "ITEM_BOX_CONFIRM_COUNT_SELECT";
        static constexpr char PickerTitle[] = "ITEM_BOX_CONFIRM_CONSUME_PICKER_TITLE";
        static constexpr char ConsumePositive[] = "ITEM_BOX_USE_CONSUME";
        static constexpr char TransitionPositive[] = "ITEM_BOX_USE_TRANSITION";
        static constexpr char Positive[] = "YES";
        static constexpr char Negative[] = "NO";
        static constexpr char Quit[] = "QUIT";
        static constexpr char CompleteConsumeTitle[] = "ITEM_BOX_COMPLETE_CONSUME_MODAL_TITLE";
        static constexpr char CompleteConsumeMessage[] = "ITEM_BOX_COMPLETE_MESSAGE";
        static constexpr char ErrorModalTitle[] = "ITEM_BOX_CONSUME_ERROR_TITLE";
    };

    static Node Make();

    // Resets the count and the result of any earlier use, so one controller can serve several
    // items in turn.
    void ConsumeModalInit(ItemDialog::ItemStack item, ItemUser itemUser, UseItemOptions useOptions);
    void TransitionModalInit(ItemDialog::ItemStack item);

    // Starts the request without waiting for it; the outcome arrives through the callbacks.
    void OnConsumeButton() { StartRoutine(Consume()); }
    void CompleteModalInit(const Api::ItemUse& itemUse);
    void StartTransition();

    Status CurrentStatus() const { return status; }

    Ref<ItemDialog::ConfirmItemConsumeModalContent> confirmTemplate;
    Ref<ItemDialog::CompleteItemConsumeModalContent> completeTemplate;
    Ref<ItemDialog::ItemTransitionModalContent> transitionTemplate;

private:
    void SetupConfirmation() override;
    void ConsumeModalSetupButton();
    void Preview(ItemDialog::ChangeList& changes);
    void PreviewSpeedUp(ItemDialog::ChangeList& changes);

    Routine Consume();
    /// Asks the event whose points the item has raised for the bonuses that they have earned.
    Routine ReceiveBonuses(Api::ItemUse itemUse);
    void KeepBonuses(std::vector<std::string> bonusCds);
    void OnError(const std::string& message, Action callback);
    void Finish();

    const std::string& Category() const { return stack.itemOfItemMst.category_cd; }
    bool IsSpeedUp() const { return Category() == ItemBoxConfig::CategoryCd::NmlStoryTicketSpeedup; }
    std::int64_t TotalEffect() const
    {
        // Both factors are widened first, and the product stops at the limits instead of
        // overflowing. It is negative for speed-ups: -1800 with a count of 2 gives -3600.
        return SaturatingMultiply(std::int64_t{stack.itemOfItemMst.item_effect}, std::int64_t{count});
    }
    SpeedUpPreview SpeedUpNow() const;

    Status status = Status::None;
    ItemDialog::ItemStack stack;
    ItemUser user;
    UseItemOptions options;
    // Null until a bonus request returns at least one code.
    UseItemResult callbackParam;
    /// What the confirmation last showed of a speed-up.
    std::optional<SpeedUpPreview> changing;
};

}

namespace App
{
using CommonUI::UseItemModal::UseItemModalController;
}
