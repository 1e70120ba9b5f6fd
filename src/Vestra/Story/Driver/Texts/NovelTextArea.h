#pragma once

#include "Engine/Core/SceneObject.h"
#include "Vestra/Story/Driver/Texts/Hyphenator.h"
#include "Vestra/Story/Driver/Texts/NovelLetter.h"

#include <span>

namespace Vestra::CommonUI
{
class CommonText;
}

namespace Vestra::Story::Driver
{

class AbstractTextArea : public Component
{
public:
    virtual const std::string& HyphenationLetters() const = 0;
    virtual void SetHyphenationLetters(std::string letters) = 0;
    virtual void SetText(std::string_view message) = 0;
    virtual void ClearRubyText() = 0;
    virtual void Clear() = 0;
    /// False while that letter is not shown.
    virtual bool SetRubyText(int num, const std::string& ruby, bool isOffsetX) = 0;
};

/// Gives `target` each ruby that is not placed yet, and marks those that it takes.
template <class Target>
void PlaceRubies(Target& target, std::span<NovelLetter> letters)
{
    for (int index = 0; NovelLetter & letter : letters)
    {
        NovelLetterAttribute& attribute = letter.attribute;
        if (!attribute.rubyText.empty() && !attribute.isViewRuby)
            attribute.isViewRuby = target.SetRubyText(index, attribute.rubyText, attribute.isRubyOffsetX);
        ++index;
    }
}

/// A story line, with its rubies as small texts of their own.
class NovelTextArea : public AbstractTextArea
{
public:
    const std::string& HyphenationLetters() const override { return hyphenationLetters; }
    void SetHyphenationLetters(std::string letters) override;
    void SetText(std::string_view message) override { hyphenator.UpdateText(text, message); }
    void ClearRubyText() override;
    void Clear() override { SetText({}); }
    bool SetRubyText(int num, const std::string& ruby, bool isOffsetX) override;

    /// Unless set, the one on its own object.
    Ref<Text> text;
    /// A template that is anchored to the middle of its parent's lower edge.
    Ref<CommonUI::CommonText> rubyText;
    /// Covers the text exactly.
    Ref<SceneObject> rubyParent;
    /// From the top of a letter's line up to its ruby.
    float offsetY = 0;

protected:
    void OnCreated() override;

private:
    Vec2 Extents() const;

    std::string hyphenationLetters{Hyphenator::HyphenationLetters};
    Hyphenator hyphenator;
};

}
