/*
 * Builds the title's node tree and ties it to TitleScene. Nodes and canvas groups are put into the
 * scene's members while the tree is made, and taps are bound to its handlers. The title group and
 * the attention screen start hidden; the scene shows them when their step comes.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceManager.h"
#include "App/Title/TitleScene.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/ParticleSystem.h"

namespace App::Title
{

namespace
{

/// A whole area that takes a tap without changing its looks. A tap that comes too early must not cost the next.
Node TapArea(const std::string& name)
{
    return Theme::Unthrottled(Theme::Tappable(Node())).Name(name).Fill();
}

Node Shortcut(const std::string& name, std::string_view glyph, std::string_view key)
{
    const Node plate = Theme::Backed(Stack(Theme::Glyph(glyph, 44)), "common_button_round_on").Size(Metrics::Touch);
    const Node label = Theme::Caption(key, {.size = 22, .bold = true, .singleLine = true, .onPicture = true});
    // The column as a whole takes the tap, caption included. The fixed width keeps the row even
    // whatever the length of the translated captions.
    return Theme::Tappable(Column({.spacing = Space::XS}, plate, label)).Width(150).Name(name);
}

/// One gust as the title appears. Petals that fell for ever would keep the whole picture being redrawn.
Node Petals()
{
    // The node takes up no room itself. Going by speed times lifetime, a petal drifts between 85 x
    // 1.8 = 153 and 125 x 2.8 = 350 units before it is gone.
    return Node().Size(0).With<ParticleSystem>([](ParticleSystem& particles) {
        particles.SetColor(Color::Rgb(0xFFD9E2, 0.85f));
        particles.settings = {.shape = ParticleShape::Petal,
                              .burst = 18,
                              .box = {800, 1200, 0},
                              .offset = {60, 120, 0},
                              .lifetime = {1.8f, 2.8f},
                              .direction = {245, 262},
                              .speed = {85, 125},
                              .sway = 30,
                              .size = {18, 32},
                              .rotation = {0, 360},
                              .spin = {-70, 70}};
    });
}

Node StartPrompt(TitleScene& c)
{
    // A function, because the sparkle stands on both sides of the words and each place needs a
    // node of its own.
    const auto sparkle = [] { return Picture("shape_sparkle").Tint(Palette::Blush).Size(26); };
    // The canvas group covers the words and sparkles alone, so their endless fading leaves the
    // band behind them steady.
    const Node words =
        Row({.spacing = Space::M, .justify = Justify::Center}, sparkle(),
            Theme::Heading("TITLE_TAP_TO_START", {.size = 38, .singleLine = true, .onPicture = true}), sparkle())
            .With(c.startButtonCanvasGroup);
    // The tap area comes last and so lies over the band and the words.
    return Stack(Picture("shape_band").Tint(Color::Rgb(0x3A2456, 0.62f)).Fill(), words,
                 TapArea("Start").Into(c.startButton).OnClick(Bind(&c, &TitleScene::OnStartButton)))
        .Size(660, 96);
}

Node Shortcuts(TitleScene& c)
{
    // The debug shortcut gets no click handler here, and SetUpButtons switches it off. Re-download
    // and the movie are shown only under conditions that the scene checks.
    return Row({.spacing = Space::M, .justify = Justify::Center},
               Shortcut("TakeOver", "glyph_swap", "TITLE_TAKE_OVER")
                   .Into(c.takeOverButton)
                   .OnClick(Bind(&c, &TitleScene::OnClickTakeOverButton)),
               Shortcut("Movie", "glyph_movie", "TITLE_OPENING_MOVIE")
                   .Into(c.movieButton)
                   .OnClick(Bind(&c, &TitleScene::OnClickMovieButton)),
               Shortcut("ReDownload", "glyph_download", TitleScene::LocalizeKey::ReDataDl)
                   .Into(c.reDownloadButton)
                   .OnClick(Bind(&c, &TitleScene::OnClickReDownloadButton)),
               Shortcut("ContactUs", "glyph_help", TitleScene::LocalizeKey::ContactUs)
                   .Into(c.contactUsButton)
                   .OnClick(Bind(&c, &TitleScene::OnClickContactUs)),
               Shortcut("DebugMode", "glyph_menu", {}).Into(c.debugModeButton));
}

Node TitleGroup(TitleScene& c)
{
    // Into fills c.background, which the next lines use, so the node has to be made before them
    // and not inside the Stack below.
    const Node harbour = RawPicture().Fill().Into(c.background);
    c.background->SetFit(RawImage::Fit::Cover);
    // The picture is wider than the screen; the lighthouse is on its left.
    c.background->SetUvRect({0, 0, 0.86f, 1});

    // Starts without a text; the scene writes the version into it, and later the friend search
    // code too.
    const Node info = Theme::Caption({}, {.size = TypeSize::Tiny, .align = TextAnchor::UpperLeft, .onPicture = true});
    // Later entries lie on top. The background's tap area is near the bottom, below the prompt and
    // the shortcuts, so it catches the taps that miss them.
    return Stack(harbour,
                 TapArea("Background").Into(c.backgroundStartButton).OnClick(Bind(&c, &TitleScene::OnStartButton)),
                 Petals(), Picture("shape_fade_up").Tint(Color::Rgb(0x33204A, 0.7f)).Height(260).Dock(Edge::Bottom),
                 // The version and the player's number stand on the sky, which is light at the top.
                 Picture("shape_fade_down").Tint(Color::Rgb(0x33204A, 0.7f)).Height(150).Dock(Edge::Top),
                 Theme::ScreenArea({.header = false, .footer = false})
                     .Add(info.Dock(Edge::Top).Into(c.appInfoText),
                          Picture("title_logo").Anchor(Corner::Top, {0, -96}).With(c.logoCanvasGroup),
                          Column({.spacing = 84}, StartPrompt(c), Shortcuts(c)).Dock(Edge::Bottom, {0, Space::M})))
        .Fill();
}

Node AttentionScreen(TitleScene& c)
{
    // Made first for the same reason as the title's background: the member is used on the next
    // line. The scene loads the texture later.
    const Node picture = RawPicture().Fill().Into(c.attention1Image);
    c.attention1Image->SetFit(RawImage::Fit::Cover);
    return Stack(picture,
                 TapArea("Attention").Into(c.attention1Button).OnClick(Bind(&c, &TitleScene::OnClickAttention1)))
        .Fill()
        .With(c.noticeCanvasGroupe);
}

}

Node TitleLayout(TitleScene& c)
{
    // The attention screen lies over the title group, and the terms of service over both.
    return Theme::MainLayer().Add(TitleGroup(c).Hidden().Into(c.titleGroup), AttentionScreen(c).Hidden(),
                                  TermsOfServiceManager::Make().Into(c.termsOfServiceManager));
}

}
