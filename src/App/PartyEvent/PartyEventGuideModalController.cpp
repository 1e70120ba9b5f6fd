/*
 * Gives the guide dialog its party event parts: the texture package and the code of the current
 * event.
 */
#include "App/PartyEvent/PartyEventGuideModalController.h"

#include "App/Common/Events/PartyEventManager.h"
#include "Engine/UI/Node.h"

namespace App::PartyEvent
{

Node PartyEventGuideModalController::Make()
{
    return Build<PartyEventGuideModalController>(Layout);
}

Package PartyEventGuideModalController::GuidePackage() const
{
    return Package::TexturePartyEvent;
}

// Without a current party event the code is an empty string, so the missing event is never
// dereferenced.
std::string PartyEventGuideModalController::GuideEventCd() const
{
    return partyEvents->partyEvent ? partyEvents->partyEvent->event_cd : std::string();
}

}
