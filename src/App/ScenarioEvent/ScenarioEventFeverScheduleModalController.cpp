#include "App/ScenarioEvent/ScenarioEventFeverScheduleModalController.h"

#include "App/Common/UI/UI.h"
#include "Vestra/Utilities/UnixTime.h"

#include <cmath>

namespace App::ScenarioEvent
{

namespace UnixTime = Vestra::Utilities::UnixTime;
using FeverType = ScenarioEventFeverScheduleModalController::Fever::FeverType;

void ScenarioEventFeverScheduleCell::SetUp(int coefficient, std::int64_t startedAt, std::int64_t endedAt)
{
    const std::string format = language->LocalizeText(LocalizeKey::TimeFormat);
    SetUp(coefficient, language->Format(LocalizeKey::PeriodFormat, UnixTime::DateTimeToFormat(startedAt, format),
                                        UnixTime::DateTimeToFormat(endedAt, format)));
}

void ScenarioEventFeverScheduleCell::SetUp(int coefficient, const std::string& text)
{
    feverIcon->SetSpriteName(fmt::format(FeverIconName, coefficient));
    scheduleText->SetText(text);
}

void ScenarioEventFeverScheduleCell::SetUpAcs(int coefficient)
{
    SetUp(coefficient, language->LocalizeText(LocalizeKey::AcsText));
}

void ScenarioEventFeverScheduleCell::SetUpEmp(int coefficient, int point)
{
    SetUp(coefficient, language->Format(LocalizeKey::EmpText, point));
}

void ScenarioEventFeverScheduleCell::SetUpRookieEmp(int coefficient, int point)
{
    SetUp(coefficient, language->Format(LocalizeKey::RookieEmpText, point));
}

void ScenarioEventFeverScheduleModalController::SetupToShow(const std::vector<Fever>& feverList)
{
    Setup(feverList, {});
}

void ScenarioEventFeverScheduleModalController::SetupToShowFromRookie(const std::vector<Fever>& feverList,
                                                                      std::int64_t startedAt)
{
    Setup(feverList, {.startedAt = startedAt, .isRookie = true});
}

void ScenarioEventFeverScheduleModalController::Setup(const std::vector<Fever>& feverList, Variant variant)
{
    ui->InputNG();
    cellBase->Owner()->SetActive(false);
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(LocalizeKey::ModalTitle), {.showCloseButton = true});
    if (isFirst)
        BuildRows(feverList, variant);
    isFirst = false;
    modalContent->informationText->SetText(
        language->LocalizeText(variant.isRookie ? LocalizeKey::RookieInformationText : LocalizeKey::InformationText));
    frame->SetupViewContent(ModalSize::Large, modalContent->Owner());
    frame->Show();
    ui->InputOK();
}

void ScenarioEventFeverScheduleModalController::BuildRows(const std::vector<Fever>& feverList, Variant variant)
{
    const auto multiplier = [](const Fever& fever) { return static_cast<int>(std::trunc(fever.fever_grant_gold)); };
    const auto ofType = [&](FeverType type) {
        std::vector<Fever> fevers;
        std::ranges::copy_if(feverList, std::back_inserter(fevers),
                             [type](const Fever& f) { return f.Type() == type; });
        return fevers;
    };
    const std::vector<Fever> scheduled = ofType(FeverType::All);
    const std::vector<Fever> access = ofType(FeverType::Acs);
    const std::vector<Fever> point = ofType(FeverType::Emp);

    modalContent->cellParent->SetActive(!scheduled.empty());
    for (const Fever& fever : scheduled)
        AddRow(modalContent->cellParent)
            ->SetUp(multiplier(fever), variant.startedAt + fever.fever_started_at,
                    variant.startedAt + fever.fever_ended_at);

    if (access.empty() && point.empty())
    {
        modalContent->feverTiming->SetActive(false);
        return;
    }
    std::string attention;
    for (const Fever& fever : access)
        AddRow(modalContent->timingCellParent)->SetUpAcs(multiplier(fever));
    if (!access.empty())
        attention += language->LocalizeText(LocalizeKey::AcsAttentionText);
    for (const Fever& fever : point)
    {
        const auto row = AddRow(modalContent->timingCellParent);
        if (variant.isRookie)
            row->SetUpRookieEmp(multiplier(fever), fever.required_event_minigame_p);
        else
            row->SetUpEmp(multiplier(fever), fever.required_event_minigame_p);
    }
    if (!point.empty())
        attention += language->LocalizeText(variant.isRookie ? LocalizeKey::RookieEmpAttentionText
                                                             : LocalizeKey::EmpAttentionText);
    attention += language->LocalizeText(LocalizeKey::TimingAttentionText);
    modalContent->attentionText->SetText(attention);
}

Ref<ScenarioEventFeverScheduleCell> ScenarioEventFeverScheduleModalController::AddRow(Ref<SceneObject> parent)
{
    const Ref<ScenarioEventFeverScheduleCell> row = Instantiate(cellBase, parent);
    row->Owner()->SetActive(true);
    return row;
}

}
