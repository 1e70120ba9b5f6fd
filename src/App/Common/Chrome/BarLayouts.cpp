/*
 * Builds the node trees of the header and the footer and fills the controllers' references on the
 * way. Each layout makes a background docked to its edge and a row of content, then hands both to
 * Bar, which puts them under a safe-area node on the shared bar layer. The Into calls store the
 * built parts in fields that the controllers later use, mostly without a null check, so a part
 * removed here must also go there. Header clicks are bound here, while the footer's tabs are wired
 * by their controller.
 */
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Canvas.h"
#include "Vestra/Utilities/SafeAreaFitter.h"

namespace App::Common::Chrome
{

namespace
{

/// How far a bar's lace or shadow reaches over the screen.
constexpr float Fringe = 12;
/// More than any notch or system bar covers.
constexpr float BandHeight = 240;

// The background sits inside the safe area together with the content, so it needs its BandHeight
// box to colour the display beyond that area.
Node Bar(BarController& c, const Node& background, const Node& content)
{
    const Node safeArea = Node().Fill().With<Vestra::Utilities::SafeAreaFitter>();
    return Node().Add(
        Theme::Layer(SortOrder::HeaderFooter).Into(c.canvas).Add(safeArea.Add(background.Into(c.background), content)));
}

/// A mark without a number sits closer to its button than the theme's badge does.
Node Marked(const Node& button, Vec2 offset)
{
    // Needs a node that already carries a CommonButton, because the badge is stored in that
    // component's field. The header controller reaches its mark this way, as menuButton->badge.
    return button.Add(Theme::Badge().Anchor(Corner::TopRight, offset).Into(button.Get<CommonButton>()->badge));
}

Node TabLayout(FooterItem& c, std::string_view icon, std::string_view key)
{
    const Node picture = Theme::Icon(icon, 82).Into(c.icon);
    const Node label = Theme::Body(key, {.size = 22, .bold = true, .singleLine = true, .preset = "Option"});
    const Node highlight = Picture("common_footer_select").Fill({0, 2, 0, 0}).Overlay().Into(c.selectIcon);
    const Node tab = Column({.padding = {Space::S, Space::S}, .justify = Justify::Center}, highlight, picture, label);
    // The returned node is dropped, so this works only because the button lands on the same node
    // that tab refers to. The picture becomes the graphic the button recolours, which is why
    // FooterItem::SetSelected sets it back to white.
    Theme::Tappable(tab).With<CommonButton>([&](CommonButton& button) {
        button.SetTargetGraphic(picture.Get<Graphic>());
        button.buttonTimeSpan = CommonButton::ButtonTimeSpan::ThreeSeconds;
        button.buttonTransitionColorType = CommonButton::ButtonTransitionColorType::Light;
        label.Into(button.buttonText);
    });
    // Marked looks up the tab's CommonButton, so it has to come after the statement above.
    return Marked(tab, {-16, -10}).Into(c.button).Into(c.badge).Grow();
}

Node TutorialArrow()
{
    // The offset peaks at 18 after 0.45 s, half of the 0.9 s, and ends at 0 where it began, so the
    // loop repeats without a jump.
    const Clip bob = Clip("Bob", 0.9f).Track("", Property::OffsetY, {{0, 0}, {0.45f, 18}, {0.9f, 0}}).Loop();
    return Picture("common_pointer").With<Animator>([&](Animator& animator) { animator.Add(bob); });
}

}

Node HeaderLayout(HeaderController& c)
{
    // The box is 240 high and docked with a top inset of -240, so it lies wholly above the bar.
    // The picture's bottom inset of -12 lets it hang over the screen by the fringe.
    const Node background =
        Node()
            .Height(Metrics::Header)
            .Dock(Edge::Top)
            .Blocking()
            .Add(Box(Color::Rgb(0xFFFEFB)).Height(BandHeight).Dock(Edge::Top, {0, -BandHeight, 0, 0}),
                 Picture("common_header_bg").Fill({0, 0, 0, -Fringe}),
                 Picture("chrome_title_ornament").Anchor(Corner::Bottom, {0, 15}));

    const Node back = Theme::IconButton("glyph_back").Name("HeaderBack").Into(c.backButton);
    // Works only after the Into call above, which has just filled the reference.
    c.backButton->playSoundType = CommonButton::SePlayType::Negative;
    // Starts hidden because the controller shows it only when a screen brings a help callback.
    const Node help = Theme::IconButton("glyph_help").Name("HeaderHelp").Hidden().Into(c.helpButton);
    const Node menu = Theme::IconButton("glyph_menu").Name("HeaderMenu").Into(c.menuButton);
    const Node title = Theme::Heading({}, {.size = 36, .singleLine = true}).Into(c.mainName);

    // The title is laid over the row instead of taking a place in it. Its insets of 196 on both
    // sides keep its box centred whichever buttons are shown, and the spacer pushes help and menu
    // to the far end.
    const Node content =
        Row({.spacing = Space::XS, .padding = {14, 0, 14, Fringe}}, title.Fill({196, 8, 196, 32}).Overlay(),
            back.OnClick(Bind(&c, &HeaderController::OnClickBackButton)), Spacer(),
            help.OnClick(Bind(&c, &HeaderController::OnClickHelpButton)),
            Marked(menu, {8, 2}).OnClick(Bind(&c, &HeaderController::OnClickMenu)));
    return Bar(c, background, content.Height(Metrics::Header).Dock(Edge::Top)).Name("Header");
}

Node FooterLayout(FooterController& c)
{
    // Mirrors the header: the box lies wholly below the bar, and the picture reaches 12 upwards
    // over the screen.
    const Node background =
        Node()
            .Height(Metrics::Footer)
            .Dock(Edge::Bottom)
            .Blocking()
            .Add(Box(Color::Rgb(0xFAE9E3)).Height(BandHeight).Dock(Edge::Bottom, {0, 0, 0, -BandHeight}),
                 Picture("common_footer_bg").Fill({0, -Fringe, 0, 0}));

    const auto tab = [&](const char* name, std::string_view icon, std::string_view key) {
        return Build(TabLayout, icon, key).Name(name).Into(c.itemList);
    };
    const Node tabs = Row({.align = Align::Stretch});
    tabs.Add(tab("FooterEvent", "icon_event", "FOOTER_EVENT"), tab("FooterShop", "icon_shop", "FOOTER_SHOP"),
             tab("FooterMyPage", "icon_home", "FOOTER_MYPAGE"),
             tab("FooterCollection", "icon_collection", "FOOTER_COLLECTION"),
             tab("FooterGacha", "icon_gacha", "FOOTER_GACHA")
                 .Add(TutorialArrow().Anchor(Corner::Top, {0, 84}).Overlay().Into(c.footerGachaTutorialArrow)));
    // A page that hides the bar to show its picture still leaves the names a light band to stand on.
    const Node band = Picture("shape_fade_up")
                          .Tint(Color::Rgb(0xFAE9E3, 0.95f))
                          .Height(Metrics::Footer + 40)
                          .Hidden()
                          .Into(c.bareBackground);
    // The light band belongs to the content, since as a child of the background it would vanish
    // along with it. It starts hidden because SetActiveBg shows it only in the background's place.
    return Bar(c, background,
               Node().Fill().Add(band.Dock(Edge::Bottom), tabs.Height(Metrics::Footer).Dock(Edge::Bottom)))
        .Name("Footer");
}

}
