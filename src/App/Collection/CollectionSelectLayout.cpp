/*
 * Lays out the collection menu: a backdrop, the character, a name tag and a grid of entries. The
 * entries come from one table, and each row names the controller field that receives its item, so
 * adding an entry takes a table row and a matching field.
 */
#include "App/Collection/CollectionSelectSceneController.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::Collection
{

using namespace Theme;

namespace
{

struct Entry
{
    // Pointer to member, so the constant table can name a field before a controller exists; the
    // loop below applies it to the actual one.
    Ref<SelectItem> CollectionSelectSceneController::* slot;
    const char* name;
    const char* icon;
    const char* key;
};

// In the order that the menu shows them.
constexpr Entry Entries[] = {
    {&CollectionSelectSceneController::strategySelectItem, "Strategy", "icon_story", "COLLECTION_SELECT_STRATEGY"},
    {&CollectionSelectSceneController::storySelectItem, "SavedStory", "icon_movie", "COLLECTION_SELECT_STORY"},
    {&CollectionSelectSceneController::commuStorySelectItem, "CommuStory", "icon_commu", "COLLECTION_SELECT_COMMU"},
    {&CollectionSelectSceneController::stillSelectItem, "Still", "icon_still", "COLLECTION_SELECT_STILL"},
    {&CollectionSelectSceneController::cardSelectItem, "Card", "icon_card", "COLLECTION_SELECT_CARD"},
    {&CollectionSelectSceneController::letterSelectItem, "Letter", "icon_letter", "COLLECTION_SELECT_LETTER"},
    {&CollectionSelectSceneController::titleSelectItem, "Title", "icon_title", "COLLECTION_SELECT_TITLE_ENTRY"},
};

Node EntryLayout(SelectItem& c, const Entry& entry)
{
    const Node button = MenuButton(entry.icon, entry.key).Name(entry.name).Into(c.button);
    // Both tags start hidden in the same corner, so they would overlap if shown together.
    const Node service = Stack(Tag("COLLECTION_SELECT_IN_SERVICE", Palette::Sea).Hidden().Into(c.serviceIcon),
                               Tag("COLLECTION_SELECT_NOT_IN_SERVICE", Palette::Muted).Hidden().Into(c.notServiceIcon))
                             .Anchor(Corner::TopLeft, {10, -10})
                             .Overlay();
    return Stack(button, service).Size(200, 190);
}

Node Backdrops(SelectCharaBg& c)
{
    // The character backdrop is visible at first and the common one hidden.
    return Node().Add(BackdropPicture(Backdrop::Harbour).Into(c.charaBgObject),
                      BackdropPicture(Backdrop::Garden).Hidden().Into(c.commonBgObject));
}

}

Node CollectionSelectLayout(CollectionSelectSceneController& c)
{
    // Seven entries in three columns give rows of 3, 3 and 1. The cell size repeats the size set
    // in EntryLayout, so the two have to change together.
    const Node entries = Grid({.columns = 3, .cellSize = {200, 190}, .spacing = Space::M});
    for (const Entry& entry : Entries)
        entries.Add(Build<SelectItem>([&](SelectItem& item) { return EntryLayout(item, entry); }).Into(c.*entry.slot));
    const Node nameTag = RawPicture().Size(320, 80).AlignSelf(Align::Start).Into(c.nameTagImage);
    const Node figure = CharacterView().Size(750, 1334).Anchor(Corner::Center, {0, 120}).Scale(0.85f, 0.85f);
    return MainLayer().Add(Build(Backdrops).Into(c.selectCharaBg), figure.Into(c.characterViewController),
                           ScreenArea().Add(Column({.spacing = Space::S, .justify = Justify::End}, nameTag,
                                                   Panel(PanelKind::Glass, entries).AlignSelf(Align::Center))));
}

}
