/*
 * Declares the fever schedule dialog of story events, a thin layer over the shared schedule dialog
 * that supplies its texts and converts its data. Make builds it with the standard texts, and
 * either setup method then converts a list of fevers and shows it at once.
 */
#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/CommonUI/FeverSchedule/FeverScheduleModalController.h"

namespace App::ScenarioEvent
{

/// The rows of every kind's schedule are one cell.
using ScenarioEventFeverScheduleCell = CommonUI::FeverSchedule::FeverScheduleCell;

/// The fevers of a story event. A rookie event's periods count from the player's own start.
class ScenarioEventFeverScheduleModalController : public CommonUI::FeverSchedule::FeverScheduleModalController
{
public:
    using Fever = Common::Api::EventMst::ScenarioEvent::Fever;

    // Keys of localized texts, not the texts themselves, so a changed string must match a key in
    // the language data. The Rookie keys replace three of the standard ones; the title, formats
    // and remaining rows are common to both sets.
    struct LocalizeKey
    {
        static constexpr char ModalTitle[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TITLE";
        static constexpr char InformationText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_INFOMATION_TEXT";
        static constexpr char RookieInformationText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_ROOKIE_INFOMATION_TEXT";
        static constexpr char AcsAttentionText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_ACS_ATTENTION_TEXT";
        static constexpr char EmpAttentionText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_EMP_ATTENTION_TEXT";
        static constexpr char RookieEmpAttentionText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_ROOKIE_EMP_ATTENTION_TEXT";
        static constexpr char TimingAttentionText[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TIMING_ATTENTION_TEXT";
        // The rows'.
        static constexpr char PeriodFormat[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_PERIOD_FORMAT";
        static constexpr char TimeFormat[] = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT";
        static constexpr char AcsText[] = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_ACS_TEXT";
        static constexpr char EmpText[] = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_EMP_TEXT";
        static constexpr char RookieEmpText[] = "SCENARIO_EVENT_PROMOTE_FEVER_MODAL_ROOKIE_EMP_TEXT";
    };

    static Node Make();

    // Takes the fevers' times as they are; use the rookie variant when they are offsets from a
    // start.
    void SetupToShow(const std::vector<Fever>& feverList);
    void SetupToShowFromRookie(const std::vector<Fever>& feverList, std::int64_t startedAt);
};

}
