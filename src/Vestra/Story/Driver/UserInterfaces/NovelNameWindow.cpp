/*
 * Keeps the speaker's name and writes the stored copy to its label.
 */
#include "Vestra/Story/Driver/UserInterfaces/NovelNameWindow.h"

#include "Vestra/CommonUI/CommonText.h"

namespace Vestra::Story::Driver
{

void NovelNameWindow::SetSpeakerName(std::string name)
{
    speakerName = std::move(name);
    speakerNameText->SetText(speakerName);
}

}
