/*
 * Declares the exchange dialog's controller and the three contents it can show. The contents only
 * hold references that the layouts fill; the controller owns the state of the current exchange and
 * writes it into whichever content is up. Init comes first, then SetupToShow for each line; the
 * picker and the exchange button lead on from there.
 */
#pragma once

#include "App/Common/Api/Response/Item.h"
#include "App/Exchange/ExchangeConfig.h"

namespace App::CommonUI::ItemDialog
{
// Declared only, which is enough for the references below; a source file that calls its methods
// has to include its header.
class ChangeList;
}

namespace App::Exchange
{

using PlayerLine = Api::ExchangeList::ExchangeInfo::ExchangeItemInfo;

// Confirmation content for items, and for letters, stories and stills, whose description text
// repeats the name.
class ConfirmExchangeItemModalContent : public Component
{
public:
    Ref<RawImage> ThumbnailImage;
    Ref<CommonText> ItemNameText;
    Ref<CommonText> DescriptionText;
    Ref<CommonButton> NumButton;
    Ref<CommonText> NumButtonText;
    Ref<CommonUI::ItemDialog::ChangeList> ChangeParameterObject;
};

// Confirmation content for card and avatar presents, with rarity and charm in place of a
// description.
class ConfirmExchangeCardAvatarModalContent : public Component
{
public:
    Ref<RawImage> ThumbnailImage;
    Ref<CommonText> ItemNameText;
    Ref<CommonText> RareValueText;
    Ref<CommonText> CharmValueText;
    Ref<CommonButton> NumButton;
    Ref<CommonText> NumButtonText;
    Ref<CommonUI::ItemDialog::ChangeList> ChangeParameterObject;
};

class CompleteExchangeExecModalContent : public Component
{
public:
    Ref<CommonText> Message;
    Ref<CommonUI::ItemDialog::ChangeList> ChangeParameterObject;
};

/// The exchange of one line: the confirmation with its count, the request, and the coupons before and after. It also
/// keeps the scene's count of coupons owned.
class ExchangeExecModalController : public Component
{
public:
    enum class Status
    {
        // Only the state before Init; from then on the status is one of the other two.
        None,
        ConfirmExchange,
        CompleteExchange,
    };

    static constexpr int ExchangeMaxNum = 100;
    static constexpr int CouponMinNum = 0;

    static Node Make();

    /// The counts offered, from the coupons owned (none when the coupon is not owned).
    static int MaxCount(std::optional<std::int64_t> owned, const ExchangeLine& line, const PlayerLine& playerLine);

    void Init();
    // Pass true for `isFirstOpen` when a line is newly opened: the count then starts at 1. With
    // false the caller must call ChangeNum afterwards, or the count text and coupon preview stay
    // unfilled.
    void SetupToShow(const ExchangeLine& line, const PlayerLine& playerLine, const std::string& couponItemCd,
                     const std::string& itemName, TexturePtr thumbnail, std::optional<std::string> description,
                     Action completeCloseAction, bool isFirstOpen);
    void UpdateCouponCount(const Api::ItemList& items, const std::string& couponItemCd);
    // `index` is a zero-based picker row; the count is one higher.
    void ChangeNum(int index);
    void SetChangeValue(const std::string& labelKey, std::int64_t before, std::int64_t after);
    void OnPickerButton();
    void OnExchangeButton();
    void Close(Action action = {});
    void Show();

    // Stays at CompleteExchange after a successful exchange until the next SetupToShow, so it can
    // be asked once the dialog has closed.
    Status CurrentStatus() const { return status; }

    Ref<ConfirmExchangeItemModalContent> itemContentTemplate;
    Ref<ConfirmExchangeCardAvatarModalContent> cardAvatarContentTemplate;
    Ref<CompleteExchangeExecModalContent> completeContentTemplate;
    Ref<ListPickerModalController> listPicker;
    /// The scene's count of coupons owned.
    Ref<CommonText> couponText;
    // Passed to the frame's Close when the player cancels. It is read at the press, so it can be
    // set after the dialog was set up.
    Action onCancelCallback;

private:
    void ModalInit();
    void SetupButtons();
    void SetupContent();
    std::int64_t CouponsOwned() const;
    Ref<CommonUI::ItemDialog::ChangeList> ShownChanges() const;
    Ref<CommonText> ShownCountText() const;
    Routine Exchange();
    void SetupComplete();

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;

    Status status = Status::None;
    // Copies of the line and the player's state of it, kept so that the dialog can be rebuilt
    // after the picker without the caller.
    ExchangeLine exchangeItemMst;
    PlayerLine exchangeListItem;
    std::string couponItemCd;
    std::string exchangeItemName;
    TexturePtr exchangeItemThumbnail;
    // Without a value, an item's description is shown empty.
    std::optional<std::string> exchangeItemDescription;
    // Given to the completion dialog as its close action; cancelling does not run it.
    Action completeCloseAction;
    int exchangeNum = 1;
    std::vector<std::string> numSelection;
    // The coupon balance behind the offered counts and the preview; as old as Init or the last
    // successful exchange.
    Api::ItemList itemList;
    Api::PresentMst presentMst;
    Api::AvatarMst avatarMst;
    Api::CardMst cardMst;
    // At most one of these two is set at a time, and neither for a present of another kind.
    Ref<ConfirmExchangeItemModalContent> itemContent;
    Ref<ConfirmExchangeCardAvatarModalContent> cardAvatarContent;
    Ref<CompleteExchangeExecModalContent> completeContent;
};

}
