/*
 * Builds two animated title cards for story scenes and registers them on a node under the kinds
 * "fr_chapter" and "fr_place". Each layout arranges a main line, a rule and a sub line, then
 * passes its card to a shared animation that differs just in the direction and distance of the
 * slide. The animation finds those pieces by their node names, so the names in the layouts and in
 * the tracks have to agree.
 */
#include "App/CommonUI/StoryTitles/StoryTitles.h"

#include "App/CommonUI/Theme/Theme.h"
#include "Vestra/Story/Driver/UserInterfaces/TitleView.h"

namespace App::CommonUI::StoryTitles
{

namespace
{

using Vestra::Story::Driver::TitleInfoList;
using Vestra::Story::Driver::TitleText;
using Vestra::Story::Driver::TitleView;

/// Just under the time for which scripts hold a title scene: a card that still plays keeps the next one from showing.
constexpr float CardSeconds = 2.4f;

// The limit is captured by value, so the function given to `With` does not depend on this call's
// parameters.
Node Line(const Node& text, int maxLettersInLine)
{
    return text.With<TitleText>([=](TitleText& title) {
        title.maxLettersInLine = maxLettersInLine;
        title.multiLineAnchor = TextAnchor::MiddleCenter;
    });
}

/// The card comes in piece by piece, rests, and fades away.
Node Animated(TitleView& c, const Node& card, Property slide, float slideFrom)
{
    Clip clip(std::string(TitleView::AnimationName), CardSeconds);
    // With `CardSeconds` at 2.4 the card is fully visible from 0.3 s, begins to fade at 2.05 s and
    // is gone at 2.37 s, just before the clip ends. The fade times count back from the end, so
    // they follow a change of the length, while the entrance times stay fixed.
    clip.Track("", Property::Alpha, {{0, 0}, {0.3f, 1}, {CardSeconds - 0.35f, 1}, {CardSeconds - 0.03f, 0}})
        .Track("Main", Property::Alpha, {{0.1f, 0}, {0.6f, 1}})
        .Track("Main", slide, {{0.1f, slideFrom}, {0.9f, 0, Ease::OutCubic}})
        .Track("Rule", Property::ScaleX, {{0.1f, 0}, {0.9f, 1, Ease::OutCubic}})
        .Track("Sub", Property::Alpha, {{0.4f, 0}, {0.9f, 1}});
    c.simpleAnimation = card->AddComponent<Animator>(std::vector{clip});
    return card.Name("TitleCard").Alpha(1).Fill();
}

Node ChapterLayout(TitleView& c)
{
    const Node words = Column(
        {.spacing = Space::L},
        Line(Theme::Title({}, {.size = 64, .onPicture = true}), 10).Name("Main").Into(c.mainTitle),
        Theme::Divider().Name("Rule"), Line(Theme::Heading({}, {.onPicture = true}), 18).Name("Sub").Into(c.subTitle));
    const Node card =
        Node().Add(Box(Palette::Night.WithAlpha(0.62f)).Fill(), words.Width(660).Anchor(Corner::Center, {0, 80}));
    // The words start 18 off their place vertically; the place card slides in sideways from 24 off
    // instead.
    return Animated(c, card, Property::OffsetY, -18);
}

Node PlaceLayout(TitleView& c)
{
    const Node words =
        Column({.spacing = Space::S, .padding = {Space::XL, Space::L}},
               Line(Theme::Title({}, {.onPicture = true}), 8).Name("Main").Into(c.mainTitle),
               Box(Palette::Gold).Height(2).Name("Rule"),
               Line(Theme::Heading({}, {.size = TypeSize::Body, .onPicture = true}), 13).Name("Sub").Into(c.subTitle));
    const Node card =
        Node().Add(Theme::Backed(words, PanelKind::Dark).Width(470).Anchor(Corner::TopLeft, {Space::L, -220}));
    return Animated(c, card, Property::OffsetX, -24);
}

}

Node AddTo(const Node& node)
{
    // The function below reads these locals by reference, so they must be filled by the two
    // `Template` calls before it, and it must run before `AddTo` returns.
    Ref<TitleView> chapter, place;
    return node.Template(chapter, Build(ChapterLayout))
        .Template(place, Build(PlaceLayout))
        .With<TitleInfoList>(
            [&](TitleInfoList& list) { list.infoList = {{"fr_chapter", chapter}, {"fr_place", place}}; });
}

}
