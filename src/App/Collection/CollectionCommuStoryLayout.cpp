/*
 * Builds the screen of a character's saved stories: a name tag over a box with two filter chips, a
 * count and a scrolling column. The column starts empty; the controller makes its cells, and the
 * story player, from the templates given here, and switches the empty notice on and off.
 */
#include "App/Collection/CollectionCommuStorySceneController.h"
#include "App/Collection/GalleryLayout.h"

namespace App::Collection
{

using namespace Theme;
using Scene = CollectionCommuStorySceneController;

namespace
{

Node StoryBox(Scene& c)
{
    // Binds a chip to its Ref and its handler in one step. The slot is a reference because the
    // chip has to land in the controller's own member, not in a copy.
    const auto chip = [&](std::string_view key, const char* name, Ref<CommonButton>& slot, void (Scene::*onClick)()) {
        return Unthrottled(Chip(key).Name(name)).Into(slot).OnClick(Bind(&c, onClick));
    };
    const Node bar = Row(
        {.spacing = Space::S}, chip("COLLECTION_FILTER_ALL", "All", c.filterAllButton, &Scene::OnClickFilterAllButton),
        chip("COLLECTION_FILTER_ACQUIRED", "Acquired", c.filterAcquiredButton, &Scene::OnClickFilterAcquiredButton),
        Spacer(), Value().Into(c.countText));
    const Node cells = Column({.spacing = Space::S, .padding = {0, Space::S}}).Into(c.mainCellItemParent);
    // Shares a stack with the scroll area, so it takes the same place as the list. It starts
    // hidden and FiltterExec decides when no cell is left to show.
    const Node nothing = Column({.spacing = Space::S, .justify = Justify::Center}, Icon("icon_commu", 120).Alpha(0.5f),
                                Caption("COLLECTION_STORY_SAVED_NONE"));
    return Panel(bar, Stack(ScrollArea(cells).Into(c.scrollRect), nothing.Hidden().Into(c.noAcquiredObject)).Grow());
}

}

Node CollectionCommuStoryLayout(Scene& c)
{
    const Node figure = GalleryLayout::Figure();
    // The empty node on top pushes the rest down. It starts at the height for a character, and
    // Initialize changes it once it knows whether the common entry is shown.
    const Node page =
        Column({.spacing = Space::S}, Node().Height(Scene::charaModeTopPosition).Into(c.mainPanelTransform),
               GalleryLayout::NameTag(c.nameTagImage), StoryBox(c).Grow());
    // The cell and the player are templates and not children of the page, as the controller needs
    // one copy for each story and a player for each reading.
    return MainLayer()
        .Add(Build(GalleryLayout::Backdrops).Into(c.selectCharaBg), figure.Into(c.characterViewController),
             ScreenArea({.header = false, .padding = {Metrics::ScreenMargin, 0}}).Add(page))
        .Template(c.mainOtherCellItemBase, MainOtherStoryCellItem::Make())
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

}
