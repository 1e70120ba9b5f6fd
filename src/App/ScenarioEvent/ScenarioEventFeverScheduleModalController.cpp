/*
 * Turns the fevers of a story event into the entries of the shared fever schedule dialog and shows
 * them with this event's texts. Both ways to show it pass through the same conversion and differ
 * in two things: the time that periods are counted from, and the set of texts. The base class does
 * the display.
 */
#include "App/ScenarioEvent/ScenarioEventFeverScheduleModalController.h"

#include "Engine/UI/Node.h"

#include <cmath>

namespace App::ScenarioEvent
{

using CommonUI::FeverSchedule::Texts;
using FeverType = ScenarioEventFeverScheduleModalController::Fever::FeverType;
using Kind = CommonUI::FeverSchedule::Fever::Kind;

namespace
{

using Key = ScenarioEventFeverScheduleModalController::LocalizeKey;

// The standard texts, which also serve as the starting point for the rookie set, so a change here
// reaches both unless RookieTexts replaces that field.
const Texts ScenarioTexts{.title = Key::ModalTitle,
                          .periodFormat = Key::PeriodFormat,
                          .timeFormat = Key::TimeFormat,
                          .timingTitle = "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TIMING_TITLE",
                          .accessRow = Key::AcsText,
                          .requirementRow = Key::EmpText,
                          .accessAttention = Key::AcsAttentionText,
                          .requirementAttention = Key::EmpAttentionText,
                          .timingAttention = Key::TimingAttentionText,
                          .information = Key::InformationText,
                          .hidesEmptySchedule = true};

Texts RookieTexts()
{
    Texts texts = ScenarioTexts;
    texts.requirementRow = Key::RookieEmpText;
    texts.requirementAttention = Key::RookieEmpAttentionText;
    texts.information = Key::RookieInformationText;
    return texts;
}

/// Item fevers are not listed; a period counts from `startedAt`.
std::vector<CommonUI::FeverSchedule::Fever> Listed(
    const std::vector<ScenarioEventFeverScheduleModalController::Fever>& fevers, std::int64_t startedAt)
{
    std::vector<CommonUI::FeverSchedule::Fever> listed;
    for (const auto& fever : fevers)
    {
        // Drops the fraction toward zero: a grant of 150.7 is listed as 150.
        const int coefficient = static_cast<int>(std::trunc(fever.fever_grant_gold));
        switch (fever.Type())
        {
        case FeverType::All:
            // Both ends shift by the same start: with startedAt 1000, a fever from 60 to 120 is
            // listed from 1060 to 1120. The other kinds carry no period.
            listed.push_back({.kind = Kind::Scheduled,
                              .coefficient = coefficient,
                              .startedAt = startedAt + fever.fever_started_at,
                              .endedAt = startedAt + fever.fever_ended_at});
            break;
        case FeverType::Acs: listed.push_back({.kind = Kind::Access, .coefficient = coefficient}); break;
        case FeverType::Emp:
            listed.push_back({.kind = Kind::Requirement,
                              .coefficient = coefficient,
                              .requirement = fever.required_event_minigame_p});
            break;
        // Named rather than left to a default, so a compiler that checks switches can point out a
        // type added later.
        case FeverType::None:
        case FeverType::Item: break;
        }
    }
    return listed;
}

}

Node ScenarioEventFeverScheduleModalController::Make()
{
    return MakeAs(Component::Make<ScenarioEventFeverScheduleModalController>(), "ScenarioEventFeverSchedule",
                  ScenarioTexts);
}

void ScenarioEventFeverScheduleModalController::SetupToShow(const std::vector<Fever>& feverList)
{
    // A start of 0 leaves the fevers' times as they came.
    Show(Listed(feverList, 0), ScenarioTexts);
}

void ScenarioEventFeverScheduleModalController::SetupToShowFromRookie(const std::vector<Fever>& feverList,
                                                                      std::int64_t startedAt)
{
    // Built on the first call and kept for later ones.
    static const Texts rookie = RookieTexts();
    Show(Listed(feverList, startedAt), rookie);
}

}
