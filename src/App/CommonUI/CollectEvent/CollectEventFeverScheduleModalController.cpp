/*
 * Fills the dialog that lists a collect event's fever periods, one cell for each. SetupToShow
 * prepares the shared frame, copies the cell template into the body on its first call, sets the
 * texts and then shows the frame. Each cell chooses its icon from the fever's type and coefficient
 * and writes the period in localized form.
 */
#include "App/CommonUI/CollectEvent/CollectEventFeverScheduleModalController.h"

#include "App/Common/UI/UI.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI::CollectEvent
{

std::optional<std::string> CollectEventFeverScheduleCell::IconSpriteName(Fever::FeverType type, int coefficientStory,
                                                                         int coefficientMinigame)
{
    // A story fever with coefficient 2 gives "collect_icon_fever2_story". The double icon is named
    // by the story coefficient alone: story 3 with mini-game 2 gives "collect_icon_fever3_double".
    switch (type)
    {
    case Fever::FeverType::Story: return Format(FeverStory, coefficientStory);
    case Fever::FeverType::MinigameAndStory: return Format(FeverDouble, coefficientStory);
    case Fever::FeverType::Minigame: return Format(FeverMinigame, coefficientMinigame);
    case Fever::FeverType::None:
    case Fever::FeverType::Item: break;
    }
    return std::nullopt;
}

void CollectEventFeverScheduleCell::SetUp(Fever::FeverType type, int coefficientStory, int coefficientMinigame,
                                          std::int64_t startedAt, std::int64_t endedAt)
{
    if (const auto sprite = IconSpriteName(type, coefficientStory, coefficientMinigame))
        feverIcon->SetSpriteName(*sprite);
    // The time format is itself a localized text. It is applied to both ends, and the results go
    // into the period text, start first.
    const std::string timeFormat = languageManager->LocalizeText(LocalizeKey::TimeFormat);
    namespace UnixTime = Vestra::Utilities::UnixTime;
    scheduleText->SetText(languageManager->Format(LocalizeKey::Format,
                                                  UnixTime::DateTimeToFormat(startedAt, timeFormat),
                                                  UnixTime::DateTimeToFormat(endedAt, timeFormat)));
}

void CollectEventFeverScheduleModalController::SetupToShow(const std::vector<Fever>& feverList,
                                                           const std::string& itemName)
{
    // Paired with InputOK at the end; an early return added in between would have to call InputOK
    // too.
    commonUIManager->InputNG();
    cellBase->Owner()->SetActive(false);
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::ModalTitle),
                                      {.showCloseButton = true});
    // An empty list on the first call uses up the flag as well.
    if (isFirst)
    {
        for (const Fever& fever : feverList)
        {
            const Ref<CollectEventFeverScheduleCell> cell = Instantiate(cellBase, modalContent->cellParent);
            // The template was switched off above, so its copy is switched on explicitly.
            cell->Owner()->SetActive(true);
            cell->SetUp(fever.Type(), static_cast<int>(fever.coefficient_story),
                        static_cast<int>(fever.coefficient_minigame), fever.started_at, fever.ended_at);
        }
    }
    isFirst = false;
    modalContent->topText->SetText(languageManager->LocalizeText(LocalizeKey::TopTextFormat));
    // Set on each call, so the item name can change while the cells stay.
    modalContent->bottomText->SetText(languageManager->Format(LocalizeKey::BottomTextFormat, itemName));
    commonModalController->SetupViewContent(ModalSize::Large, modalContent);
    commonModalController->Show();
    commonUIManager->InputOK();
}

}
