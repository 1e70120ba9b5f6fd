#pragma once

#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"

namespace App::Common::Events
{
class PartyEventManager;
}

namespace App::PartyEvent
{

/// A party event's guide has the same document and pages as a story event's.
using PartyEventGuide = ScenarioEvent::ScenarioEventGuide;

/// The current party event's guide, from the party event's package.
class PartyEventGuideModalController : public ScenarioEvent::ScenarioEventGuideModalController
{
public:
    using PartyEventGuideModalDataClass = ScenarioEventGuideModalDataClass;

    static Node Make();

protected:
    Package GuidePackage() const override;
    std::string GuideEventCd() const override;

private:
    Inject<Common::Events::PartyEventManager> partyEvents;
};

}

namespace App
{
using PartyEvent::PartyEventGuideModalController;
}
