/*
 * Builds the title page's node tree and fills the controller's Ref slots on the way, so Initialize
 * can use them directly. The count and the sort controls share one bar above the page list, with
 * the profile button below the panel. Only the profile button gets its click handler here; the
 * filter and order buttons get theirs in Initialize, after the stored choice is loaded.
 */
#include "App/Collection/CollectionTitleSceneController.h"
#include "App/Collection/GalleryLayout.h"

namespace App::Collection
{

using namespace Theme;
using Scene = CollectionTitleSceneController;

Node CollectionTitleLayout(Scene& c)
{
    const Node bar = Row({.spacing = Space::S}, Value().Into(c._countText), Spacer(),
                         CommonUI::TitleSelection::SortBar(c._filterAndSortButton, c._filterAndSortText,
                                                           c._ascDescButton, c._ascDescImage));
    const Node panel = Panel(bar, CommonUI::TitleSelection::TitlePageList::Make().Into(c._titlePageList).Grow());
    const Node profile = Button("COLLECTION_TITLE_TO_PROFILE", {.kind = ButtonKind::Sub, .icon = "icon_profile"})
                             .Name("Profile")
                             .Into(c._configButton)
                             .OnClick(Bind(&c, &Scene::OnClickConfigButton));
    const Node page = Column({.spacing = Space::S}, GalleryLayout::NameTag(c._nameTagImage), panel.Grow(),
                             profile.AlignSelf(Align::Center));
    return MainLayer().Add(Build(GalleryLayout::Backdrops).Into(c._selectCharaBg), ScreenArea().Add(page),
                           SelectTitleModalController::Make().Into(c._selectTitleModal));
}

}
