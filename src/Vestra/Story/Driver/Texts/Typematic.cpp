/*
 * Reveals a line by turning frame time into a letter count and sending that much of the text to
 * the UI. `Update` does nothing more once the full length is reached or `Flush` has shown
 * everything.
 */
#include "Vestra/Story/Driver/Texts/Typematic.h"

#include "Engine/Core/Clock.h"
#include "Vestra/Story/Driver/UserInterfaces/IUiController.h"

#include <cmath>
#include <utility>

namespace Vestra::Story::Driver
{

void Typematic::Update(IUiController& ui, float secondsPerLetter)
{
    if (!isBusy)
        return;
    if (secondsPerLetter <= 0)
    {
        Flush(ui);
        return;
    }

    const int count = CountAfterThisFrame(secondsPerLetter);
    if (count == numLetters)
        return;
    // A long frame can push the count past the end; `ToString` clamps it.
    ui.SetMessageText(message.ToString(count), message.ToLetterArray());
    numLetters = count;
    isBusy = count < message.Length();
}

void Typematic::Flush(IUiController& ui)
{
    numLetters = message.Length();
    isBusy = false;
    ui.SetMessageText(FullText(), message.ToLetterArray());
}

int Typematic::CountAfterThisFrame(float secondsPerLetter)
{
    if (std::exchange(firstTime, false))
        return 1;
    const float time = elapsed + Time::Delta();
    const float due = std::floor(time / secondsPerLetter);
    // Carries the remainder over: at 0.05 seconds per letter, 0.12 seconds yield two letters and
    // leave 0.02.
    elapsed = std::max(0.0f, time - due * secondsPerLetter);
    return numLetters + static_cast<int>(due);
}

}
