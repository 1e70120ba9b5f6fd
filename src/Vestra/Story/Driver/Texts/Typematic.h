#pragma once

#include "Vestra/Story/Driver/Texts/NovelString.h"

namespace Vestra::Story::Driver
{

class IUiController;

/// Reveals a line letter by letter.
class Typematic
{
public:
    explicit Typematic(NovelString message) : message(std::move(message)) {}

    int NumLetters() const { return numLetters; }
    bool IsBusy() const { return isBusy; }
    std::string FullText() const { return message.ToString(); }

    /// With no time for a letter, all come at once.
    void Update(IUiController& ui, float secondsPerLetter);
    void Flush(IUiController& ui);

private:
    int CountAfterThisFrame(float secondsPerLetter);

    NovelString message;
    bool firstTime = true;
    bool isBusy = true;
    float elapsed = 0;
    int numLetters = 1;
};

}
