#include "App/PartyEvent/PartyEventFeverScheduleModalController.h"

#include "App/Common/UI/UI.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::PartyEvent
{

namespace UnixTime = Vestra::Utilities::UnixTime;
using FeverType = PartyEventFeverScheduleModalController::Fever::FeverType;

void PartyEventFeverScheduleCell::SetUp(int coefficient, std::int64_t startedAt, std::int64_t endedAt)
{
    const std::string format = language->LocalizeText(LocalizeKey::TimeFormat);
    SetUp(coefficient, language->Format(LocalizeKey::PeriodFormat, UnixTime::DateTimeToFormat(startedAt, format),
                                        UnixTime::DateTimeToFormat(endedAt, format)));
}

void PartyEventFeverScheduleCell::SetUp(int coefficient, const std::string& text)
{
    feverIcon->SetSpriteName(language->Format(FeverIconName, coefficient));
    scheduleText->SetText(text);
}

void PartyEventFeverScheduleCell::SetUpAcs(int coefficient)
{
    SetUp(coefficient, language->LocalizeText(LocalizeKey::AcsText));
}

void PartyEventFeverScheduleCell::SetUpLevel(int coefficient, int level)
{
    SetUp(coefficient, language->Format(LocalizeKey::LevelText, level));
}

void PartyEventFeverScheduleModalController::SetupToShow(const std::vector<Fever>& feverList)
{
    ui->InputNG();
    cellBase->Owner()->SetActive(false);
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(LocalizeKey::ModalTitle), {.showCloseButton = true});
    if (isFirst)
        BuildRows(feverList);
    isFirst = false;
    frame->SetupViewContent(ModalSize::Large, modalContent->Owner());
    frame->Show();
    ui->InputOK();
}

void PartyEventFeverScheduleModalController::BuildRows(const std::vector<Fever>& feverList)
{
    const auto multiplier = [](const Fever& fever) { return static_cast<int>(fever.coefficient_party_point); };
    const auto ofType = [&](FeverType type) {
        std::vector<Fever> fevers;
        std::ranges::copy_if(feverList, std::back_inserter(fevers),
                             [type](const Fever& f) { return f.Type() == type; });
        return fevers;
    };
    const std::vector<Fever> scheduled = ofType(FeverType::All);
    const std::vector<Fever> join = ofType(FeverType::Join);
    const std::vector<Fever> level = ofType(FeverType::Level);

    for (const Fever& fever : scheduled)
        AddRow(modalContent->cellParent)->SetUp(multiplier(fever), fever.fever_started_at, fever.fever_ended_at);
    if (join.empty() && level.empty())
    {
        modalContent->feverTiming->SetActive(false);
        return;
    }
    std::string attention;
    for (const Fever& fever : join)
        AddRow(modalContent->timingCellParent)->SetUpAcs(multiplier(fever));
    if (!join.empty())
        attention += language->LocalizeText(LocalizeKey::AcsAttentionText);
    for (const Fever& fever : level)
        AddRow(modalContent->timingCellParent)->SetUpLevel(multiplier(fever), fever.required_party_level);
    if (!level.empty())
        attention += language->LocalizeText(LocalizeKey::EmpAttentionText);
    attention += language->LocalizeText(LocalizeKey::TimingAttentionText);
    modalContent->attentionText->SetText(attention);
}

Ref<PartyEventFeverScheduleCell> PartyEventFeverScheduleModalController::AddRow(Ref<SceneObject> parent)
{
    const Ref<PartyEventFeverScheduleCell> row = Instantiate(cellBase, parent);
    row->Owner()->SetActive(true);
    return row;
}

}
