/*
 * Runs one exchange from confirmation to result. SetupToShow stores the line and fills the shared
 * modal frame, ChangeNum keeps the count and the coupon preview in step, and the exchange button
 * closes the dialog and starts the request. On success the status changes, the affected caches are
 * dropped and the completion content takes the frame over. Init has to run before the first
 * SetupToShow, because the masters and the item list it reads are used there.
 */
#include "App/Exchange/ExchangeExecModalController.h"
#include "App/Common/Api/ApiRequestManager.h"

#include "App/Common/Api/ApiCatalogue.h"
#include "App/Common/Api/Request/ShopRequests.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"

namespace App::Exchange
{

namespace
{

using Self = ExchangeExecModalController;
using Api::UserApi;

constexpr char CouponHaveTitle[] = "EXCHANGE_SHOP_EXEC_COUPON_HAVE_TITLE";

/// What an exchange of that line makes the next list load ask again: any present line its present list, whatever the
/// present's type.
std::vector<UserApi> CachesOf(const ExchangeLine& line)
{
    const std::vector<UserApi> collection{UserApi::UserCollectionBadge, UserApi::CharaListSelected};
    const auto with = [&](UserApi list) {
        std::vector<UserApi> caches{list};
        caches.insert(caches.end(), collection.begin(), collection.end());
        return caches;
    };
    if (!line.present_item_cd.empty())
        return {UserApi::PresentList};
    if (!line.letter_cd.empty())
        return with(UserApi::LetterList);
    if (!line.special_story_cd.empty())
        return with(UserApi::StoryListSpecial);
    if (!line.still_cd.empty())
        return with(UserApi::StillList);
    return {};
}

}

int ExchangeExecModalController::MaxCount(std::optional<std::int64_t> owned, const ExchangeLine& line,
                                          const PlayerLine& playerLine)
{
    // No record of the coupon means nothing can be paid, so no count is offered, whatever the line
    // gives.
    if (!owned)
        return 0;
    // These rewards are offered once, whatever the price and the coupons owned.
    if (!line.letter_cd.empty() || !line.special_story_cd.empty() || !line.still_cd.empty())
        return 1;
    // With 1000 coupons and a price of 30, 33 are affordable; if the line is limited and 2 are
    // left, the result is 2. With 10000 coupons and no limit, 333 is cut to 100. A price of zero
    // gives 0 instead of dividing by it. A negative limit_count means the line has no limit.
    std::int64_t most = line.coupon_count == 0 ? 0 : *owned / line.coupon_count;
    if (line.limit_count >= 0)
        most = std::min<std::int64_t>(most, playerLine.available_count);
    return static_cast<int>(std::min<std::int64_t>(most, ExchangeMaxNum));
}

void ExchangeExecModalController::Init()
{
    presentMst = api->Get<Api::PresentMst>();
    avatarMst = api->Get<Api::AvatarMst>();
    cardMst = api->Get<Api::CardMst>();
    itemList = api->Get<Api::ItemList>();
    ModalInit();
}

// Resets what belongs to one opening. The stored line, names and thumbnail are deliberately left
// alone: the picker callback passes those very fields back into SetupToShow, partly by reference,
// and clearing them here would empty the arguments before they are assigned.
void ExchangeExecModalController::ModalInit()
{
    for (const Ref<SceneObject>& content :
         {itemContentTemplate->Owner(), cardAvatarContentTemplate->Owner(), completeContentTemplate->Owner()})
        content->SetActive(false);
    // Dropping all three references matters because ShownCountText and ShownChanges tell which
    // content is up by which reference is set.
    itemContent = {};
    cardAvatarContent = {};
    completeContent = {};
    status = Status::ConfirmExchange;
    exchangeNum = 1;
}

// Writes the scene's own counter, outside the dialog. A coupon without a record shows as "0".
void ExchangeExecModalController::UpdateCouponCount(const Api::ItemList& items, const std::string& couponCd)
{
    const Api::ItemList::Item* coupon = items.GetByItemCd(couponCd);
    couponText->SetText(coupon ? language->Format("NUM_COMMA", coupon->item_count) : "0");
}

std::int64_t ExchangeExecModalController::CouponsOwned() const
{
    const Api::ItemList::Item* coupon = itemList.GetByItemCd(couponItemCd);
    return coupon ? coupon->item_count : 0;
}

void ExchangeExecModalController::SetupToShow(const ExchangeLine& line, const PlayerLine& playerLine,
                                              const std::string& couponCd, const std::string& itemName,
                                              TexturePtr thumbnail, std::optional<std::string> description,
                                              Action onComplete, bool isFirstOpen)
{
    ui->InputNG();
    // Sets the count back to 1, so a reopening has to restore the chosen count afterwards.
    ModalInit();
    exchangeItemMst = line;
    exchangeListItem = playerLine;
    couponItemCd = couponCd;
    exchangeItemName = itemName;
    exchangeItemThumbnail = std::move(thumbnail);
    exchangeItemDescription = std::move(description);
    completeCloseAction = std::move(onComplete);

    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("EXCHANGE_SHOP_CONFIRM_MODAL_TITLE"));
    SetupButtons();
    const Api::ItemList::Item* coupon = itemList.GetByItemCd(couponItemCd);
    // Passes on the difference between a missing coupon record and a balance of zero, which
    // CouponsOwned would merge into 0.
    const int count = MaxCount(coupon ? std::optional(coupon->item_count) : std::nullopt, line, playerLine);
    numSelection.clear();
    // Row 0 holds "1", so a row's index is always one less than its count; ChangeNum and the
    // picker both rely on that.
    for (int number = 1; number <= count; ++number)
        numSelection.push_back(std::to_string(number));

    // A present of another kind shows no content, and only its title and buttons.
    SetupContent();
    // Must follow SetupContent, since it writes into the content made there. On a reopening the
    // picker callback calls ChangeNum itself with the chosen row.
    if (isFirstOpen)
        ChangeNum(0);
    frame->Show();
    ui->InputOK();
}

void ExchangeExecModalController::SetupButtons()
{
    // A line the player already has keeps its button, but with another text, no action and not
    // pressable.
    if (exchangeListItem.already_have_flg < 1)
        frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("EXCHANGE_SHOP_EXEC_EXCHANGE"),
                                   Bind(this, &Self::OnExchangeButton));
    else
    {
        frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("EXCHANGE_SHOP_ALREADY_HAVE_BUTTON"));
        frame->SetButtonInteractable(ButtonPos::Right, false);
    }
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("CANCEL"),
                               Guard(this, [this] { Close(onCancelCallback); }));
}

void ExchangeExecModalController::SetupContent()
{
    const Action picker = Bind(this, &Self::OnPickerButton);
    const auto setupItem = [&](const std::string& description) {
        itemContent = frame->SetupViewContent(ModalSize::Large, itemContentTemplate);
        itemContent->ItemNameText->SetText(exchangeItemName);
        itemContent->DescriptionText->SetText(description);
        itemContent->ThumbnailImage->SetTexture(exchangeItemThumbnail);
        itemContent->NumButton->onClick.Set(picker);
    };
    // Letters, stories and stills have no present record and no description to show, so the name
    // fills both texts.
    if (exchangeItemMst.present_item_cd.empty())
    {
        setupItem(exchangeItemName);
        return;
    }
    const Api::PresentMst::Present* present = presentMst.GetByPresentItemCd(exchangeItemMst.present_item_cd);
    // An unknown present gets an empty type and leaves at the check below. Past that check
    // `present` is therefore not null, which the card and avatar lookups need.
    const std::string type = present ? present->type : "";
    if (type == ExchangeConfig::Item)
    {
        setupItem(exchangeItemDescription.value_or(""));
        return;
    }
    if (type != ExchangeConfig::Card && type != ExchangeConfig::Avatar)
        return;

    cardAvatarContent = frame->SetupViewContent(ModalSize::Large, cardAvatarContentTemplate);
    cardAvatarContent->ItemNameText->SetText(exchangeItemName);
    cardAvatarContent->ThumbnailImage->SetTexture(exchangeItemThumbnail);
    cardAvatarContent->NumButton->onClick.Set(picker);
    // Both stay 0 when the card or avatar record is not found, and the dialog then shows zeros.
    int rarity = 0;
    std::int64_t charm = 0;
    if (type == ExchangeConfig::Card)
    {
        if (const auto* card = cardMst.GetByItemCd(present->item_cd))
            std::tie(rarity, charm) = std::pair{card->rarity, std::int64_t{card->parameter}};
    }
    else if (const auto* avatar = avatarMst.GetByAvatarItemCd(present->item_cd))
        std::tie(rarity, charm) = std::pair{avatar->rarity, std::int64_t{avatar->charm_value}};
    cardAvatarContent->RareValueText->SetText(language->Format("RARITY_VALUE_WITH_UNIT", rarity));
    cardAvatarContent->CharmValueText->SetText(std::to_string(charm));
}

// Takes a picker row, not a count: row 2 means a count of 3. With 250 coupons and a price of 30,
// the list then shows 250 becoming 160. Without any content, only the stored count changes.
void ExchangeExecModalController::ChangeNum(int index)
{
    exchangeNum = index + 1;
    if (const Ref<CommonText> text = ShownCountText())
        text->SetText(language->Format("EXCHANGE_SHOP_CONFIRM_COUNT_SELECT", exchangeNum));
    const std::int64_t owned = CouponsOwned();
    SetChangeValue(CouponHaveTitle, owned,
                   static_cast<std::int32_t>(owned - std::int64_t{exchangeItemMst.coupon_count} * exchangeNum));
}

// At most one of the two contents is set, because ModalInit clears both and SetupContent creates
// one or none.
Ref<CommonText> ExchangeExecModalController::ShownCountText() const
{
    if (itemContent)
        return itemContent->NumButtonText;
    if (cardAvatarContent)
        return cardAvatarContent->NumButtonText;
    return {};
}

Ref<CommonUI::ItemDialog::ChangeList> ExchangeExecModalController::ShownChanges() const
{
    // The status has to be asked first: after an exchange the confirmation content is still
    // referenced, and without this check the result would be written into it.
    if (status == Status::CompleteExchange)
        return completeContent ? completeContent->ChangeParameterObject : Ref<CommonUI::ItemDialog::ChangeList>();
    if (itemContent)
        return itemContent->ChangeParameterObject;
    if (cardAvatarContent)
        return cardAvatarContent->ChangeParameterObject;
    return {};
}

void ExchangeExecModalController::SetChangeValue(const std::string& labelKey, std::int64_t before, std::int64_t after)
{
    if (const auto changes = ShownChanges())
        changes->SetChangeValue(labelKey, before, after);
}

void ExchangeExecModalController::OnPickerButton()
{
    Close(Guard(this, [this] {
        // The rows go in before Setup, which marks the current count's row; a count of 3 marks row
        // 2.
        listPicker->Initialize(numSelection);
        // The dialog opens again once the picker has gone, so that each hands the back key on to the other; opened
        // while the picker closes, it would leave the picker's back key behind, to open this dialog as it was.
        listPicker->Setup(language->LocalizeText("EXCHANGE_SHOP_MODAL_PICKER_TITLE"), exchangeNum - 1, {},
                          Guard(this, [this] {
                              // A picker without rows marks none; the count stays 1.
                              const int index = std::max(listPicker->Index(), 0);
                              Log::Info("選択したindex:{}", index);
                              SetupToShow(exchangeItemMst, exchangeListItem, couponItemCd, exchangeItemName,
                                          exchangeItemThumbnail, exchangeItemDescription, completeCloseAction,
                                          /*isFirstOpen=*/false);
                              ChangeNum(index);
                          }));
        listPicker->Show();
    }));
}

void ExchangeExecModalController::OnExchangeButton()
{
    // The request starts from the close callback, not from the button press itself.
    Close(Guard(this, [this] { StartRoutine(Exchange()); }));
}

Routine ExchangeExecModalController::Exchange()
{
    ui->InputNG();
    Api::ExchangeExecRequest request;
    // Sends the stored line and count, so nothing may reset them between the button press and this
    // call. ModalInit would put the count back to 1.
    co_await request.Request(exchangeItemMst.exchange_item_cd, exchangeNum);
    if (!request.IsSucceeded())
        co_return; // The request layer tells the player.
    // Set before SetupComplete, because SetChangeValue there picks its list by this status. After
    // a failed request it stays at ConfirmExchange.
    status = Status::CompleteExchange;
    // Done only after success; a failed exchange leaves the cached lists as they were.
    for (const UserApi cache : CachesOf(exchangeItemMst))
        api->RemoveCache(cache);
    SetupComplete();
}

void ExchangeExecModalController::SetupComplete()
{
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText("EXCHANGE_SHOP_COMPLETE_EXCHANGE_MODAL_TITLE"),
                      {.showCloseButton = true, .closeEndAction = completeCloseAction});
    // Has to exist before SetChangeValue below, which otherwise finds no list and shows nothing.
    completeContent = frame->SetupViewContent(ModalSize::Middle, completeContentTemplate);
    completeContent->Message->SetText(language->LocalizeText("EXCHANGE_SHOP_COMPLETE_MESSAGE"));
    // Replaces the list read in Init, so the next confirmation works out its counts and preview
    // from the balance after this exchange.
    itemList = api->Get<Api::ItemList>();
    UpdateCouponCount(itemList, couponItemCd);
    // The before and after values come from the server's answer, not from the preview shown in the
    // confirmation.
    const auto result = api->Get<Api::ExchangeExec>();
    SetChangeValue(CouponHaveTitle, result.coupon_count_from, result.coupon_count_to);
    frame->Show({.isFit = true});
}

void ExchangeExecModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void ExchangeExecModalController::Show()
{
    frame->Show({.isFit = true});
}

}
