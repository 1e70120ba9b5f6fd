/*
 * Shows a story line and places each ruby as a label of its own above its letter. `SetRubyText`
 * lays out the text as it currently stands and looks the letter up by index, so the text must be
 * set before its rubies. The labels live under `rubyParent` until `ClearRubyText` destroys them.
 */
#include "Vestra/Story/Driver/Texts/NovelTextArea.h"

#include "Engine/Core/Log.h"
#include "Engine/Text/TextLayout.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/Utilities/SceneObjectExtension.h"

namespace Vestra::Story::Driver
{
namespace
{

/// The characters that take room, by letter index: one beyond U+FFFF is two letters.
std::vector<TextLayout::Character> VisibleLetters(const TextLayout& layout)
{
    std::vector<TextLayout::Character> letters;
    for (const TextLayout::Character& character : layout.Characters())
    {
        // For `A`, an emoji and `B`, `B` gets index 3, in step with the UTF-16 units that the
        // parser stores.
        if (character.width > 0)
            letters.insert(letters.end(), character.codePoint > 0xFFFF ? 2 : 1, character);
    }
    return letters;
}

}

void NovelTextArea::OnCreated()
{
    if (!text)
        text = Owner()->GetComponent<Text>();
}

void NovelTextArea::SetHyphenationLetters(std::string letters)
{
    hyphenationLetters = std::move(letters);
    // Both forms are kept: the hyphenator holds only UTF-32, while the getter returns the UTF-8
    // string by reference.
    hyphenator.SetHyphenationLetters(hyphenationLetters);
}

void NovelTextArea::ClearRubyText()
{
    Utilities::SceneObjectExtension::DestroyAllChildren(rubyParent);
}

bool NovelTextArea::SetRubyText(int num, const std::string& ruby, bool isOffsetX)
{
    const Vec2 extents = Extents();
    const TextLayout layout(text->GetText(), text->Style(), Rect::FromCorners(-extents / 2.0f, extents / 2.0f));
    const auto letters = VisibleLetters(layout);
    // Also reached while a line is being typed: the false result leaves the ruby unmarked, so
    // `PlaceRubies` offers it again with the next text.
    if (num < 0 || num >= std::ssize(letters))
    {
        Log::Info("文字数指定が正しくない charArray.Length:{} num:{}", letters.size(), num);
        return false;
    }

    const TextLayout::Character& letter = letters[num];
    const auto label = Instantiate(rubyText, rubyParent);
    label->SetActive(true);
    // The layout is centred on the origin but the label hangs from the lower edge, so half the
    // height is added: at height 100, a cursor at y 20 gives 70 plus `offsetY`.
    label->Owner()->SetAnchoredPosition(letter.cursor +
                                        Vec2(isOffsetX ? letter.width : letter.width / 2, extents.y / 2 + offsetY));
    label->SetText(ruby);
    return true;
}

Vec2 NovelTextArea::Extents() const
{
    // A side without a size of its own falls back to the text's preferred one.
    const Vec2 size = text->Owner()->Size();
    return {size.x > 0 ? size.x : text->PreferredWidth(), size.y > 0 ? size.y : text->PreferredHeight()};
}

}
