#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/UI/Popup/TokushohoPopupController.h"
#include "App/CommonUI/BuyAvatarModal/BuyAvatarDownloaders.h"
#include "App/CommonUI/BuyAvatarModal/BuyResultModalController.h"
#include "App/CommonUI/BuyAvatarModal/ConfirmBuyAvatarController.h"
#include "App/CommonUI/ItemDialog/ItemDialogController.h"

namespace App::CommonUI::BuyAvatarModal
{

class BuyAvatarModalController;

struct AvatarOffer
{
    Api::AvatarMst::Avatar avatar;
    /// The shop master, for the storage expansion.
    Api::ShopItem shopItem;
    Api::UserStatus userStatus;
    /// The partner, who comments on the purchase.
    Api::CharaMst::Chara chara;
    std::function<void(BuyAvatarModalController&, const Api::ShopBuyItem&)> onSuccess;
    /// Of the result dialog.
    std::string positiveButtonText;
    Action positiveAction;
    /// The copies that the player owns already.
    int userAvatarCount = 0;
    /// Holds the result dialog back until `ClearWait`.
    bool waitAfterBuying = false;
    Api::MinigameType minigameType = Api::MinigameType::Normal;
    /// Set by an avatar mission. Its premium avatars are for gems only, whatever their gold price.
    std::optional<bool> isPremiumMission;
};

/// The purchase of an avatar item for gems or gold, with an expansion when the storage is full.
/// The broker must hold the item master.
class BuyAvatarModalController : public ItemDialog::ItemDialogController
{
public:
    enum class Size
    {
        Large,
        LargeNoneButton,
        LargeNoneButtonDuplicatedWithCloset
    };

    /// The confirmation's height, by `Size`.
    static constexpr std::array<float, 3> SizeTable{820, 948, 1028};

    struct LocalizeKey
    {
        static constexpr char LackKindTitle[] = "STORY_MISSION_LACK_KIND_TITLE";
        static constexpr char CompleteBuyAvatarTitle[] = "STORY_MISSION_AVATAR_COMPLETE_BUY_AVATAR_TITLE";
        static constexpr char Gem[] = "GEM";
        static constexpr char Gold[] = "GOLD";
        static constexpr char No[] = "NO";
        static constexpr char Num[] = "NUM_COMMA";
        static constexpr char AvatarBuy[] = "STORY_MISSION_AVATAR_BUY";
    };

    static Node Make();

    /// Sets the frame up, runs `Setup` and `SetButtonCallback`, and shows the confirmation.
    Routine Open(AvatarOffer avatarOffer);
    /// Fills a confirmation that is in the frame already.
    Routine Setup(Ref<ConfirmBuyAvatarController> content, AvatarOffer avatarOffer);
    void SetButtonCallback(bool isPointOnly);

    void PayInPoint(bool withCloset);
    void PayInGold(bool withCloset);
    void ClearWait() { offer.waitAfterBuying = false; }

    Ref<ConfirmBuyAvatarController> contentController;
    Ref<LackOfPropertyModalController> modalLackOfProperty;
    Ref<BuyResultModalController> resultModal;
    Ref<BuyAvatarDownloader> buyAvatarDownloader;
    Ref<BuyResultDownloader> buyResultDownloader;
    Ref<TokushohoPopupController> tokushohoPopup;

private:
    Ref<ConfirmBuyAvatarController> PlaceContent(const AvatarOffer& avatarOffer);
    Routine Buy(int paymentType, bool withCloset);
    void ShowResult(const Api::ShopBuyItem& result, int paymentType, bool withCloset);
    void ShowLackOfProperty(int paymentType, std::int64_t requiredValue);

    Ref<ConfirmBuyAvatarController> instantiatedContent;
    AvatarOffer offer;
    BuyAvatarInfo info;
    std::optional<Api::VoiceMst::Voice> voice;
};

/// How tall the confirmation is, and the frame that holds it.
struct BuyDialogSizes
{
    BuyAvatarModalController::Size content;
    ModalSize frame;
};

BuyDialogSizes DialogSizesOf(const AvatarOffer& offer, ButtonLayout layout);

}

namespace App
{
using CommonUI::BuyAvatarModal::AvatarOffer;
using CommonUI::BuyAvatarModal::BuyAvatarModalController;
}
