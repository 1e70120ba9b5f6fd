/*
 * Builds the pieces of an event home page and the frame that arranges them. The builders take
 * references to a controller's fields and pass them to Into, which ties the built component to its
 * field. EventHomePage takes nodes already made, so a page builds its panels, side columns and
 * middle first and hands them over together.
 */
#include "App/CommonUI/EventTop/EventHomeLayout.h"

#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Vestra/CommonUI/Effects/GaussianBlur.h"

namespace App::CommonUI::EventTop
{

using namespace Theme;

Node EventHomeBackgrounds(Backdrop backdrop, Ref<RawImage>& picture, Ref<Vestra::CommonUI::GaussianBlur>& blur)
{
    const Node sharp =
        RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(picture);
    const Node blurred = RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); })
                             .With<Vestra::CommonUI::GaussianBlur>(
                                 [](Vestra::CommonUI::GaussianBlur& effect) { effect.isAutomatically = false; })
                             .Into(blur);
    return Stack(BackdropPicture(backdrop), sharp, blurred);
}

namespace
{

Node EndBand(const Node& text)
{
    // Both end bands pass through here, so the fixed and the written text look the same.
    return Backed(Column({.padding = Space::M}, text), PanelKind::Dark);
}

TextOptions EndTextOptions()
{
    return {.align = TextAnchor::MiddleCenter, .onPicture = true};
}

}

Node EventHomeEndBand(std::string_view key)
{
    return EndBand(Body(key, EndTextOptions()));
}

Node EventHomeEndBand(Ref<CommonText>& text)
{
    return EndBand(Body({}, EndTextOptions()).Into(text));
}

/// How far the partner's figure stands below the top of the page under the heading.
constexpr float FigureDepth = 544;

Node EventHomeFigure(Ref<CharacterViewController>& view, float x)
{
    // Offsets count upwards from the top anchor, so the minus sign puts the figure 544 below it.
    // An `x` of 0 leaves it in the middle.
    return CharacterView().Size(0).Anchor(Corner::Top, {x, -FigureDepth}).Into(view);
}

Node EventHomePage(const EventHomeParts& parts)
{
    const Node left = Column({.spacing = Space::XS}, parts.uiSwitch, parts.leftButtons);
    // The line and the banners keep to the foot of the middle, whose top is left to the partner's face.
    const Node middle = Column({.spacing = Space::S}, Spacer().Grow(), parts.middle).Grow().AlignSelf(Align::Stretch);
    // The row grows, which holds the panels at the top and the main buttons at the foot. Its
    // columns start at the top, while the middle one stretches over the full height so that its
    // spacer can push the line and banners down.
    return Column({.spacing = Space::S, .padding = {Space::M, Space::S}}, parts.panels,
                  Row({.spacing = Space::S, .align = Align::Start}, left, middle, parts.rightButtons).Grow(),
                  parts.buttons);
}

Node EventHomeSideColumn(const std::vector<Node>& buttons)
{
    // An empty list gives an empty column, which can still stand in the page.
    const Node column = Column({.spacing = Space::XS});
    for (const Node& button : buttons)
        column.Add(button);
    return column;
}

Node EventHomeSideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key, std::string name)
{
    // The negative spacing draws the label 6 units up towards the icon, to fit both into the small
    // square.
    const Node face = Column(
        {.spacing = -6, .padding = {2, 4, 2, 6}, .justify = Justify::Center}, Icon(icon, 48),
        Label(key, {.size = TypeSize::Tiny, .align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true}));
    return Badged(CellButton(face)).Size(EventHomeSideButtonSize).Name(std::move(name)).Into(button);
}

}

namespace App::CommonUI::EventTop
{

Node EventHomeSideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key)
{
    return EventHomeSideButton(button, icon, key, std::string(key));
}

}
