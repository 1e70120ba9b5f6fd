#pragma once

#include "App/Common/Api/Response/Party.h"
#include "App/CommonUI/FeverSchedule/FeverScheduleModalController.h"

namespace App::PartyEvent
{

/// The party event's fevers: the windows by the clock, then those that come with joining or with a party level.
class PartyEventFeverScheduleModalController : public CommonUI::FeverSchedule::FeverScheduleModalController
{
public:
    using Fever = Common::Api::PartyMst::PartyEvent::Fever;

    static Node Make();

    /// The rows are built on the first call; later calls show them again.
    void SetupToShow(const std::vector<Fever>& feverList);
};

}
