/*
 * Lays out the special talk screen and the cell repeated in its list. CellLayout builds a title
 * over a fixed row of buttons and binds them into the cell's talkButtonList. It is registered as
 * the template behind cellItemBase, which the controller copies for each listed talk; the story
 * player is a template too, created when a talk is read.
 */
#include "App/Collection/CollectionSpecialTalkSceneController.h"
#include "App/Collection/GalleryLayout.h"

namespace App::Collection
{

using namespace Theme;
using Scene = CollectionSpecialTalkSceneController;

namespace
{

// AddCell loops over this many buttons, so short talks beyond the third get none.
constexpr int TalkButtons = 3;

Node CellLayout(SpecialTalkCellItem& c)
{
    // Sized before the loop takes references to the elements, since growing the vector later could
    // leave them dangling.
    c.talkButtonList.resize(TalkButtons);
    const Node buttons = Row({.spacing = Space::S});
    for (int index = 0; index < TalkButtons; ++index)
    {
        auto& talk = c.talkButtonList[static_cast<std::size_t>(index)];
        const Node newTag =
            Picture("common_tag_new").Anchor(Corner::TopLeft, {-8, 12}).Overlay().Hidden().Into(talk.newIcon);
        // Object names count from 1, so index 0 becomes Talk1.
        buttons.Add(SmallButton("COLLECTION_SPECIAL_TALK_READ", ButtonKind::Positive)
                        .Name("Talk" + std::to_string(index + 1))
                        .Into(talk.readButton)
                        .Add(newTag)
                        .Grow());
    }
    const Node body =
        Column({.spacing = Space::S, .padding = {Space::L, Space::M, Space::L, Space::M}},
               Heading({}, {.size = 28, .align = TextAnchor::MiddleLeft, .singleLine = true, .preset = "Default"})
                   .Into(c.titleText),
               buttons);
    return Stack(Picture("common_panel_cell").Fill().Into(c.cellImage), body);
}

}

Node CollectionSpecialTalkLayout(Scene& c)
{
    const Node figure = GalleryLayout::Figure();
    const Node cells = Column({.spacing = Space::S, .padding = {0, Space::S}}).Into(c.cellItemParent);
    const Node page = Column({.spacing = Space::S}, Spacer(470), GalleryLayout::NameTag(c.nameTagImage),
                             Panel(ScrollArea(cells).Grow()).Grow());
    return MainLayer()
        .Add(Build(GalleryLayout::Backdrops).Into(c.selectCharaBg), figure.Into(c.characterViewController),
             ScreenArea({.header = false, .padding = {Metrics::ScreenMargin, 0}}).Add(page))
        .Template(c.cellItemBase, Build(CellLayout))
        .Template(c.playSpecialTalk, CommonStoryPlayerController::Make());
}

}
