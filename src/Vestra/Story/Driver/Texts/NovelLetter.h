#pragma once

#include "Engine/Core/Namespaces.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vestra::Story::Driver
{

struct ConstNovelString
{
    static constexpr char InterpolationLetter = '%';
    static constexpr char RichTextTagOpen = '<', RichTextTagClose = '>';
    static constexpr std::string_view RichTextTagBold = "b", RichTextTagItalic = "i", RichTextTagSize = "size",
                                      RichTextTagColor = "color", RichTextTagRuby = "ruby";
    static constexpr std::string_view RichTextTagEqual = "=", RichTextTagEnd = "/", RichTextTagSharp = "#";
    /// A line break as scripts write it.
    static constexpr std::string_view LineBreakTag = "\\n";
    static constexpr std::string_view LineBreak = "\n";
    static constexpr char LineBreakChar = '\n';
};

struct NovelLetterAttribute
{
    static constexpr int DefaultSize = -1;
    static constexpr std::uint32_t DefaultColor = 0xFFFFFF;

    bool bold = false;
    bool italic = false;
    int size = DefaultSize;
    std::uint32_t color = DefaultColor;
    std::string rubyText;
    /// The ruby is already on screen.
    bool isViewRuby = false;
    /// The ruby spans an even number of letters, so it is centred on this letter's right edge.
    bool isRubyOffsetX = false;
};

struct NovelLetter
{
    char16_t letter = 0;
    /// A line break comes before it.
    bool crlf = false;
    NovelLetterAttribute attribute;
};

}
