/*
 * Draws a number as a row of digit images and rebuilds the whole row when `value` reports a
 * number. `Draw` first adds up the sprite widths, because the alignment needs the total, then
 * places the glyphs from left to right.
 */
#include "Vestra/CommonUI/NumberDisplay/NumberDisplayView.h"

#include "Engine/Data/Format.h"
#include "Engine/UI/Image.h"

namespace Vestra::CommonUI
{

void NumberDisplayView::OnStart()
{
    value.Subscribe(this, Bind(this, &NumberDisplayView::Draw));
}

void NumberDisplayView::Draw(std::int64_t number)
{
    // Destroyed immediately, since the loop ends only when the child count has reached 0.
    while (contents->ChildCount() > 0)
        DestroyImmediate(contents->Child(contents->ChildCount() - 1));

    const std::string text = FormatValue(number, commaSeparation ? "N0" : "D0");
    float width = 0;
    for (const char character : text)
        width += SpriteOf(character)->Size().x;

    // Anchored to the side that it aligns with, the number follows when the layout settles later.
    const Vec2 anchor(static_cast<float>(alignment) / 2, 0.5f);
    // Left, Center and Right give anchors 0, 0.5 and 1, so a row 90 wide starts at 0, -45 or -90.
    float x = -width * anchor.x;
    for (const char character : text)
    {
        const SpritePtr& sprite = SpriteOf(character);
        const Ref<SceneObject> glyph = SceneObject::Create({character}, contents);
        glyph->AddComponent<Image>()->SetSprite(sprite);
        glyph->SetAnchors(anchor, anchor);
        glyph->SetPivot({0, 0.5f});
        glyph->SetSize(sprite->Size());
        glyph->SetAnchoredPosition({x, 0});
        x += sprite->Size().x;
    }
}

const SpritePtr& NumberDisplayView::SpriteOf(char character) const
{
    if (character == ',')
        return comma;
    return digits[character >= '0' && character <= '9' ? character - '0' : 0];
}

}
