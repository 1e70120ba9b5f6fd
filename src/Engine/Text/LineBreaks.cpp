/*
 * Finds where ICU lets a line break and grades each place. A line iterator gives the places, a
 * word iterator tells whether each lies at the edge of a word, and the bracketed names tell
 * whether it lies inside one. All three are in rising byte offsets, so one pass is enough.
 */
#include "Engine/Text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace Engine
{
namespace
{

/// From the byte after a name's opening bracket up to its closing one.
using Range = std::pair<std::size_t, std::size_t>;

/// The names between corner brackets that close, in order; a name inside another is part of it.
std::vector<Range> QuotedNames(std::string_view text)
{
    constexpr std::pair<std::string_view, std::string_view> Brackets[] = {{"「", "」"}, {"『", "』"}};
    std::vector<Range> names;
    std::vector<std::pair<std::size_t, std::size_t>> opened; // byte after the bracket, and which bracket
    // Going byte by byte is sound: in UTF-8 a bracket cannot match from the middle of another
    // letter.
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        for (std::size_t kind = 0; kind < std::size(Brackets); ++kind)
        {
            const auto& [open, close] = Brackets[kind];
            if (text.substr(at).starts_with(open))
                opened.emplace_back(at + open.size(), kind);
            else if (text.substr(at).starts_with(close) && !opened.empty() && opened.back().second == kind)
            {
                names.emplace_back(opened.back().first, at);
                opened.pop_back();
            }
        }
    }
    // An inner name closes first and is listed before the outer one. Sorted by start, the outer
    // comes first and the merge absorbs the inner.
    std::ranges::sort(names);
    std::vector<Range> merged;
    for (const Range& name : names)
    {
        if (!merged.empty() && name.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, name.second);
        else
            merged.push_back(name);
    }
    return merged;
}

std::unique_ptr<icu::BreakIterator> MakeIterator(bool words)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale& chinese = icu::Locale::getTraditionalChinese();
    return std::unique_ptr<icu::BreakIterator>(words ? icu::BreakIterator::createWordInstance(chinese, status)
                                                     : icu::BreakIterator::createLineInstance(chinese, status));
}

}

std::vector<LineBreak> LineBreaks(std::string_view text)
{
    thread_local const std::unique_ptr<icu::BreakIterator> lines = MakeIterator(false), words = MakeIterator(true);
    UErrorCode status = U_ZERO_ERROR;
    // Over UTF-8 the iterators report byte offsets, which compare directly with the ranges of the
    // names.
    const icu::LocalUTextPointer source(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    if (U_FAILURE(status) || !lines || !words)
        return {};
    lines->setText(source.getAlias(), status);
    words->setText(source.getAlias(), status);

    // Both kinds of place, and the names, are walked in order side by side.
    const std::vector<Range> names = QuotedNames(text);
    auto name = names.begin();
    int wordEnd = words->first();
    std::vector<LineBreak> breaks;
    for (int end = lines->next(); end != icu::BreakIterator::DONE; end = lines->next())
    {
        const auto offset = static_cast<std::size_t>(end);
        // ICU also reports the end of the text, where there is nothing left to put on a new line.
        if (offset >= text.size())
            continue;
        // Moves to the first word edge at or after `end`; if it is not `end` itself, the place is
        // inside a word.
        while (wordEnd != icu::BreakIterator::DONE && wordEnd < end)
            wordEnd = words->next();
        while (name != names.end() && name->second < offset)
            ++name;
        // In 「退潮拾貝」 the name runs from byte 3 to 15, so a break at 9, after 潮, is inside it, and
        // one at 18, after the closing bracket, is not. Being inside a word counts before this.
        const bool isInName = name != names.end() && name->first < offset;
        const LineBreak::Place place = wordEnd != end ? LineBreak::Place::WithinWord
                                       : isInName     ? LineBreak::Place::WithinName
                                                      : LineBreak::Place::BetweenWords;
        breaks.push_back({offset, place});
    }
    return breaks;
}

}
