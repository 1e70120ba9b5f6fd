/*
 * Fills one backlog row, hiding the parts that have nothing to show.
 */
#include "Vestra/Story/Driver/SystemDialogs/StoryTextLogCell.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Vestra::Story::Driver
{

void StoryTextLogCell::Setup(int index, const std::string& speakerName, const std::string& message,
                             std::string voiceName, NovelString parsed)
{
    // The separator divides a row from the one before, so row 1 has none.
    separatorObj->SetActive(index != 1);
    nameAreaObj->SetActive(!speakerName.empty());
    nameText->SetText(speakerName);
    textArea->SetText(message);
    // Rubies belong to the text just set, so this must follow SetText.
    PlaceRubies(*textArea, parsed.ToLetterArray());
    voiceButton->SetActive(!voiceName.empty());
    voice.voiceName = std::move(voiceName);
}

}
