/*
 * Builds the screen as a column, with the synopsis picture above a row of three buttons. Into
 * hands the picture and the buttons to the controller's fields, so the controller needs no search
 * by name.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/WorldView/WorldViewTopSceneController.h"

namespace App::WorldView
{

using namespace Theme;

Node WorldViewTopLayout(WorldViewTopSceneController& c)
{
    const Node synopsis =
        Backed(Stack(RawPicture()
                         .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                         .Into(c.RawImageSynopsis)
                         .Fill(Space::S)),
               PanelKind::Ornate)
            .Grow();
    // The order is diagram, map, glossary for ButtonL, ButtonC and ButtonR. The controller binds
    // its handlers to the same fields, so swap both or neither.
    const Node buttons = Row(
        {.spacing = Space::S, .justify = Justify::Center},
        Button("TITLE_WORLDVIEW_DIAGRAM", {.kind = ButtonKind::Sub, .size = ButtonSize::Small})
            .Name("Diagram")
            .Into(c.ButtonL),
        Button("TITLE_WORLDVIEW_MAP", {.kind = ButtonKind::Sub, .size = ButtonSize::Small}).Name("Map").Into(c.ButtonC),
        Button("TITLE_WORLDVIEW_GLOSSARY", {.kind = ButtonKind::Sub, .size = ButtonSize::Small})
            .Name("Glossary")
            .Into(c.ButtonR));
    return Theme::Screen(Backdrop::Dusk, Column({.spacing = Space::L}, synopsis, buttons).Fill());
}

}
