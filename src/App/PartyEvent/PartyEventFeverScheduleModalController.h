#pragma once

#include "App/Common/Api/Response/Party.h"
#include "App/CommonUI/FeverSchedule/FeverScheduleModalController.h"

namespace App::PartyEvent
{

/// The rows of every kind's schedule are one cell; a level row is its `SetUpEmp`.
using PartyEventFeverScheduleCell = CommonUI::FeverSchedule::FeverScheduleCell;

/// The party event's fevers: the windows by the clock, then those that come with joining or with a party level.
class PartyEventFeverScheduleModalController : public CommonUI::FeverSchedule::FeverScheduleModalController
{
public:
    using Fever = Common::Api::PartyMst::PartyEvent::Fever;

    struct LocalizeKey
    {
        static constexpr char ModalTitle[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TITLE";
        static constexpr char AcsAttentionText[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_ACS_ATTENTION_TEXT";
        static constexpr char EmpAttentionText[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_EMP_ATTENTION_TEXT";
        static constexpr char TimingAttentionText[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIMING_ATTENTION_TEXT";
        // The rows'.
        static constexpr char PeriodFormat[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_PERIOD_FORMAT";
        static constexpr char TimeFormat[] = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT";
        static constexpr char AcsText[] = "PARTY_EVENT_PROMOTE_FEVER_MODAL_ACS_TEXT";
        static constexpr char LevelText[] = "PARTY_EVENT_PROMOTE_FEVER_MODAL_LEVEL_TEXT";
    };

    static Node Make();

    /// The rows are built on the first call; later calls show them again.
    void SetupToShow(const std::vector<Fever>& feverList);
};

}
