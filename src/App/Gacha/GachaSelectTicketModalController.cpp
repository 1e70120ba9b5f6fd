/*
 * Lets the player choose between gems and the tickets that fit a gacha, then confirms the choice.
 * BuildSelectPage lists a gem entry and one entry for each result of TicketChoices. A gem choice
 * goes on to the confirmation or shortage dialog of the two controllers passed in, and a ticket
 * choice to the use page, which shares _commonModalController with the list. Each step starts in
 * the end action of the previous Close, and a No leads back through Reopen, which rebuilds the
 * list from the stored arguments.
 */
#include "App/Gacha/GachaSelectTicketModalController.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/Gacha/GachaSelectModalController.h"
#include "App/Navigation/Shop.h"

namespace App::Gacha
{

using Self = GachaSelectTicketModalController;
using ImageType = GachaCommonButtonClass::GachaImageType;

namespace
{

// Ties together what differs between the ticket kinds, so that TicketChoices can treat them alike.
// A limited ticket is recognised by its item's category, because its item code comes from the
// user's status, while a common ticket has one fixed item code.
struct TicketKind
{
    const char* limitedCategoryCd;
    const char* commonItemCd;
    ImageType image;
    const char* priceType;
    // Points to the status field that holds the number of common tickets of this kind.
    std::int64_t GachaCommonButtonClass::UserTicketStatus::* commonCount;
    // Marks a decide ticket, which cannot be used while the next draw is guaranteed.
    bool isOverTicket;
};

// The order here is the order of the entries in the list. SetupUseModal compares against the price
// type "medal", so a change of that string has to be made in both places.
constexpr std::array<TicketKind, 3> TicketKinds{{
    {"gacha_limited_medal_001", "gacha_common_medal_001_001", ImageType::Ticket, "medal",
     &GachaCommonButtonClass::UserTicketStatus::TicketCount, false},
    {"gacha_limited_decide4_001", "gacha_common_decide4_001_001", ImageType::SRTicket, "4over",
     &GachaCommonButtonClass::UserTicketStatus::Over4TicketCount, true},
    {"gacha_limited_decide5_001", "gacha_common_decide5_001_001", ImageType::SSRTicket, "5over",
     &GachaCommonButtonClass::UserTicketStatus::Over5TicketCount, true},
}};

}

// Gives at most one choice per kind, and a limited ticket for this gacha takes precedence over the
// common one. With 3 limited and 20 common medals the result is one choice with a count of 3; the
// common ones come up once no limited ticket is left. A kind without tickets is left out.
std::vector<TicketChoice> TicketChoices(const GachaCommonButtonClass::UserTicketStatus& status,
                                        const Api::ItemMst& itemMst, const std::string& gachaCd)
{
    std::vector<TicketChoice> choices;
    for (const TicketKind& kind : TicketKinds)
    {
        const auto limited = std::ranges::find_if(status.LimitedTicketInfoList, [&](const auto& info) {
            const Api::ItemMst::Item* item = itemMst.GetByItemCd(info.item_cd);
            // The item may be missing from the master data, so its pointer is tested before the
            // category is read.
            return info.gacha_cd == gachaCd && info.medal >= 1 && item && item->category_cd == kind.limitedCategoryCd;
        });
        if (limited != status.LimitedTicketInfoList.end())
            choices.push_back({kind.priceType, limited->item_cd, limited->medal, kind.image, kind.isOverTicket});
        else if (const std::int64_t count = status.*kind.commonCount; count > 0)
            choices.push_back({kind.priceType, kind.commonItemCd, count, kind.image, kind.isOverTicket});
    }
    return choices;
}

// Keeps all arguments as members, because Reopen builds the list again long after this call has
// returned. onFinishCallback has to hold a function, since it is called without a test, while
// onCancelCallback may be empty. The page is built but not shown; the caller calls Show.
void Self::SetupSelectModal(GachaSelectParams gachaParams, std::string selectGachaCd,
                            GachaSelectParams gachaParamsForGem, bool isNextGuaranteed,
                            Ref<GachaSelectModalController> selectModal,
                            Ref<GachaSelectCautionModalController> cautionSelectModal, Action onUseGemCallback,
                            std::function<void(int, std::string)> onFinishCallback, Action onCancelCallback)
{
    _gachaParams = std::move(gachaParams);
    _selectGachaCd = std::move(selectGachaCd);
    _gachaParamsForGem = std::move(gachaParamsForGem);
    _isNextGuaranteed = isNextGuaranteed;
    _selectModal = std::move(selectModal);
    _cautionSelectModal = std::move(cautionSelectModal);
    _onUseGemCallback = std::move(onUseGemCallback);
    _onFinishCallback = std::move(onFinishCallback);
    _onCancelCallback = std::move(onCancelCallback);
    BuildSelectPage();
}

void Self::BuildSelectPage()
{
    _commonModalController->SetupBegin(ButtonLayout::None,
                                       _languageManager->LocalizeText(LocalizeKey::TicketSelectModalTitle),
                                       {.showCloseButton = true, .closeEndAction = Guard(this, [this] {
                                                                     if (_onCancelCallback)
                                                                         _onCancelCallback();
                                                                 })});
    _instantiatedSelectModalContent =
        _commonModalController->SetupViewContent(ModalSize::Large, _instantiatedSelectModalContentObject);
    // These two serve as templates for the entries: they stay hidden, and each copy is switched on
    // once it is filled.
    _instantiatedSelectModalContent->_gemDetailContent->Owner()->SetActive(false);
    _instantiatedSelectModalContent->_itemDetailContent->Owner()->SetActive(false);

    SetSelectGemContent(_gachaParamsForGem.Thumbnail(ImageType::Dia));
    bool hasDecideTicket = false;
    // Without both the status and the item data only the gem entry is listed. SetSelectItemContent
    // and SetupUseModal read ItemMst without a test of their own and rely on this one.
    if (_gachaParams.UserTicketStatus && _gachaParams.ItemMst)
        for (const TicketChoice& choice :
             TicketChoices(*_gachaParams.UserTicketStatus, *_gachaParams.ItemMst, _selectGachaCd))
        {
            SetSelectItemContent(choice, _gachaParams.Thumbnail(choice.imageType));
            hasDecideTicket |= choice.isOverTicket;
        }
    // Shown just when at least one listed ticket has its button disabled for the guaranteed draw,
    // to explain why.
    _instantiatedSelectModalContent->_cautionText->Owner()->SetActive(hasDecideTicket && _isNextGuaranteed);
}

void Self::Show()
{
    _commonModalController->Show({.isFit = true});
}

void Self::Close(Action endAction)
{
    _commonModalController->Close(std::move(endAction));
}

// Serves as the No answer of the gem confirmation, the shortage dialog and the use page. Building
// waits for the end of the close, because BuildSelectPage starts a new setup on the same
// controller that is being closed.
void Self::Reopen()
{
    _commonModalController->Close(Guard(this, [this] {
        BuildSelectPage();
        Show();
    }));
}

void Self::SetSelectGemContent(const TexturePtr& thumbnailTexture)
{
    const auto entry = Instantiate(_instantiatedSelectModalContent->_gemDetailContent,
                                   _instantiatedSelectModalContent->_infoContainer);
    entry->Owner()->SetName("Gem");
    entry->itemNameText->SetText(_languageManager->LocalizeText(LocalizeKey::Gem));
    entry->descriptionText->SetText(_languageManager->LocalizeText(LocalizeKey::SelectGemMessage));
    // The entry for gems names no amount, so the count row is taken out of the copy.
    entry->itemCountRow->SetActive(false);
    entry->thumbnailImage->SetTexture(thumbnailTexture);
    // OnUseGem runs as the end action of Close, so its dialog is set up only after the list is
    // done with.
    entry->itemUseButton->onClick.Add(entry, Guard(this, [this] { Close(Bind(this, &Self::OnUseGem)); }));
    entry->Owner()->SetActive(true);
}

// GachaSelectFlg decides the way on: when set, the draw is confirmed in _selectModal, otherwise
// _cautionSelectModal states the shortage and offers the shop. Both get Reopen as their No, so
// declining returns to the list.
void Self::OnUseGem()
{
    if (_gachaParamsForGem.GachaSelectFlg)
    {
        _selectModal->SetupContent(_gachaParamsForGem);
        // Goes through the modal's own Close, which blocks input before _onUseGemCallback starts
        // the draw.
        _selectModal->SetupButton(Guard(this, [this] { _selectModal->Close(_onUseGemCallback); }),
                                  Bind(this, &Self::Reopen));
        _selectModal->Show();
        return;
    }
    _cautionSelectModal->SetupBegin(_gachaParamsForGem.ContentLabelType, _gachaParamsForGem.NeedCount,
                                    _gachaParamsForGem.TakeCount, false);
    _cautionSelectModal->SetupViewContent();
    _cautionSelectModal->SetupButton(
        Guard(this, [this] { _cautionSelectModal->Close(Navigation::GemShop::ChangeScene); }),
        Bind(this, &Self::Reopen));
    _cautionSelectModal->Show();
}

void Self::SetSelectItemContent(const TicketChoice& choice, const TexturePtr& thumbnailTexture)
{
    const auto entry = Instantiate(_instantiatedSelectModalContent->_itemDetailContent,
                                   _instantiatedSelectModalContent->_infoContainer);
    entry->Owner()->SetName("Ticket_" + choice.gachaPriceType);
    // An item code unknown to the master data gives empty texts here, and the entry can still be
    // used.
    const Api::ItemMst::Item* item = _gachaParams.ItemMst->GetByItemCd(choice.itemCd);
    entry->itemNameText->SetText(item ? item->item_name : std::string());
    entry->itemCountText->SetText(_languageManager->Format("NUM_COMMA", choice.ticketCount));
    entry->descriptionText->SetText(item ? item->description : std::string());
    entry->thumbnailImage->SetTexture(thumbnailTexture);
    // Copies of choice and texture travel with the click, because both arguments are references to
    // objects in BuildSelectPage's loop that are gone by the time the button is pressed.
    entry->itemUseButton->onClick.Add(entry, Guard(this, [this, choice, thumbnailTexture] {
                                          Close(Guard(this, [this, choice, thumbnailTexture] {
                                              SetupUseModal(choice, thumbnailTexture);
                                              Show();
                                          }));
                                      }));
    // A guaranteed draw is not one to spend a decide ticket on.
    entry->itemUseButton->SetInteractable(!(choice.isOverTicket && _isNextGuaranteed));
    entry->Owner()->SetActive(true);
}

// Replaces the list with the confirmation for one ticket kind. It runs after the list has closed
// and leaves Show to the caller.
void Self::SetupUseModal(const TicketChoice& choice, const TexturePtr& thumbnailTexture)
{
    // Ten draws need at least ten tickets and the medal kind: 12 medals offer both buttons, while
    // 9 medals or 12 decide tickets offer a single draw. The layout below and SetupUseModalButton
    // both go by this flag and have to agree.
    _isAvailableTenDraw = choice.ticketCount > 9 && choice.gachaPriceType == "medal";
    _commonModalController->SetupBegin(_isAvailableTenDraw ? ButtonLayout::TwoP2OneN1 : ButtonLayout::TwoN1P1,
                                       _languageManager->LocalizeText(LocalizeKey::TicketUseModalTitle));
    _instantiatedUseModalContent =
        _commonModalController->SetupViewContent(ModalSize::Large, _instantiatedUseModalContentObject);

    const std::string priceType = choice.gachaPriceType;
    // Closes the page first and reports the count and price type afterwards. The price type is
    // captured as a copy, since choice is only a reference.
    _positiveButton = Guard(this, [this, priceType](int count) {
        _commonModalController->Close(Guard(this, [this, priceType, count] { _onFinishCallback(count, priceType); }));
    });
    _negativeButton = Bind(this, &Self::Reopen);

    GachaUseTicketModalContent& page = *_instantiatedUseModalContent;
    const bool isDrawTicket = !choice.isOverTicket;
    page._cautionText->Owner()->SetActive(isDrawTicket);
    if (isDrawTicket)
        page._cautionText->SetText(_languageManager->LocalizeText(LocalizeKey::TicketUseModalCaution));
    page._messageText->SetText(_languageManager->LocalizeText(LocalizeKey::TicketUseModalMessage));
    const Api::ItemMst::Item* item = _gachaParams.ItemMst->GetByItemCd(choice.itemCd);
    page._itemNameText->SetText(item ? item->item_name : std::string());
    page._descriptionText->SetText(item ? item->description : std::string());
    page._itemCountText->SetText(_languageManager->Format("NUM_COMMA", choice.ticketCount));
    page._thumbnailImage->SetTexture(thumbnailTexture);
    // Comes last, because it reads the flag and the two actions stored above and needs the layout
    // from SetupBegin.
    SetupUseModalButton();
}

void Self::SetupUseModalButton()
{
    // Wraps a draw count into an action without arguments, as the buttons expect; _positiveButton
    // is looked up at the press and not copied here.
    const auto use = [this](int count) { return Guard(this, [this, count] { _positiveButton(count); }); };
    const std::string one = _languageManager->Format(LocalizeKey::UsePositive, ONE_DRAW);
    const std::string no = _languageManager->LocalizeText(LocalizeKey::Negative);
    // With three buttons the single draw moves to the left, ten draws take the right and No gets
    // the centre. With two, the single draw is on the right and No on the left.
    if (_isAvailableTenDraw)
    {
        _commonModalController->SetupPositiveButton(ButtonPos::Left, one, use(ONE_DRAW));
        _commonModalController->SetupPositiveButton(
            ButtonPos::Right, _languageManager->Format(LocalizeKey::UsePositive, TEN_DRAW), use(TEN_DRAW));
        _commonModalController->SetupNegativeButton(ButtonPos::Center, no, _negativeButton);
        return;
    }
    _commonModalController->SetupPositiveButton(ButtonPos::Right, one, use(ONE_DRAW));
    _commonModalController->SetupNegativeButton(ButtonPos::Left, no, _negativeButton);
}

}
