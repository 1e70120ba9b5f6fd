/*
 * Defines the two variants of stamina recovery as constant tables, so that one dialog controller
 * serves both. The controller reads strings, layouts and limits from the table it points to, and
 * goes through the function and member pointers to find the right stamina in a request's context
 * or a response.
 */
#include "App/CommonUI/StaminaRecoverModal/StaminaKind.h"

namespace App::CommonUI::StaminaRecoverModal
{

// The lambdas capture nothing, so they convert to plain function pointers, and each `auto`
// parameter takes its type from the field it fills.
const StaminaKind StaminaKind::Normal{
    .keyPrefix = "",
    .advertType = Api::AdNetworkAppLovinMst::Type::Minigame,
    .fullStatuses = {"1419", "1208"},
    .showsLegalNotice = false,
    .buySize = ModalSize::Large,
    .hasFullAdvertFlow = true,
    .beforeUse = [](const auto& context) -> std::int64_t { return context.userStatus.stamina_point; },
    .beforePurchase = [](const auto& user) -> std::int64_t { return user.userStatus.stamina_point; },
    .afterUse = &Api::ItemUse::stamina_point,
    .afterPurchase = &Api::ShopBuyItem::stamina_p,
    .afterAdvert = &Api::AdNetworkSave::stamina_p,
    .addedByAdvert = &Api::AdNetworkSave::add_stamina_p,
};

const StaminaKind StaminaKind::Party{
    .keyPrefix = "PARTY_",
    .advertType = Api::AdNetworkAppLovinMst::Type::PartyMinigame,
    .fullStatuses = {"3917", "3915"},
    .showsLegalNotice = true,
    .buySize = ModalSize::Middle,
    .hasFullAdvertFlow = false,
    .beforeUse = [](const auto& context) -> std::int64_t { return context.partyUserStatus.party_stamina_point; },
    .beforePurchase = [](const auto& user) { return user.PartyStaminaPoint(); },
    .afterUse = &Api::ItemUse::party_stamina_point,
    .afterPurchase = &Api::ShopBuyItem::party_stamina_point,
    .afterAdvert = &Api::AdNetworkSave::party_stamina_p,
    .addedByAdvert = &Api::AdNetworkSave::add_party_stamina_p,
};

}
