/*
 * Builds the node trees of the loading cover and the connecting indicator, and fills the
 * references their controllers work through. The small helpers make looping turns, spinners and
 * the pocket watch, which both layouts put together. The trees start out transparent where
 * something fades in: the loading controller raises the clock group's alpha, while the connecting
 * layer uses its own clip.
 */
#include "App/CommonScene/ConnectingDisplayController.h"
#include "App/CommonScene/LoadingDisplayController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/Utilities/SafeAreaFitter.h"

namespace App::CommonScene
{

namespace
{

Node Playing(const Node& node, const Clip& clip)
{
    return node.With<Animator>([&](Animator& animator) { animator.Add(clip); });
}

// The angle falls by exactly 360 degrees, so the loop restarts without a jump. The watch's short
// hand goes from 60 to -300 in 24 seconds, while the long one takes 2 seconds a turn.
Node Turning(const Node& node, float secondsPerTurn, float fromDegrees = 0)
{
    const std::vector<Keyframe> turn{{0, fromDegrees}, {secondsPerTurn, fromDegrees - 360, Ease::Linear}};
    return Playing(node, Clip("Turn", secondsPerTurn).Track("", Property::Rotation, turn).Loop());
}

Node Spinner(float size)
{
    // The picture turns inside a stack of the same size, so the surrounding layout sees a node
    // that stays still.
    return Stack(Turning(Picture("common_spinner").Size(size), 1.4f)).Size(size);
}

Node PocketWatch()
{
    // The dial lies below the middle of the picture, which has the crown on top.
    const auto hand = [](float length) {
        return Picture("common_clock_hand").Size(20, length).Anchor(Corner::Center, {0, -17.5f});
    };
    return Stack(Picture("chrome_wreath").Anchor(Corner::Center, {0, -30}).Overlay(),
                 Picture("common_clock_face").Size(200, 225), Turning(hand(88), 24, 60), Turning(hand(130), 2))
        .Size(200, 225);
}

Node TipLayout(LoadingTipsView& c)
{
    // The minimum height keeps the panel from shrinking when a tip is short.
    const Node text = Theme::Body().MinHeight(120).Into(c.tipsText);
    const Node picture = Stack(Picture("chrome_wreath").Size(340), Theme::Icon({}, 160).Into(c.tipsCharaImage));
    return Column({.spacing = Space::S}, picture.Size(340),
                  Theme::Panel(PanelKind::Ornate, Theme::SectionTitle("LOADING_TIPS_TITLE"), text),
                  Theme::Caption("LOADING_TIPS_NEXT"))
        .Width(630)
        .Anchor(Corner::Center, {0, 50});
}

Node LoadingLabel()
{
    return Row({.spacing = Space::M, .justify = Justify::Center}, Spinner(48),
               Theme::Heading("LOADING_LABEL", {.size = TypeSize::Body, .color = Palette::Bronze, .singleLine = true}));
}

}

// The watch and the tips share the middle of the screen, and the controller shows one of the two.
// The label is listed apart because it appears at full cover and goes as soon as the cover starts
// to close.
Node LoadingDisplayLayout(LoadingDisplayController& c)
{
    const Node safeArea = Node().Fill().With<Vestra::Utilities::SafeAreaFitter>();
    const Node clockGroup =
        Node()
            .Fill()
            .Alpha(0)
            .Into(c.loadingCanvasGroup)
            .Add(Picture("chrome_bough").Anchor(Corner::TopLeft),
                 Picture("chrome_harbour").Height(250).Dock(Edge::Bottom),
                 PocketWatch().Anchor(Corner::Center, {0, 60}).Into(c.loadingAnimationObject),
                 Build(TipLayout).Into(c.loadingTipsView),
                 safeArea.Add(LoadingLabel().Dock(Edge::Bottom, {0, 0, 0, 260}).Into(c.fadeHideObjectList)));
    // The cover is added before the clock group, so the group is drawn on top of it.
    return Theme::Layer(SortOrder::FadeCover)
        .Name("Loading")
        .Add(Box(CoverColor).Fill().Blocking().Name("Cover").Into(c.fadeImg), clockGroup);
}

// The scrim is a separate node from the pill, so a call without background still shows the pill.
// The clip holds alpha at 0 for 0.3 seconds and reaches 1 at 0.5, so a call of 0.2 seconds shows
// nothing.
Node ConnectingDisplayLayout(ConnectingDisplayController& c)
{
    const Node pill =
        Row({.spacing = Space::S, .padding = {22, 14, 28, 16}}, Spinner(44),
            Theme::Caption("CONNECTING_LABEL", {.color = Palette::Ink, .bold = true, .singleLine = true}));
    const Node layer =
        Theme::Layer(SortOrder::Connecting)
            .Name("Connecting")
            .Add(Theme::Scrim().Tint(Color::Rgb(0x2A1C2E, 0.25f)).Into(c.bgImg),
                 Theme::ScreenArea().Add(Theme::Backed(pill, PanelKind::Cell).Anchor(Corner::BottomRight)));
    // Most calls are over before it shows, so it does not flicker.
    return Playing(layer.Alpha(0), Clip("Appear", 0.5f).Track("", Property::Alpha, {{0, 0}, {0.3f, 0}, {0.5f, 1}}));
}

}
