#include "App/PartyEvent/PartyEventFeverScheduleModalController.h"

#include "Engine/UI/Node.h"

namespace App::PartyEvent
{

using CommonUI::FeverSchedule::Texts;
using FeverType = PartyEventFeverScheduleModalController::Fever::FeverType;
using Kind = CommonUI::FeverSchedule::Fever::Kind;

namespace
{

const Texts PartyTexts{.title = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TITLE",
                       .periodFormat = "PARTY_EVENT_FEVER_SCEDULE_MODAL_PERIOD_FORMAT",
                       .timeFormat = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT",
                       .timingTitle = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIMING_TITLE",
                       .accessRow = "PARTY_EVENT_PROMOTE_FEVER_MODAL_ACS_TEXT",
                       .requirementRow = "PARTY_EVENT_PROMOTE_FEVER_MODAL_LEVEL_TEXT",
                       .accessAttention = "PARTY_EVENT_FEVER_SCEDULE_MODAL_ACS_ATTENTION_TEXT",
                       .requirementAttention = "PARTY_EVENT_FEVER_SCEDULE_MODAL_EMP_ATTENTION_TEXT",
                       .timingAttention = "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIMING_ATTENTION_TEXT"};

}

Node PartyEventFeverScheduleModalController::Make()
{
    return MakeAs(Component::Make<PartyEventFeverScheduleModalController>(), "PartyEventFeverSchedule", PartyTexts);
}

void PartyEventFeverScheduleModalController::SetupToShow(const std::vector<Fever>& feverList)
{
    std::vector<CommonUI::FeverSchedule::Fever> listed;
    for (const Fever& fever : feverList)
    {
        const int coefficient = static_cast<int>(fever.coefficient_party_point);
        switch (fever.Type())
        {
        case FeverType::All:
            listed.push_back({.kind = Kind::Scheduled,
                              .coefficient = coefficient,
                              .startedAt = fever.fever_started_at,
                              .endedAt = fever.fever_ended_at});
            break;
        case FeverType::Join: listed.push_back({.kind = Kind::Access, .coefficient = coefficient}); break;
        case FeverType::Level:
            listed.push_back(
                {.kind = Kind::Requirement, .coefficient = coefficient, .requirement = fever.required_party_level});
            break;
        case FeverType::None:
        case FeverType::Item: break;
        }
    }
    Show(listed, PartyTexts);
}

}
