/*
 * Plugs party points into the shared item-use flow of the base classes: the constructor fills
 * `variant`, the overrides supply the point values before and after, and `ReceiveBonuses` claims
 * what the points earned before it completes the modal. A refused claim takes another way out
 * through `OnBonusRefused`. The outer controller builds the modal into its own node and makes the
 * request that decides `isLoaded`.
 */
#include "App/PartyEvent/PartyEventItemUseController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/PartyEventRequests.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/UI/UI.h"

namespace App::PartyEvent
{

PartyEventItemUseModalController::PartyEventItemUseModalController()
{
    // Set in the constructor, so the categories and text keys are in place before `Make` hands the
    // modal on.
    variant = {.parameterCategory = ItemBoxConfig::CategoryCdPartyEventParameterItem,
               .feverCategory = ItemBoxConfig::CategoryCdPartyEventFeverItem,
               .title = LocalizeKey::Title,
               .completeTitle = LocalizeKey::CompleteTitle,
               .noItemMessage = LocalizeKey::NoItemMessage,
               .attentionFever = LocalizeKey::AttentionFever};
}

Node PartyEventItemUseModalController::Make()
{
    return Build<PartyEventItemUseModalController>(Layout);
}

// The effect index is ignored, since points are the one value here. An empty party list counts as
// 0 points.
std::int64_t PartyEventItemUseModalController::ValueBefore(std::size_t) const
{
    return _userEventStatus.party.empty() ? 0 : _userEventStatus.party.front().party_point;
}

std::int64_t PartyEventItemUseModalController::ValueAfter(ItemBoxConfig::ItemEffectType,
                                                          const Common::Api::ItemUse& itemUse) const
{
    return itemUse.party_point;
}

// `itemUse` is taken by value because the routine suspends during the request and still needs it
// afterwards for `CompleteModalInit`.
Routine PartyEventItemUseModalController::ReceiveBonuses(Common::Api::ItemUse itemUse)
{
    // Without a party status the request goes out with an empty event code.
    const std::string eventCd =
        _userEventStatus.party.empty() ? std::string() : _userEventStatus.party.front().event_cd;
    Common::Api::PartyEventBonusReceiveRequest request;
    co_await request.Request(eventCd, Common::Api::PartyBonusReceive::ItemUse,
                             {.recoverable = Bind(this, &PartyEventItemUseModalController::OnBonusRefused)});
    if (!request.IsSucceeded())
        co_return; // The refusal has its own message.
    // The bonus codes are kept before `CompleteModalInit`, which closes this routine's part of the
    // flow.
    KeepEarnedBonuses(api->Get<Common::Api::PartyBonusReceive>().party_bonus_cds);
    CompleteModalInit(itemUse);
}

// Both conditions must hold for the event-ended path: the status alone, while the event still
// counts as active, falls through to the server's message, whose callback is `Finish`.
void PartyEventItemUseModalController::OnBonusRefused(const Vestra::HTTPCommunication::WWWRecoverableError& error)
{
    // The items are spent all the same; the flow ends, and the page reloads what is left.
    if (error.status == BonusEndedStatus && !partyEvents->IsEventActive())
    {
        ui->InputOK();
        partyEvents->OnEventEndedError();
        return;
    }
    ShowMessageModal(error.message, LocalizeKey::BonusErrorTitle,
                     Bind(this, &PartyEventItemUseModalController::Finish));
}

Node PartyEventItemUseController::Make()
{
    // `Into` stores the built modal in `c.modal`, so the reference is filled while the node tree
    // is built.
    return Build<PartyEventItemUseController>([](PartyEventItemUseController& c) {
        return Node().Add(PartyEventItemUseModalController::Make().Into(c.modal));
    });
}

Routine PartyEventItemUseController::SendItemRequest()
{
    Common::Api::PartyEventItemUseRequest request;
    co_await request.Request();
    isLoaded = request.IsSucceeded();
}

}
