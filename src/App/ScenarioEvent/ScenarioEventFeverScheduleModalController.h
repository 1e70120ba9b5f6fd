#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/CommonUI/FeverSchedule/FeverScheduleModalController.h"

namespace App::ScenarioEvent
{

/// The fevers of a story event. A rookie event's periods count from the player's own start.
class ScenarioEventFeverScheduleModalController : public CommonUI::FeverSchedule::FeverScheduleModalController
{
public:
    using Fever = Common::Api::EventMst::ScenarioEvent::Fever;

    static Node Make();

    void SetupToShow(const std::vector<Fever>& feverList);
    void SetupToShowFromRookie(const std::vector<Fever>& feverList, std::int64_t startedAt);
};

}
