/*
 * Fills the choice dialog and leads the reader through it in two steps. SetSelectItemData renders
 * the texts against the blackboard, a click on a choice marks it and brings up the confirm button,
 * and confirming raises the value and closes the dialog. StartInner wires the buttons, and the
 * first UpdateInner after it announces that the dialog is available.
 */
#include "Vestra/Story/Driver/Choices/DefaultSelectItemController.h"

#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/Story/Driver/Texts/NovelString.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelNameWindow.h"

namespace Vestra::Story::Driver
{

void DefaultSelectItemController::SetSelectItemData(const ISelectItemData& data, const BlackBoard& blackBoard)
{
    // A cast to a reference, so data of another type throws before anything on the dialog changes.
    // The copy is kept because ConfirmSelection looks the value up later.
    selectItemData = dynamic_cast<const DefaultSelectItemData&>(data);
    const auto render = [&](std::string_view text) { return NovelString::Create(text, blackBoard).ToString(); };

    for (int index = 0; const auto& button : selectItems)
    {
        // With four buttons and two choices, indices 2 and 3 find nothing and those buttons are
        // hidden.
        const auto value = selectItemData.FindSelectItemValue(index++);
        button->SetActive(value.has_value());
        if (value)
            button->SetText(render(value->text));
    }
    message->SetText(render(selectItemData.message));

    if (selectItemData.speaker.empty())
        nameWindow->Hide();
    else
    {
        nameWindow->SetSpeakerName(render(selectItemData.speaker));
        nameWindow->Show();
    }
    voiceButton->SetActive(!selectItemData.voice.empty());
    voice.voiceName = selectItemData.voice;
}

void DefaultSelectItemController::StartInner()
{
    selectedIndex = -1;
    // Each button is bound to its place in the list, the same index by which its text was found.
    for (int index = 0; const auto& button : selectItems)
        button->onClick.Add(Bind(this, &DefaultSelectItemController::OnSelected, index++));
    confirmYes->onClick.Add(Bind(this, &DefaultSelectItemController::ConfirmSelection));
    confirmYes->SetActive(false);
    // False means that the event is still due: the next UpdateInner sets it to true and raises the
    // event once.
    start = false;
}

void DefaultSelectItemController::UpdateInner()
{
    if (!std::exchange(start, true))
        onBecomeAvailable.Raise();
}

void DefaultSelectItemController::OnSelected(int index)
{
    selectedIndex = index;
    enableConfirmation = true;
    for (int each = 0; const auto& button : selectItems)
        button->SetIsSelected(each++ == index);
    confirmYes->SetActive(true);
}

void DefaultSelectItemController::ConfirmSelection()
{
    // Taking the flag makes a repeated click do nothing until a choice is marked again.
    if (!std::exchange(enableConfirmation, false))
        return;
    confirmYes->SetActive(false);
    // Without a value the dialog stays, or the story would wait for a choice that nobody can make.
    if (const auto value = selectItemData.FindSelectItemValue(selectedIndex))
    {
        onItemSelected.Raise(*value);
        Close();
    }
}

}
