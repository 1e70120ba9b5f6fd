/*
 * Adapts the party event's fevers to the shared schedule dialog. SetupToShow turns each fever into
 * the common form, which knows a scheduled, an access and a requirement kind, and passes the list
 * to Show; the texts come from one table that Make uses as well.
 */
#include "App/PartyEvent/PartyEventFeverScheduleModalController.h"

#include "Engine/UI/Node.h"

namespace App::PartyEvent
{

using CommonUI::FeverSchedule::Texts;
using FeverType = PartyEventFeverScheduleModalController::Fever::FeverType;
using Kind = CommonUI::FeverSchedule::Fever::Kind;

namespace
{

using Key = PartyEventFeverScheduleModalController::LocalizeKey;

// The common dialog speaks of access and requirement; here these are the texts for joining and for
// the party level.
const Texts PartyTexts{.title = Key::ModalTitle,
                       .periodFormat = Key::PeriodFormat,
                       .timeFormat = Key::TimeFormat,
                       .timingTitle = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIMING_TITLE",
                       .accessRow = Key::AcsText,
                       .requirementRow = Key::LevelText,
                       .accessAttention = Key::AcsAttentionText,
                       .requirementAttention = Key::EmpAttentionText,
                       .timingAttention = Key::TimingAttentionText};

}

Node PartyEventFeverScheduleModalController::Make()
{
    return MakeAs(Component::Make<PartyEventFeverScheduleModalController>(), "PartyEventFeverSchedule", PartyTexts);
}

// Keeps the order of feverList. If no fever has a kind that can be listed, Show gets an empty
// list.
void PartyEventFeverScheduleModalController::SetupToShow(const std::vector<Fever>& feverList)
{
    std::vector<CommonUI::FeverSchedule::Fever> listed;
    for (const Fever& fever : feverList)
    {
        const int coefficient = static_cast<int>(fever.coefficient_party_point);
        switch (fever.Type())
        {
        // Only this kind has a time window, so only here are start and end filled in.
        case FeverType::All:
            listed.push_back({.kind = Kind::Scheduled,
                              .coefficient = coefficient,
                              .startedAt = fever.fever_started_at,
                              .endedAt = fever.fever_ended_at});
            break;
        case FeverType::Join: listed.push_back({.kind = Kind::Access, .coefficient = coefficient}); break;
        // A level fever carries the party level it needs: one that requires level 5 is listed with
        // requirement 5.
        case FeverType::Level:
            listed.push_back(
                {.kind = Kind::Requirement, .coefficient = coefficient, .requirement = fever.required_party_level});
            break;
        // Named without a row of their own, so these two kinds are left out of the schedule.
        case FeverType::None:
        case FeverType::Item: break;
        }
    }
    Show(listed, PartyTexts);
}

}
