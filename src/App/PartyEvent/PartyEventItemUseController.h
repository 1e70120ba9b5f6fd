/*
 * Declares the party event's versions of the item-use modal and of the controller that owns it.
 * Both leave the flow itself to their scenario event bases and override just the steps that
 * differ: the values shown, the bonus claim and the item request.
 */
#pragma once

#include "App/ScenarioEvent/ScenarioEventItemUseController.h"

namespace App::Common::Events
{
class PartyEventManager;
}

namespace App::PartyEvent
{

/// The party event's items: party points, which may earn party bonuses, and a fever.
class PartyEventItemUseModalController : public ScenarioEvent::ScenarioEventItemUseModalController
{
public:
    struct LocalizeKey
    {
        static constexpr char Title[] = "PARTY_EVENT_ITEM_USE_MODAL_TITLE";
        static constexpr char CompleteTitle[] = "PARTY_EVENT_ITEM_USE_COMPLETE_MODAL_TITLE";
        static constexpr char NoItemMessage[] = "PARTY_EVENT_CONFIRM_PARTY_USE_ITEM_MODAL_NO_ITEM_MESSAGE";
        static constexpr char AttentionFever[] = "PARTY_EVENT_CONFIRM_PARTY_USE_ITEM_MODAL_ATTENTION_FEVER";
        static constexpr char BonusErrorTitle[] = "PARTY_EVENT_ITEM_USE_BONUS_ERROR_TITLE";
    };

    // Kept as text because it is compared with the `status` of a recoverable error. It counts as
    // the event's end only if the manager also reports the event inactive.
    static constexpr char BonusEndedStatus[] = "3914";

    PartyEventItemUseModalController();

    static Node Make();

protected:
    std::int64_t ValueBefore(std::size_t effect) const override;
    std::int64_t ValueAfter(ItemBoxConfig::ItemEffectType effect, const Common::Api::ItemUse& itemUse) const override;
    Routine ReceiveBonuses(Common::Api::ItemUse itemUse) override;

private:
    void OnBonusRefused(const Vestra::HTTPCommunication::WWWRecoverableError& error);

    // Asked whether the event is still active when a claim is refused, and told when it has ended.
    Inject<Common::Events::PartyEventManager> partyEvents;
};

class PartyEventItemUseController : public ScenarioEvent::ScenarioEventItemUseController
{
public:
    static Node Make();

protected:
    // Sets `isLoaded` from the outcome of the request, so a failed request leaves it false.
    Routine SendItemRequest() override;
};

}
