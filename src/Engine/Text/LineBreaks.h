#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine
{

/// A place where a line may break, before the byte at `offset`.
struct LineBreak
{
    /// From the best place to break to the worst.
    enum class Place
    {
        BetweenWords,
        /// Between two words of a name in corner brackets, such as 「退潮拾貝」, which reads as one word: only when the
        /// name is wider than its line.
        WithinName,
        /// Inside a word of the dictionary, as between "卡" and "片": only when the word is wider than its line.
        WithinWord,
    };

    std::size_t offset = 0;
    Place place = Place::BetweenWords;
};

/// The places inside a text of UTF-8 where its lines may break, in order. Chinese may break between any two of its
/// letters, so each place there is also told whether it lies within a word or a name.
std::vector<LineBreak> LineBreaks(std::string_view text);

}
