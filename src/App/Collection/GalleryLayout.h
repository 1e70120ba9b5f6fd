/*
 * Builds the backdrop pair, the character figure, the name tag, the cell grid and the filter
 * panel. The two templates accept a controller that has the members they name: Cells fills the
 * grid and scroll slots, and its node is then passed to Panel, which fills the filter, count and
 * empty-notice slots. A controller without one of these members fails to compile where it uses the
 * template.
 */
#pragma once

#include "App/Collection/ThumbnaillSelectItem.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"

// The parts that the two galleries share.
namespace App::Collection::GalleryLayout
{

// Harbour starts visible and Garden hidden; both go into slots so that they can be reached later.
inline Node Backdrops(SelectCharaBg& c)
{
    return Node().Add(Theme::BackdropPicture(Backdrop::Harbour).Into(c.charaBgObject),
                      Theme::BackdropPicture(Backdrop::Garden).Hidden().Into(c.commonBgObject));
}

/// The character, standing where every collection screen shows them.
inline Node Figure()
{
    // Scaled by 0.8, the 750 × 1334 view covers 600 × 1067.2 units.
    return CharacterView().Size(750, 1334).Anchor(Corner::Center, {0, 150}).Scale(0.8f, 0.8f);
}

inline Node NameTag(Ref<RawImage>& slot)
{
    return RawPicture().Size(320, 80).AlignSelf(Align::Start).Into(slot);
}

/// The grid of a gallery's cells, in a view that scrolls.
template <class Scene>
Node Cells(Scene& c)
{
    using namespace Theme;
    // One grid node fills two slots, so the controller can reach it both as the cells' parent and
    // as a layout group.
    const Node cells = Grid({.columns = 3,
                             .cellSize = {GalleryCellSide, GalleryCellSide},
                             .spacing = Space::S,
                             .padding = {0, Space::S}})
                           .Into(c.selectItemParent)
                           .Into(c.gridLayoutGroup);
    return ScrollArea(cells).Into(c.scrollRect);
}

/// The filters, the count and `cells`; `noneIcon` and `noneKey` say that nothing is there.
template <class Scene>
Node Panel(Scene& c, const Node& cells, std::string_view noneIcon, std::string_view noneKey)
{
    using namespace Theme;
    // The handlers are passed as member pointers of Scene, so they must be accessible from outside
    // the controller.
    const auto chip = [&](std::string_view key, const char* name, Ref<CommonButton>& slot, void (Scene::*onClick)()) {
        return Unthrottled(Chip(key).Name(name)).Into(slot).OnClick(Bind(&c, onClick));
    };
    const Node bar = Row(
        {.spacing = Space::S}, chip("COLLECTION_FILTER_ALL", "All", c.filterAllButton, &Scene::OnClickFilterAllButton),
        chip("COLLECTION_FILTER_ACQUIRED", "Acquired", c.filterAcquiredButton, &Scene::OnClickFilterAcquiredButton),
        Spacer(), Value().Into(c.countText));
    const Node nothing =
        Column({.spacing = Space::S, .justify = Justify::Center}, Icon(noneIcon, 120).Alpha(0.5f), Caption(noneKey));
    // The qualifier is needed: a bare Panel would find this template first. The notice is stacked
    // with the cells and starts hidden.
    return Theme::Panel(bar, Stack(cells, nothing.Hidden().Into(c.noAcquiredObject)).Grow());
}

}
