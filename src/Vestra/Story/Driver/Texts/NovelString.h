#pragma once

#include "Vestra/Story/Driver/Texts/BlackBoard.h"
#include "Vestra/Story/Driver/Texts/NovelLetter.h"

#include <span>
#include <vector>

namespace Vestra::Story::Driver
{

/// A parsed line, which writes any beginning of itself as rich text.
class NovelString
{
public:
    static NovelString Create(std::string_view text, const BlackBoard& blackBoard);

    int Length() const { return static_cast<int>(letters.size()); }
    /// The letters themselves, so that a window can mark the rubies that it has placed.
    std::span<NovelLetter> ToLetterArray() { return letters; }

    std::string ToString() const { return ToString(Length()); }
    /// The first `count` letters.
    std::string ToString(int count) const;

private:
    std::vector<NovelLetter> letters;
};

}
