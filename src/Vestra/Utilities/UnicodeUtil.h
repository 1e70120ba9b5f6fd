#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>
#include <string_view>

namespace Vestra::Utilities
{

/// Measures a text as the server does: by UTF-16 unit, so a character beyond the basic plane is 4 columns wide.
class UnicodeUtil
{
public:
    explicit UnicodeUtil(std::string_view utf8String);

    /// In narrow columns.
    int Width() const { return width; }
    /// In text elements: a base character with its combining marks.
    int Length() const { return length; }
    /// Whether it holds a miscellaneous symbol or dingbat.
    bool IsIncludingEmoji() const { return isIncludingEmoji; }

    /// Keeps the text layout from wrapping at spaces.
    static std::string ReplaceSpToNbsp(std::string_view src);

private:
    int width = 0;
    int length = 0;
    bool isIncludingEmoji = false;
};

}
