/*
 * Lays out the play history: a description, a date line between two arrows, and a list of plays
 * with a message lying over it for when there are none. CellLayout gives the look of one play and
 * is handed to the list, which builds its rows from it. The texts are mostly left blank here,
 * since MinigameHistorySceneController::ShowPage and the cell's UpdateContent write them.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Lists.h"
#include "App/Minigame/MinigameHistorySceneController.h"

namespace App::Minigame
{

using namespace Theme;

namespace
{

// A muted name at the left and its value pushed to the right edge. The callers leave nameKey empty
// because UpdateContent chooses the name by the kind of play.
Node Line(Ref<CommonText>& name, Ref<CommonText>& value, std::string_view nameKey = {})
{
    return Row({.spacing = Space::S}, Label(nameKey, {.color = Palette::Muted}).Into(name), Spacer().Grow(),
               Value().Into(value));
}

Node CellLayout(MinigameHistoryListViewCell& c)
{
    // Written out rather than made with Line, because the name is fixed and the whole row must be
    // bound to goldObject, which is hidden for party plays.
    const Node gold =
        Row({.spacing = Space::S}, Label("GOLD", {.color = Palette::Muted}), Spacer().Grow(), Value().Into(c.goldText))
            .Into(c.goldObject);
    const Node bonus =
        Row({.spacing = Space::S}, Icon("icon_present", 32), Label().Grow().Into(c.bonusText)).Into(c.bonusObject);
    // A party row is 172 high, its bonus line included.
    return Backed(Column({.padding = {Space::M, Space::S}}, Heading({}, {.size = TypeSize::Body}).Into(c.timeText),
                         Line(c.staminaNameText, c.staminaValueText), Line(c.pointNameText, c.pointValueText), gold,
                         bonus),
                  PanelKind::Cell)
        .Name("Play");
}

}

Node MinigameHistoryLayout(MinigameHistorySceneController& c)
{
    const Node pages = Row({.spacing = Space::M}, ArrowButton(Edge::Left).Name("PrevDate").Into(c.prevButton),
                           // The date hides on an empty history; its place keeps the arrows apart.
                           Stack(Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.dateText)).Grow(),
                           ArrowButton(Edge::Right).Name("NextDate").Into(c.nextButton));
    const Node list = List<MinigameHistoryListViewController>(CellLayout).Grow().Into(c.listView);
    // Starts hidden and shares the list's place; ShowPage turns it on when the day has no plays.
    const Node empty = Body("MINIGAME_HISTORY_NO_RECORD", {.color = Palette::Muted}).Hidden().Into(c.noRecordMessage);
    return Theme::Screen(
        Backdrop::Paper,
        Panel(Caption().Into(c.descriptionText), pages, Stack(list, empty.Anchor(Corner::Center)).Grow()).Grow());
}

}
