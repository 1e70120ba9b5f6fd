/*
 * Shows an event's fevers in a dialog whose rows are made once and kept. Show prepares the frame,
 * lets BuildRows split the fevers into those by the clock and those by visit or requirement, and
 * gives the body to the frame. AddRow copies each row from the hidden cell that MakeAs placed
 * beside the hidden body. A row keeps a pointer to the caller's Texts, not a copy, so these must
 * still exist whenever a row is set up.
 */
#include "App/CommonUI/FeverSchedule/FeverScheduleModalController.h"

#include "App/Common/UI/UI.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::FeverSchedule
{

using namespace Theme;
namespace UnixTime = Vestra::Utilities::UnixTime;

void FeverScheduleCell::SetUp(int coefficient, std::int64_t startedAt, std::int64_t endedAt)
{
    // The time format is itself a localized text; it shapes both ends before they go into the
    // period text.
    const std::string format = language->LocalizeText(texts->timeFormat);
    SetUp(coefficient, language->Format(texts->periodFormat, UnixTime::DateTimeToFormat(startedAt, format),
                                        UnixTime::DateTimeToFormat(endedAt, format)));
}

void FeverScheduleCell::SetUp(int coefficient, const std::string& text)
{
    // The other forms of SetUp end here. With no entry in the string table, a coefficient of 2
    // gives the sprite "event_story_icon_fever2".
    feverIcon->SetSpriteName(language->Format(FeverIconName, coefficient));
    scheduleText->SetText(text);
}

void FeverScheduleCell::SetUpAcs(int coefficient)
{
    SetUp(coefficient, language->LocalizeText(texts->accessRow));
}

void FeverScheduleCell::SetUpEmp(int coefficient, int point)
{
    SetUp(coefficient, language->Format(texts->requirementRow, point));
}

void FeverScheduleModalController::Show(const std::vector<Fever>& fevers, const Texts& texts)
{
    ui->InputNG();
    // The cell serves as the pattern for the rows and must not appear as a row itself.
    cellBase->Owner()->SetActive(false);
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(texts.title), {.showCloseButton = true});
    // Later showings do not read `fevers`, so a changed list does not alter the rows already made.
    if (isFirst)
        BuildRows(fevers, texts);
    isFirst = false;
    if (!texts.information.empty())
        modalContent->informationText->SetText(language->LocalizeText(texts.information));
    frame->SetupViewContent(ModalSize::Large, modalContent->Owner());
    frame->Show();
    ui->InputOK();
}

void FeverScheduleModalController::BuildRows(const std::vector<Fever>& fevers, const Texts& texts)
{
    // Copies the fevers of one kind in the order they were given; nothing is sorted by time.
    const auto ofKind = [&](Fever::Kind kind) {
        std::vector<Fever> found;
        std::ranges::copy_if(fevers, std::back_inserter(found), [kind](const Fever& f) { return f.kind == kind; });
        return found;
    };
    const std::vector<Fever> scheduled = ofKind(Fever::Kind::Scheduled);
    const std::vector<Fever> access = ofKind(Fever::Kind::Access);
    const std::vector<Fever> requirement = ofKind(Fever::Kind::Requirement);

    if (texts.hidesEmptySchedule)
        modalContent->cellParent->SetActive(!scheduled.empty());
    for (const Fever& fever : scheduled)
        AddRow(modalContent->cellParent, texts)->SetUp(fever.coefficient, fever.startedAt, fever.endedAt);

    // With neither kind present the whole timing section goes, its title and attention text
    // included, so the rest can be skipped.
    if (access.empty() && requirement.empty())
    {
        modalContent->feverTiming->SetActive(false);
        return;
    }
    // Notes are joined in a fixed order with no separator, so line breaks have to come from the
    // localized texts. With access fevers alone it is the access note followed by the timing note.
    std::string attention;
    for (const Fever& fever : access)
        AddRow(modalContent->timingCellParent, texts)->SetUpAcs(fever.coefficient);
    if (!access.empty())
        attention += language->LocalizeText(texts.accessAttention);
    for (const Fever& fever : requirement)
        AddRow(modalContent->timingCellParent, texts)->SetUpEmp(fever.coefficient, fever.requirement);
    if (!requirement.empty())
        attention += language->LocalizeText(texts.requirementAttention);
    attention += language->LocalizeText(texts.timingAttention);
    modalContent->attentionText->SetText(attention);
}

Ref<FeverScheduleCell> FeverScheduleModalController::AddRow(Ref<SceneObject> parent, const Texts& texts)
{
    const Ref<FeverScheduleCell> row = Instantiate(cellBase, parent);
    // Set before the row is returned, because the SetUp calls made on it read their wording
    // through this pointer.
    row->texts = &texts;
    // The pattern is inactive, so its copy has to be switched on.
    row->Owner()->SetActive(true);
    return row;
}

// The layout

namespace
{

// The picture names just the atlas; the sprite and the text come when the row is set up.
Node CellLayout(FeverScheduleCell& c)
{
    return Backed(Row({.spacing = Space::M, .padding = Space::S},
                      AtlasPicture("event_story").Size(140, 40).Into(c.feverIcon), Body().Grow().Into(c.scheduleText)),
                  PanelKind::Cell)
        .Name("Fever");
}

// Whether the information line is visible is settled here, when the dialog is made. Show writes
// its text but does not unhide it, so the Texts given to MakeAs and to Show should agree on having
// one.
Node BodyLayout(FeverScheduleModalContent& c, std::string_view timingTitle, bool hasInformation)
{
    return DialogContent(Paragraph().Into(c.informationText).Hidden(!hasInformation),
                         Column({.spacing = Space::S}).Into(c.cellParent),
                         Column({.spacing = Space::S}, SectionTitle(std::string(timingTitle)),
                                Column({.spacing = Space::S}).Into(c.timingCellParent), Caption().Into(c.attentionText))
                             .Into(c.feverTiming),
                         // The list reads from the top, whatever room is left below it.
                         Spacer().Grow());
}

}

Node FeverScheduleModalController::MakeAs(std::shared_ptr<FeverScheduleModalController> controller,
                                          std::string_view name, const Texts& texts)
{
    // The fields are filled through this reference, since the pointer itself is given away to
    // Attach at the end.
    FeverScheduleModalController& c = *controller;
    // The rows are made into the body, which keeps them from one showing to the next.
    return Node()
        .Name(std::string(name))
        .Add(Build(BodyLayout, texts.timingTitle, !texts.information.empty()).Hidden().Into(c.modalContent),
             Build(CellLayout).Hidden().Into(c.cellBase))
        .Attach(std::move(controller));
}

}
