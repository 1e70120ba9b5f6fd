/*
 * Builds the widget trees for an event's ranking screen and for one character's detail screen, and
 * holds the small operations on them. The layouts assign each widget to a Ref of the view struct
 * through Into, and the scenes later write to those Refs. Character tiles are cloned at run time
 * from two hidden templates that the ranking layout leaves beside the grid.
 */
#include "App/Ranking/EventRankingViews.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Ranking/RankingLayouts.h"
#include "Engine/UI/LayoutGroups.h"

namespace App::Ranking
{

using namespace Theme;

// Counting comes first and hides whatever rank is given. After that, rank 7 with isRankedIn gives
// the number format, and without it the outside-range text. Rank -1 with isRankedIn is outside the
// range if checksSign is set; otherwise it is formatted as it stands.
std::string CharaRankText(LanguageManager& language, bool isCounting, int rank, bool isRankedIn, bool checksSign)
{
    if (isCounting)
        return language.LocalizeText("COLLECT_EVENT_RANKING_NO_RANKING_TEXT");
    if (isRankedIn && (!checksSign || rank >= 0))
        return language.Format("COLLECT_EVENT_RANKING_NUMBER_FORMAT", std::to_string(rank));
    return language.LocalizeText("COLLECT_EVENT_RANKING_OUTSIDE_RANGE");
}

Ref<RankingCharaCell> EventRankingView::AddCharaCell(bool isLarge, const CharaGridLook& look)
{
    // The cell size belongs to the whole grid, not to one tile, so the last call decides it for
    // all. Use the same isLarge for every tile of a grid.
    charaGrid->EditOptions().cellSize = isLarge ? look.largeCellSize : look.normalCellSize;
    const Ref<RankingCharaCell> cell =
        Instantiate(isLarge ? rankingCharaLargeCell : rankingCharaCell, charaListContentRootObject);
    // The templates are hidden by the layout, so the copy is switched on explicitly.
    cell->Owner()->SetActive(true);
    return cell;
}

// Links each button with the area it shows: index 0 is the players, index 1 the characters. Must
// run before SetTabSelect, which relies on these links.
void EventRankingView::SetupTabs()
{
    categoryTabButton->Setup(std::vector<CommonUI::ToggleButtonGroup::GroupButtonItem>{{allTabButton, {userArea}},
                                                                                       {hisTabButton, {charaArea}}});
}

void EventRankingView::SetTabSelect(int index)
{
    categoryTabButton->SetSelect(index);
    // Selecting marks the button; this second call brings the linked areas into line with it.
    categoryTabButton->UpdateLinkObject();
}

namespace
{

// Without hasCounts the two count texts are never created and their Refs stay unset here, so code
// filling a tile must not write to them.
Node CharaCellLayout(RankingCharaCell& c, bool isLarge, bool hasCounts)
{
    const Node picture = RawPicture().Grow().Into(c.Thumbnail);
    c.Thumbnail->SetFit(RawImage::Fit::Cover);
    const Node texts = Column({.spacing = Space::XS, .padding = Space::XS});
    // The count stands beside what it counts, in the middle as the rank below it.
    if (hasCounts)
        texts.Add(Row({.spacing = Space::XS, .justify = Justify::Center},
                      Caption({}, {.color = Palette::Muted, .singleLine = true}).Into(c.CountTitleText),
                      Value({}, {.size = TypeSize::Caption, .singleLine = true}).Into(c.CountText)));
    texts.Add(Label({}, {.align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true}).Into(c.RankText));
    // The button wraps the picture and the texts, so ThumbnailButton reacts to the whole tile.
    return CellButton(Backed(Column(picture, texts), PanelKind::Cell))
        .Name(isLarge ? "CharaLarge" : "Chara")
        .Into(c.ThumbnailButton);
}

}

Node EventRankingViewLayout(EventRankingView& v, const EventRankingLook& look)
{
    const Node tabs = Row({.spacing = Space::XS}, Tab("RANKING_TAB_ALL").Grow().Name("TabAll").Into(v.allTabButton),
                          Tab("RANKING_TAB_CHARA").Grow().Name("TabChara").Into(v.hisTabButton))
                          .With(v.categoryTabButton)
                          .Into(v.tabRow);
    // Fills v.pager, which the dialogs in the return statement dereference; it has to be built
    // before them.
    const Node users =
        Column({.spacing = Space::S}, OwnStanding(v.myRankText, v.myLovePoint, look.pointsKey, &v.myPointLabel),
               Caption({}, {.color = Palette::Ink}).Into(v.infomationText),
               RankingPagerLayout(v.pager, look.rowLook).Grow())
            .Into(v.userArea);
    // One node fills two Refs: the object is the parent for cloned tiles, the group is where
    // AddCharaCell sets their size.
    const Node grid = Grid({.spacing = Space::S}).Into(v.charaListContentRootObject).Into(v.charaGrid);
    // The templates stand outside the scrolled grid, so they never take a place among the tiles.
    // The area starts hidden because it shares its space with the players' area.
    const Node charas =
        Column({.spacing = Space::S}, Caption({}, {.color = Palette::Ink}).Into(v.infomationTextPartner),
               ScrollArea(grid).Grow(),
               Build(CharaCellLayout, false, look.hasCharaCounts).Hidden().Into(v.rankingCharaCell),
               Build(CharaCellLayout, true, look.hasCharaCounts).Hidden().Into(v.rankingCharaLargeCell))
            .Hidden()
            .Into(v.charaArea);
    return Screen(look.backdrop, Column({.spacing = Space::S}, tabs, Stack(users, charas).Grow()))
        .Add(Thumbnails(), RankingPagerDialogs(*v.pager, look.rowLook));
}

Node EventRankingDetailLayout(EventRankingDetailView& v, const EventRankingLook& look)
{
    // The view is shifted by 420 against the top of a box 300 high, and Clip cuts off whatever
    // lies outside that box.
    const Node figure = Stack(CharacterView().Size(0).Anchor(Corner::Top, {0, -420}).Into(v.characterViewController))
                            .Height(300)
                            .Clip();
    const Node name =
        Backed(Row({.padding = {Space::L, Space::XS}},
                   Heading({}, {.align = TextAnchor::MiddleCenter, .singleLine = true}).Into(v.charaNameText)),
               PanelKind::Glass);
    // Built ahead of the return statement because it sets v.pager for the dialogs there.
    const Node ranking = RankingPagerLayout(v.pager, look.rowLook).Grow();
    // The name is stacked over the lower edge of the picture, so together they take no more than
    // the picture's height of 300.
    return Screen(look.backdrop, Column({.spacing = Space::S}, Stack(figure, name.Anchor(Corner::Bottom)).Height(300),
                                        OwnStanding(v.myRankText, v.myLovePoint, look.pointsKey, &v.myPointLabel),
                                        Caption({}, {.color = Palette::Ink}).Into(v.cautionText), ranking))
        .Add(Thumbnails(), RankingPagerDialogs(*v.pager, look.rowLook));
}

}
