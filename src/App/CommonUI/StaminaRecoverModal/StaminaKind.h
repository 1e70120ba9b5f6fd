#pragma once

#include "App/Common/Api/Response/AdNetwork.h"
#include "App/Common/Api/Response/Party.h"
#include "App/CommonUI/BuyItemModal/PurchaseShopItem.h"
#include "Engine/Core/Callback.h"

#include <array>

namespace App::CommonUI::StaminaRecoverModal
{

/// What the owner has loaded, and how it learns the outcome. Neither callback runs when the player goes to the gem
/// shop.
struct StaminaRecoverContext
{
    // For using an item; a purchase has the player's status in its shop item.
    Api::UserStatus userStatus;
    Api::PartyUserStatus partyUserStatus;

    Api::AdNetworkAppLovinMst adNetworkAppLovinMst;
    /// No advert is offered while its code is empty.
    Api::AdNetworkGet adNetworkGet;
    /// The stamina may have changed: reload.
    Action onFinishCallback;
    /// Nothing has happened.
    Action onCancelCallback;
    /// Saying no leads on to the mini-game's result.
    bool isPlayMinigame = false;
};

/// Where the recovery of the everyday stamina and that of the party's differ.
struct StaminaKind
{
    static const StaminaKind Normal;
    static const StaminaKind Party;

    /// Before each key of the dialog's own strings.
    std::string_view keyPrefix;
    const char* advertType;
    /// The server's codes for a stamina that is full.
    std::array<std::string_view, 2> fullStatuses;

    bool showsLegalNotice;
    ModalSize buySize;
    /// Without it the advert has a plain button, is not measured, and fails in silence.
    bool hasFullAdvertFlow;

    std::int64_t (*beforeUse)(const StaminaRecoverContext&);
    std::int64_t (*beforePurchase)(const PurchaseUserStatus&);
    std::int64_t Api::ItemUse::* afterUse;
    std::int64_t Api::ShopBuyItem::* afterPurchase;
    int Api::AdNetworkSave::* afterAdvert;
    int Api::AdNetworkSave::* addedByAdvert;
};

}
