#pragma once

#include "Engine/Core/Namespaces.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8 throughout; a damaged sequence reads as U+FFFD.
namespace Engine::Unicode
{

/// The code point at byte `at`, which moves past it.
char32_t Next(std::string_view text, std::size_t& at);
void Append(std::string& text, char32_t codePoint);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char32_t codePoint);
bool IsValid(std::string_view text);

/// The length in UTF-16 units, which is how the server and most limits count.
int Utf16Length(std::string_view text);
/// The characters that lie wholly inside the range of UTF-16 units: a surrogate pair is never split.
std::string Utf16Substring(std::string_view text, int start, int length = std::numeric_limits<int>::max());

/// What a reader sees as one character each.
std::vector<std::string> Graphemes(std::string_view text);
/// Counts bases with their combining marks, at most `mostMarks` of them to a base: each mark past those counts alone.
/// Unlike graphemes, joined emoji count one by one.
int TextElementCount(std::string_view text, int mostMarks = std::numeric_limits<int>::max());

bool IsWhiteSpace(char32_t codePoint);

/// Dictionary order of the culture: negative, zero or positive.
int Compare(std::string_view a, std::string_view b, std::string_view culture = "zh-TW");

}
