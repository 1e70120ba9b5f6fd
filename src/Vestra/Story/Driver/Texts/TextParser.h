#pragma once

#include "Vestra/Story/Driver/Texts/BlackBoard.h"
#include "Vestra/Story/Driver/Texts/NovelLetter.h"

#include <vector>

namespace Vestra::Story::Driver
{

/// Reads story mark-up: %VARIABLES% and the tags size, color, b, i and ruby. No text makes it fail.
class TextParser
{
public:
    explicit TextParser(char16_t lineBreak) : lineBreak(lineBreak) {}

    std::vector<NovelLetter> Parse(std::string_view text, const BlackBoard& blackBoard) const;

private:
    char16_t lineBreak;
};

}
