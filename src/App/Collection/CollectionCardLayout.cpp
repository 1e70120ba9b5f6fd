/*
 * Lays out the card gallery of one character: the backdrop and figure, then a page with the name
 * tag, the card panel and the row of upgrade items, and the two popups. Building it fills the
 * controller's Refs, which the controller then uses to load, show and scroll the content.
 */
#include "App/Collection/CollectionCardSceneController.h"
#include "App/Collection/GalleryLayout.h"

namespace App::Collection
{

using namespace Theme;
using Scene = CollectionCardSceneController;

namespace
{

/// The upgrade items in hand, and the way to the shop that sells them.
Node SparRow(Scene& c)
{
    // The value has no number until IUpdateScene writes one into sparText, on entry and whenever
    // that callback is called again.
    return Row({.spacing = Space::S, .justify = Justify::End}, Icon("common_icon_spar", 40),
               Label("COLLECTION_CARD_SPAR"), Value().Into(c.sparText),
               SmallButton("COLLECTION_CARD_SPAR_SHOP")
                   .Name("SparShop")
                   .Into(c.sparButton)
                   .OnClick(Bind(&c, &Scene::OnClickSparButton)));
}

}

Node CollectionCardLayout(Scene& c)
{
    const Node figure = GalleryLayout::Figure();
    // The grid's node is bound twice, as the card grid that takes the entries and as the scroll
    // rect whose position is set after them.
    const Node page = Column({.spacing = Space::S}, Spacer(), GalleryLayout::NameTag(c.nameTagImage),
                             GalleryLayout::Panel(c, CollectionCardGridView::Make().Into(c.cardGrid).Into(c.scrollRect),
                                                  "icon_card", "COLLECTION_CARD_NONE")
                                 .Height(720),
                             SparRow(c));
    // The popups are part of the tree from the start, so a tap on a card or on help has an
    // instance to open and need not create one.
    return MainLayer().Add(Build(GalleryLayout::Backdrops).Into(c.selectCharaBg),
                           figure.Into(c.characterViewController),
                           ScreenArea({.padding = {Metrics::ScreenMargin, Space::S}}).Add(page),
                           CardDetailPopupController::Make().Into(c.cardDetailPopupController),
                           BasicWebViewModalController::Make().Into(c.basicWebViewModal));
}

}
