/*
 * Sizes debug text from the screen's width and builds the scene bar with it.
 */
#include "App/Debug/DebugTools.h"

#include "App/Common/UI/UI.h"

#include "Engine/Core/Container.h"
#include "Engine/Scene/Screen.h"

#include <cmath>

namespace App::Debug
{

GuiStyle GuiStyleFactory::Create(float fontBaseSize, float r, float g, float b, float a)
{
    GuiStyle look;
    look.style.richText = false;
    // At a width of 1080 and a base of 40 this gives 27; a larger base means smaller text.
    look.style.size = std::trunc(Service<Screen>().Size().x / fontBaseSize);
    look.color = Color{r, g, b, a};
    return look;
}

Node SceneBar(Ref<CommonText>& text)
{
    using namespace Theme;
    constexpr float FontBaseSize = 40;
    const GuiStyle look = GuiStyleFactory::Create(FontBaseSize, 1, 1, 1, 1);
    const Node label =
        Label({}, {.size = look.style.size, .color = look.color, .align = TextAnchor::MiddleLeft, .singleLine = true})
            .Into(text);
    // Into fills the reference while the label is built, so this must come after it.
    text->SetRichText(false);
    return Layer(SortOrder::Foremost)
        .Add(Stack(Box(Color::Black().WithAlpha(0.6f)), Row({.padding = {3, 0}}, label))
                 .Height(look.style.size + 6)
                 .Dock(Edge::Bottom));
}

}
