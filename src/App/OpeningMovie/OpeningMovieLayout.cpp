/*
 * Lays out the opening movie as a black ground that blocks input, a layer for the movie, and the
 * skip button on top.
 */
#include "App/Common/UI/UI.h"
#include "App/OpeningMovie/OpeningMovieController.h"
#include "Engine/Video/MoviePlayer.h"

namespace App::OpeningMovie
{

Node OpeningMovieLayout(OpeningMovieController& c)
{
    // Only a template: PlayMovie instantiates it under the movie layer, so no player exists until
    // then.
    const Node movie =
        Node().Fill().With<MoviePlayer>([](MoviePlayer& player) { player.SetResource("Movie/opening.usm"); });
    const Node skip =
        Theme::Button("SKIP", {.kind = ButtonKind::Negative, .size = ButtonSize::Small, .icon = "glyph_skip"});

    return Theme::Layer(SortOrder::ScreenOverlay)
        .Name("OpeningMovie")
        .Add(Box(Color::Rgb(0x000000)).Fill().Blocking(),
             Node().Fill().Into(c.movieScreenLayer).Template(c.movieComponentGraphic, movie),
             Theme::ScreenArea({.header = false, .footer = false})
                 .Add(skip.Name("Skip").Anchor(Corner::TopRight).Into(c.skipButton)));
}

}
