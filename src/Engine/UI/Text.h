#pragma once

#include "Engine/Text/TextStyle.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutTypes.h"

#include <string>

namespace Engine
{

class TextLayout;

/// Shows a text. It wants the width of its longest line, and the height that it has at the width it gets.
class Text : public Graphic, public ILayoutSource
{
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// The mark-up that is laid out and drawn. A subclass calls `SetAllDirty` when it changes for another reason.
    virtual std::string DisplayedText() const { return text; }
    /// What the player reads: the displayed text without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    TextStyle& EditStyle();

    float FontSize() const { return style.size; }
    void SetFontSize(float size) { Restyle(style.size, size); }
    float LineSpacing() const { return style.lineSpacing; }
    void SetLineSpacing(float spacing) { Restyle(style.lineSpacing, spacing); }
    TextAnchor Alignment() const { return style.alignment; }
    void SetAlignment(TextAnchor alignment) { Restyle(style.alignment, alignment); }
    void SetWrap(bool wrap) { Restyle(style.wrap, wrap); }
    void SetRichText(bool richText) { Restyle(style.richText, richText); }

    float PreferredWidth() const;
    /// At its present width.
    float PreferredHeight() const;
    /// The lines and characters as they lie in its rectangle now.
    TextLayout LayOut() const;

    std::optional<Extent> Measure(Axis axis) const override;

protected:
    void BuildGeometry(Geometry& geometry) override;
    void OnRectChanged() override;

private:
    struct Measured
    {
        std::string text;
        TextStyle style;
        std::optional<float> width;
        std::optional<float> height;
        float heightAtWidth = 0;
    };

    template <class T>
    void Restyle(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            SetAllDirty();
    }

    Measured& Measurements() const;

    std::string text;
    TextStyle style;
    mutable Measured measured;
};

}
