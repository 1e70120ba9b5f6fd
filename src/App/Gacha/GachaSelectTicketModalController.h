/*
 * Declares a dialog that lets a player pay for a draw with gems or with a held ticket, and the
 * function that lists those tickets. Two small components only gather references to the widgets of
 * the choice page and of the use page. The controller gets its draw parameters, related dialogs
 * and callbacks in one setup call, and keeps them as members for its page-building methods. A
 * TicketChoice is the value handed from the list of choices to the methods that fill either page.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Gacha/GachaCommonButtonClass.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::ItemDialog
{
class ItemDetailContent;
}

namespace App::Gacha
{

// These classes are used here only inside Ref, so a declaration is enough for this header; code
// that calls into them needs their full definitions.
class GachaSelectModalController;
class GachaSelectCautionModalController;

class GachaSelectTicketModalContent : public Component
{
public:
    Ref<CommonText> _cautionText;
    Ref<SceneObject> _infoContainer;
    Ref<CommonUI::ItemDialog::ItemDetailContent> _gemDetailContent;
    Ref<CommonUI::ItemDialog::ItemDetailContent> _itemDetailContent;
};

class GachaUseTicketModalContent : public Component
{
public:
    Ref<CommonText> _messageText;
    Ref<CommonText> _cautionText;
    Ref<RawImage> _thumbnailImage;
    Ref<CommonText> _itemNameText;
    Ref<CommonText> _itemCountText;
    Ref<CommonText> _descriptionText;
};

/// One way to pay with a ticket, as the choice page lists it.
struct TicketChoice
{
    std::string gachaPriceType;
    std::string itemCd;
    // Wider than the int consumeValue of the finish callback, so a count that ends up there has to
    // fit an int first.
    std::int64_t ticketCount = 0;
    GachaCommonButtonClass::GachaImageType imageType = GachaCommonButtonClass::GachaImageType::Ticket;
    /// A decide ticket, which a guaranteed draw does not take.
    bool isOverTicket = false;
};

/// The tickets that can pay for a draw of this gacha, in the order draw, decide 4, decide 5. A ticket of the gacha's
/// own hides the common one of its kind.
std::vector<TicketChoice> TicketChoices(const GachaCommonButtonClass::UserTicketStatus& status,
                                        const Api::ItemMst& itemMst, const std::string& gachaCd);

/// Lets the player pay for one draw with gems or with one of the tickets held, and then asks how many to use.
class GachaSelectTicketModalController : public Component
{
public:
    using GachaSelectParams = GachaCommonButtonClass::GachaSelectParams;

    static constexpr int ONE_DRAW = 1;
    static constexpr int TEN_DRAW = 10;

    struct LimitedTicketModalItem
    {
        std::string GachaPriceType;
        std::string ItemCode;
        std::string GachaCode;
        int TicketCount = 0;
        GachaCommonButtonClass::GachaImageType ImageType = GachaCommonButtonClass::GachaImageType::Ticket;
    };

    // These are lookup keys, not texts to show, so a change here has to be matched in the language
    // data.
    struct LocalizeKey
    {
        static constexpr char TicketSelectModalTitle[] = "GACHA_TICKET_SELECT_MODAL_TITLE";
        static constexpr char TicketUseModalTitle[] = "GACHA_TICKET_USE_MODAL_TITLE";
        static constexpr char TicketUseModalMessage[] = "GACHA_TICKET_USE_MODAL_MESSAGE";
        static constexpr char TicketUseModalCaution[] = "GACHA_TICKET_USE_MODAL_CAUTION";
        static constexpr char UsePositive[] = "GACHA_TICKET_USE_MODAL_POSITIVE";
        static constexpr char Negative[] = "NO";
        static constexpr char Gem[] = "GEM";
        static constexpr char SelectGemMessage[] = "GACHA_TICKET_USE_MODAL_GEM";
    };

    static Node Make();

    // Takes two sets of parameters, since a draw paid with gems is described apart from one paid
    // with a ticket. The outcomes are apart too: the gem callback carries no values, while the
    // finish callback reports how much is consumed and under which price type. A caller with
    // nothing to do on cancel can leave out the last argument, which is then an empty Action.
    void SetupSelectModal(GachaSelectParams gachaParams, std::string selectGachaCd, GachaSelectParams gachaParamsForGem,
                          bool isNextGuaranteed, Ref<GachaSelectModalController> selectModal,
                          Ref<GachaSelectCautionModalController> cautionSelectModal, Action onUseGemCallback,
                          std::function<void(int consumeValue, std::string gachaPriceType)> onFinishCallback,
                          Action onCancelCallback = {});
    void Show();
    void Close(Action endAction);

    // Separate references from the private _instantiatedSelectModalContent and
    // _instantiatedUseModalContent, though of the same types; setting one pair does not set the
    // other.
    Ref<GachaSelectTicketModalContent> _instantiatedSelectModalContentObject;
    Ref<GachaUseTicketModalContent> _instantiatedUseModalContentObject;

private:
    void BuildSelectPage();
    void Reopen();
    void SetSelectGemContent(const TexturePtr& thumbnailTexture);
    void SetSelectItemContent(const TicketChoice& choice, const TexturePtr& thumbnailTexture);
    // The choice comes by reference, so a button handler that runs after this call has to hold its
    // own copy of what it needs from it.
    void SetupUseModal(const TicketChoice& choice, const TexturePtr& thumbnailTexture);
    void SetupUseModalButton();
    void OnUseGem();

    Inject<ICommonUIManager> _commonUIManager;
    Inject<CommonModalController> _commonModalController;
    Inject<LanguageManager> _languageManager;

    Ref<GachaSelectTicketModalContent> _instantiatedSelectModalContent;
    Ref<GachaUseTicketModalContent> _instantiatedUseModalContent;
    GachaSelectParams _gachaParams;
    std::string _selectGachaCd;
    GachaSelectParams _gachaParamsForGem;
    bool _isNextGuaranteed = false;
    Ref<GachaSelectModalController> _selectModal;
    Ref<GachaSelectCautionModalController> _cautionSelectModal;
    Action _onUseGemCallback;
    std::function<void(int, std::string)> _onFinishCallback;
    Action _onCancelCallback;
    bool _isAvailableTenDraw = false;
    std::function<void(int)> _positiveButton;
    Action _negativeButton;
};

}
