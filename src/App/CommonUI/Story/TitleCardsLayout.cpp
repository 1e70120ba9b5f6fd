/*
 * Makes the title cards that announce a chapter or a place. Both layouts fill the same `TitleView`
 * with a main and a sub title and share one animation, which finds its targets by the names
 * "Main", "Sub" and "Ornament". `TitleCards` registers each layout as a template under its kind.
 */
#include "App/CommonUI/Story/ReaderParts.h"
#include "Vestra/Story/Driver/UserInterfaces/TitleView.h"

namespace App::CommonUI::Story
{
namespace
{

using Driver::TitleView;

/// Just under the time for which scripts hold a title scene: a card that still plays keeps the next one from showing.
constexpr float CardSeconds = 2.4f;

// `maxLettersInLine` has to suit both `size` and the width of the card, since a line takes about
// their product.
Node TitleLine(Ref<Text>& slot, std::string name, float size, Color color, int maxLettersInLine)
{
    return Theme::Heading({}, {.size = size, .color = color})
        .Name(std::move(name))
        .Into(slot)
        .With<Driver::TitleText>([&](Driver::TitleText& title) {
            title.maxLettersInLine = maxLettersInLine;
            title.multiLineAnchor = TextAnchor::MiddleCenter;
        });
}

/// In, a rest, and out again.
Clip Appearance()
{
    // The card fades in by 0.3 s, stays until 2.4 - 0.35 = 2.05 s and is gone at 2.4 s. The title,
    // the ornament and the sub title follow one another within the first second. A track without a
    // name acts on the card itself.
    return Clip(std::string(TitleView::AnimationName), CardSeconds)
        .Track({}, Property::Alpha, {{0, 0}, {0.3f, 1}, {CardSeconds - 0.35f, 1}, {CardSeconds, 0}})
        .Track("Ornament", Property::ScaleX, {{0, 0}, {0.2f, 0}, {1, 1, Ease::OutCubic}})
        .Track("Main", Property::Alpha, {{0, 0}, {0.15f, 0}, {0.6f, 1}})
        .Track("Sub", Property::Alpha, {{0, 0}, {0.4f, 0}, {0.9f, 1}});
}

Node Animated(TitleView& c, const Node& card)
{
    // Starting at alpha 0 keeps the card from flashing up before the clip sets its first key.
    // `With` also creates the animation that the next line needs.
    card.Name("TitleCard").Alpha(0).With(c.simpleAnimation);
    c.simpleAnimation->Add(Appearance());
    return card;
}

/// The whole display, for the beginning of a chapter.
Node ChapterLayout(TitleView& c)
{
    // The words are 640 wide: 11 letters of 56 take 616 and 19 letters of 32 take 608, so full
    // lines fit.
    const Node words = Column({.spacing = Space::L}, Picture("reader_emblem").Size(150).AlignSelf(Align::Center),
                              TitleLine(c.mainTitle, "Main", 56, Palette::Ink, 11),
                              Picture("common_divider").Width(480).Name("Ornament"),
                              TitleLine(c.subTitle, "Sub", 32, Palette::Bronze, 19));
    const Node card =
        Node().Fill().Add(Theme::BackdropPicture(Backdrop::Paper), words.Width(640).Anchor(Corner::Center, {0, 70}));
    return Animated(c, card);
}

/// A band across the picture, for a change of place.
Node PlaceLayout(TitleView& c)
{
    // With 60 of padding on each side, the band of 750 leaves 630. Both 14 letters of 44 and 22
    // letters of 28 take 616.
    const Node words = Column(
        {.spacing = Space::S, .padding = {60, 34}}, TitleLine(c.mainTitle, "Main", 44, Palette::Ivory, 14),
        Picture("common_divider").Width(360).Name("Ornament"), TitleLine(c.subTitle, "Sub", 28, Palette::Line, 22));
    const Node band = Theme::Backed(words, "reader_band").Width(750).Anchor(Corner::Center, {0, 120});
    return Animated(c, Node().Fill().Add(band));
}

}

Node TitleCards(Ref<Driver::TitleInfoList>& slot)
{
    const Node holder = Node().With(slot);
    // Each pass adds an entry for its kind and puts the built card into that entry's `view`. A
    // further card needs a layout and a pair here.
    for (const auto& [kind, layout] : {std::pair("fr_chapter", &ChapterLayout), {"fr_place", &PlaceLayout}})
        holder.Template(slot->infoList.emplace_back(kind).view, Build(layout));
    return holder;
}

}
