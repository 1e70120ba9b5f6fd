#pragma once

#include "App/CommonUI/BuyAvatarModal/BuyAvatarModalController.h"
#include "App/CommonUI/StaminaRecoverModal/StaminaRecoverModalController.h"
#include "App/CommonUI/UseItemModal/UseItemModalParams.h"
#include "tools/playtest/Player.h"

namespace Playtest
{

/// Stands in for the screens that own the item, purchase and stamina dialogs: it loads the player's data as they
/// would, opens a dialog and notes how that ends.
class ItemDialogs
{
public:
    static constexpr char Bread[] = "nml_stamina_p_001_001";
    static constexpr char Latte[] = "nml_stamina_p_002_001";
    static constexpr char Soda[] = "nml_party_stamina_p_001_001";
    static constexpr char Hourglass[] = "nml_story_ticket_speedup_001";

    enum class Stamina
    {
        Normal,
        Party
    };

    struct Outcome
    {
        /// "finish", "cancel", "error" and so on, as the dialog called back.
        std::vector<std::string> calls;
        App::CommonUI::UseItemModal::UseItemResult useResult;
    };

    /// Logs in.
    explicit ItemDialogs(Player& player);

    /// The player's items as a list, whose buttons note the item's code.
    void ListItems();
    /// The confirmation, or the jump dialog for an item that is spent elsewhere.
    void Use(const std::string& itemCd);
    void Buy(const std::string& shopItemCd);
    Ref<App::BuyAvatarModalController> BuyAvatar(const std::string& avatarItemCd, bool waitAfterBuying = false);
    /// Offers those items; without any, gems.
    void Recover(Stamina stamina, const std::vector<std::string>& itemCds = {});

    /// Goes to the count picker and back.
    void PickCount(int count);
    void FillCloset();

    const std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

private:
    void Load(Routine request);
    Action Note(std::string call) const;
    TexturePtr ThumbnailOf(const App::Api::ItemMst::Item& item);
    App::CommonUI::ItemDialog::ItemStack StackOf(const std::string& itemCd);
    App::PurchaseShopItem OfferOf(const std::string& shopItemCd);

    Player& player;
};

}
