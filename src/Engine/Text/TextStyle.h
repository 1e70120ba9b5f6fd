#pragma once

#include "Engine/Core/Namespaces.h"

namespace Engine
{

enum class FontFamily
{
    Sans,
    Serif
};

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Everything but its colour that decides how a text looks.
struct TextStyle
{
    /// The height of a line, in type sizes. Ideographs sit in its middle.
    static constexpr float LineHeight = 1.3f;
    /// From the top of a line down to its baseline, in type sizes.
    static constexpr float Ascent = 1.03f;

    FontFamily font = FontFamily::Sans;
    float size = 28;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Multiplies the distance from one line to the next.
    float lineSpacing = 1;
    /// Reads the tags b, i, size and color; otherwise they show as they are.
    bool richText = true;
    /// Breaks lines at the area's width; otherwise they run over it.
    bool wrap = true;
    /// Drops the lines that run over the area's height, but never the first.
    bool truncate = false;
    /// Above zero: a text that does not fit its area shrinks, down to this size.
    float minSize = 0;

    bool operator==(const TextStyle&) const = default;
};

}
