/*
 * Lays out the still gallery, the full-screen detail view and the modal for stills not yet
 * acquired. The detail view and the modal are siblings of the page, and the controller switches
 * the detail on and off through stillDetailViewObject. Gallery cells are copies of the
 * selectItemBase template.
 */
#include "App/Collection/CollectionStillSceneController.h"
#include "App/Collection/GalleryLayout.h"
#include "App/Collection/UnAcquiredStillModalController.h"

namespace App::Collection
{

using namespace Theme;
using Scene = CollectionStillSceneController;

namespace
{

Node DetailView(Scene& c)
{
    const Node description = Panel(PanelKind::Glass, Paragraph().Into(c.stillDetailDescriptionText))
                                 .Dock(Edge::Bottom, {Metrics::ScreenMargin, 0, Metrics::ScreenMargin, Space::XL})
                                 .Into(c.stillDetailDescriptionObject);
    // The float literal matters: 768 / 1000 in integers would give 0 instead of 0.768.
    const Node picture = RawPicture().Aspect(768.0f / 1000).Into(c.stillDetailImage);
    // The tap area fills the view, so the picture needs no handler of its own to toggle the header
    // and description.
    return Stack(Box(Palette::Ink), picture,
                 Tappable(Box(Color::Rgb(0, 0)).Fill())
                     .Name("StillDetail")
                     .Into(c.stillDetailUISwitchButton)
                     .OnClick(Bind(&c, &Scene::OnClickDetailUISwitch)),
                 description)
        .Fill()
        .Blocking();
}

}

Node CollectionStillLayout(Scene& c)
{
    const Node figure = GalleryLayout::Figure();
    // This empty node is the gap above the name tag and panel. Initialize shrinks it from 470 to
    // 150 for the common entry, which moves them up by 320.
    const Node page =
        Column({.spacing = Space::S}, Node().Height(Scene::charaModeTopPosition).Into(c.mainPanelTransform),
               GalleryLayout::NameTag(c.nameTagImage),
               GalleryLayout::Panel(c, GalleryLayout::Cells(c), "icon_still", "COLLECTION_STILL_NONE").Grow());
    return MainLayer()
        .Add(Build(GalleryLayout::Backdrops).Into(c.selectCharaBg), figure.Into(c.characterViewController),
             ScreenArea({.header = false, .padding = {Metrics::ScreenMargin, 0}}).Add(page),
             DetailView(c).Into(c.stillDetailViewObject),
             UnAcquiredStillModalController::Make().Into(c.unAcquiredStillModal))
        .Template(c.selectItemBase, Build(ThumbnailCellLayout));
}

}
