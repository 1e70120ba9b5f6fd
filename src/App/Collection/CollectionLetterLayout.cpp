/*
 * Builds the widget tree of the letter scene and connects it to the controller. Into stores
 * widgets in the controller's or cell's Ref members, and OnClick binds buttons to its public
 * handlers. Texts are left empty here, since the cell's Setup fills them for each letter. The
 * controller must outlive the tree, because the handlers hold its address.
 */
#include "App/Collection/CollectionLetterSceneController.h"
#include "App/Collection/GalleryLayout.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Collection
{

using namespace Theme;
using Scene = CollectionLetterSceneController;

namespace
{

Node CellLayout(LetterSelectItem& c)
{
    constexpr TextOptions small{.size = 22, .color = Palette::Muted};
    const Node texts = Column(
        {.spacing = Space::XS},
        Heading({}, {.size = 30, .align = TextAnchor::MiddleLeft, .singleLine = true}).Into(c.titleText),
        Row({.spacing = Space::S}, Label({}, small).Grow().Into(c.situationText), Label({}, small).Into(c.dateText)));
    // This tag doubles as the cell's unread state: IsNew reads whether it is active, so hiding it
    // also changes the filter and the badge counts.
    const Node newTag = Picture("common_tag_new").Anchor(Corner::TopLeft, {6, -6}).Overlay().Into(c.newIcon);
    return CellButton(Row({.spacing = Space::M, .padding = {Space::M, 0, Space::L, 0}}, Icon("icon_letter", 88),
                          texts.Grow(), newTag))
        .Height(120)
        .Name("Letter")
        .Into(c.readButton);
}

Node LetterBox(Scene& c)
{
    // The slot is taken by reference so that Into writes to the controller's own member; a copy
    // would leave that member empty.
    const auto choice = [&](const Node& button, Ref<CommonButton>& slot, void (Scene::*onClick)()) {
        return Unthrottled(button).Into(slot).OnClick(Bind(&c, onClick));
    };
    const Node tabs =
        Row({.spacing = Space::XS},
            choice(Tab("COLLECTION_TAB_MAIN").Name("Main"), c.tabMainButton, &Scene::OnClickTabMainButton).Grow(),
            choice(Tab("COLLECTION_TAB_OTHER").Name("Other"), c.tabOtherButton, &Scene::OnClickTabOtherButton).Grow());
    const Node filters =
        Row({.spacing = Space::S, .justify = Justify::End},
            choice(Chip("COLLECTION_FILTER_ALL").Name("All"), c.filterAllButton, &Scene::OnClickFilterAllButton),
            choice(Chip("COLLECTION_FILTER_UNREAD").Name("Unread"), c.filterUnReadButton,
                   &Scene::OnClickFilterUnReadButton));
    // One column fills both slots, so the group used to compute scroll positions is the one that
    // holds the cells.
    const Node cells = Column({.spacing = Space::S}).Into(c.selectItemParent).Into(c.verticalLayoutGroup);
    const Node nothing = Column({.spacing = Space::S, .justify = Justify::Center}, Icon("icon_letter", 120).Alpha(0.5f),
                                Caption("COLLECTION_LETTER_NONE"));
    // The list and the empty notice share one area. FilterExec turns the notice on when the chosen
    // tab and filter leave no cell visible.
    return Panel(tabs, filters, Stack(ScrollArea(cells).Into(c.scrollRect), nothing.Into(c.noAcquiredObject)).Grow());
}

}

Node CollectionLetterLayout(Scene& c)
{
    // The template fills selectItemBase, which ListLetters instantiates once for each letter it
    // accepts.
    return MainLayer()
        .Add(Build(GalleryLayout::Backdrops).Into(c.selectCharaBg),
             GalleryLayout::Figure().Into(c.characterViewController),
             ScreenArea().Add(Column({.spacing = Space::S, .justify = Justify::End},
                                     GalleryLayout::NameTag(c.nameTagImage), LetterBox(c).Height(600))),
             LetterDetailPopupController::Make().Into(c.letterDetailPopup))
        .Template(c.selectItemBase, Build(CellLayout));
}

}
