/*
 * Lays out the movie list as a scrolling grid of two columns, with the cell as a template for the
 * scene controller to fill the grid from.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/Movie/MovieListCell.h"
#include "App/Movie/MovieListSceneController.h"

namespace App::Movie
{

using namespace Theme;

namespace
{

Node CellLayout(MovieListCell& c)
{
    // The ink box keeps the 16:9 space filled while the thumbnail is still disabled, so the
    // caption below does not jump when it loads.
    const Node poster = Stack(Box(Palette::Ink), RawPicture().Into(c.thumbnailImage)).Aspect(16.0f / 9);
    const Node caption = Row({.spacing = Space::S}, Glyph("glyph_play", 28), Label().Grow().Into(c.titleText));
    return CellButton(Column({.spacing = Space::S, .padding = Space::S}, poster, caption))
        .Name("Movie")
        .OnClick(Bind(&c, &MovieListCell::OnPress));
}

}

Node MovieListLayout(MovieListSceneController& c)
{
    return Theme::Screen(Backdrop::Dusk, ScrollArea(Grid({.columns = 2, .spacing = Space::M}).Into(c.gridView)))
        .Template(c.movieCellBase, Build(CellLayout));
}

}
