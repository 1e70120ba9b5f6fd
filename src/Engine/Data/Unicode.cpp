/*
 * Walks UTF-8 text by code point and converts, measures, cuts and compares it, with ICU supplying
 * the character data. Decode is the common step: IsValid looks at its negative result directly,
 * while Next turns that into U+FFFD for the other loops. Grapheme iterators and collators are kept
 * for each thread, so calls on different threads share no state.
 */
#include "Engine/Data/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <map>
#include <memory>

namespace Engine::Unicode
{
namespace
{

constexpr char32_t Replacement = 0xFFFD;

/// Negative for a damaged sequence.
UChar32 Decode(std::string_view text, std::size_t& at)
{
    // `at` must be below the size, as U8_NEXT reads a byte without testing for the end. It moves
    // on by at least one byte even over damage, so the loops built on it come to an end.
    UChar32 codePoint = 0;
    U8_NEXT(text.data(), at, text.size(), codePoint);
    return codePoint;
}

}

char32_t Next(std::string_view text, std::size_t& at)
{
    const UChar32 codePoint = Decode(text, at);
    return codePoint < 0 ? Replacement : codePoint;
}

void Append(std::string& text, char32_t codePoint)
{
    // U8_APPEND_UNSAFE checks nothing, so values that UTF-8 cannot hold are replaced before it
    // runs.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint))
        codePoint = Replacement;
    char bytes[U8_MAX_LENGTH];
    int length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

std::u32string ToUtf32(std::string_view text)
{
    std::u32string codePoints;
    for (std::size_t at = 0; at < text.size();)
        codePoints += Next(text, at);
    return codePoints;
}

std::u16string ToUtf16(std::string_view text)
{
    const auto units = icu::UnicodeString::fromUTF8(text);
    // The length is passed along, so a zero unit inside the text does not end the copy.
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string ToUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t codePoint : text)
        Append(bytes, codePoint);
    return bytes;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    return icu::UnicodeString(text.data(), static_cast<int>(text.size())).toUTF8String(bytes);
}

std::string ToUtf8(char32_t codePoint)
{
    return ToUtf8(std::u32string_view(&codePoint, 1));
}

bool IsValid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();)
        if (Decode(text, at) < 0)
            return false;
    return true;
}

int Utf16Length(std::string_view text)
{
    int length = 0;
    for (std::size_t at = 0; at < text.size();)
        length += U16_LENGTH(Next(text, at));
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length)
{
    // In 64 bits, because the default length is the largest int and adding any positive start to
    // it would overflow.
    const std::int64_t end = std::int64_t{start} + length;
    std::string piece;
    int unit = 0;
    for (std::size_t at = 0; at < text.size() && unit < end;)
    {
        const char32_t codePoint = Next(text, at);
        // Both ends must fit. In "a😀b" the emoji takes units 1 and 2, so a start of 2 with a
        // length of 2 skips it and yields "b".
        if (unit >= start && unit + U16_LENGTH(codePoint) <= end)
            Append(piece, codePoint);
        unit += U16_LENGTH(codePoint);
    }
    return piece;
}

std::vector<std::string> Graphemes(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    // Opened once for each thread and then reused: it holds the current text and position, so
    // threads cannot share one.
    thread_local const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    breaks->setText(source.getAlias(), status);

    std::vector<std::string> graphemes;
    // Over a UTF-8 source the boundaries are byte offsets, so they cut `text` directly.
    for (int start = breaks->first(), end; (end = breaks->next()) != icu::BreakIterator::DONE; start = end)
        graphemes.emplace_back(text.substr(start, end - start));
    return graphemes;
}

int TextElementCount(std::string_view text, int mostMarks)
{
    // Marks, format and control characters, unassigned code points and surrogates. Each one that
    // is not taken up by a base counts alone and takes no marks itself.
    constexpr auto NoBase = U_GC_M_MASK | U_GC_CF_MASK | U_GC_CC_MASK | U_GC_CN_MASK | U_GC_CS_MASK;
    int count = 0;
    bool takesMarks = false;
    int marks = 0;
    for (std::size_t at = 0; at < text.size();)
    {
        const auto category = U_GET_GC_MASK(static_cast<UChar32>(Next(text, at)));
        // With `mostMarks` 1, an "e" with three accents counts 3: the base takes the first accent,
        // the second counts alone and ends the run, and so the third counts alone too.
        if (takesMarks && (category & U_GC_M_MASK) && marks < mostMarks)
        {
            ++marks;
            continue;
        }
        takesMarks = !(category & NoBase);
        marks = 0;
        ++count;
    }
    return count;
}

bool IsWhiteSpace(char32_t codePoint)
{
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

int Compare(std::string_view a, std::string_view b, std::string_view culture)
{
    // Opening a collator costs far more than a comparison.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    UErrorCode status = U_ZERO_ERROR;
    auto& collator = collators[std::string(culture)];
    // A failed creation leaves the entry null, so the next call tries again and this one falls
    // back to byte order.
    if (!collator)
        collator.reset(icu::Collator::createInstance(icu::Locale::forLanguageTag(culture, status), status));
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

}
