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

    // The tags as the message window reads them. A colour always has six digits, or it would be read as another.
    static constexpr std::string_view RichTextTagOpenSize = "<size={}>", RichTextTagCloseSize = "</size>";
    static constexpr std::string_view RichTextTagOpenColor = "<color=#{:06X}>", RichTextTagCloseColor = "</color>";
    static constexpr std::string_view RichTextTagOpenBold = "<b>", RichTextTagCloseBold = "</b>";
    static constexpr std::string_view RichTextTagOpenItalic = "<i>", RichTextTagCloseItalic = "</i>";
    static constexpr std::string_view RichTextTagOpenRuby = "<ruby={}>", RichTextTagCloseRuby = "</ruby>";
};

struct NovelLetterAttribute
{
    static constexpr bool DefaultBold = false, DefaultItalic = false;
    static constexpr int DefaultSize = -1;
    static constexpr std::uint32_t DefaultColor = 0xFFFFFF;
    static constexpr std::string_view DefaultRuby = "";

    /// Plain text, without a ruby.
    static NovelLetterAttribute Default() { return {}; }

    bool bold = DefaultBold;
    bool italic = DefaultItalic;
    int size = DefaultSize;
    std::uint32_t color = DefaultColor;
    std::string rubyText{DefaultRuby};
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
