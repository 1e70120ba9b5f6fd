#pragma once

// What the reader's layouts share.

#include "App/CommonUI/Theme/Theme.h"

namespace Vestra::Story::Driver
{
class AbstractNameWindow;
class AbstractTextArea;
class TitleInfoList;
}

namespace App::CommonUI::Story
{

namespace Driver = Vestra::Story::Driver;

struct ReaderMetrics
{
    static constexpr float WindowWidth = 722;
    static constexpr float LetterSize = 31;
    static constexpr int LettersInLine = 20;
    /// From the window's edge to its text. A full stop may hang into the margin on the right.
    static constexpr float TextInset = 46;
    static constexpr float NamePlateHeight = 60;
};

/// Story text, with room between its lines for rubies.
Node StoryText(float letterSize);
/// A `StoryText` that breaks its own lines after that many letters, and shows rubies.
Node TextArea(Ref<Driver::AbstractTextArea>& slot, float letterSize, int lettersInLine);
Node NamePlate(Ref<Driver::AbstractNameWindow>& slot);
Node VoiceButton();

Node ChoiceDialog();
Node TextLogDialog();
/// Holds the templates of the title cards.
Node TitleCards(Ref<Driver::TitleInfoList>& slot);

}
