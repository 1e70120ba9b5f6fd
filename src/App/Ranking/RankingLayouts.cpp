/*
 * Builds the node trees of the ranking screens and puts their widgets into the controllers' Ref
 * fields through Into and With, so a controller finds its texts, lists and buttons there instead
 * of searching for them. The party, game-wide and vote screens are put together here, while the
 * scenario and collect events pass a look constant to shared layouts. Order matters inside a
 * function: a Ref can be dereferenced only after the statement that fills it. Texts that depend on
 * data start empty, and parts that a controller turns on later start hidden.
 */
#include "App/Ranking/RankingLayouts.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/Theme/Lists.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Ranking/CollectEventRankingCharaDetailSceneController.h"
#include "App/Ranking/CollectEventRankingSceneController.h"
#include "App/Ranking/CollectEventVoteRankingSceneController.h"
#include "App/Ranking/PartyEventRankingSceneController.h"
#include "App/Ranking/RankingSceneController.h"
#include "App/Ranking/ScenarioEventRankingCharaDetailSceneController.h"
#include "App/Ranking/ScenarioEventRankingSceneController.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::Ranking
{

using namespace Theme;
using CommonUI::Ranking::RankingCell;

Node Thumbnails()
{
    return Node().Name("Thumbnails").With<Vestra::Avatar::Util::ThumbnailLoader>();
}

Node OwnStanding(Ref<CommonText>& rank, Ref<CommonText>& points, std::string_view pointsKey,
                 Ref<CommonText>* pointsLabel)
{
    const Node label = Caption(pointsKey, {.color = Palette::Muted, .singleLine = true});
    // Without a Ref the caption keeps the text of pointsKey; a caller that has to reword it later
    // passes pointsLabel and gets the widget.
    if (pointsLabel)
        label.Into(*pointsLabel);
    // Rank and points start empty and are filled through the two Refs; both columns grow, so
    // neither figure's length decides the split alone.
    return Backed(
               Row({.spacing = Space::M, .padding = Space::M},
                   Column({.spacing = Space::XS}, Caption("RANKING_OWN_RANK_LABEL", {.color = Palette::Muted}),
                          Heading({}, {.align = TextAnchor::MiddleCenter, .singleLine = true}).Into(rank))
                       .Grow(),
                   Column({.spacing = Space::XS}, label,
                          Value({}, {.color = Palette::Bronze, .align = TextAnchor::MiddleCenter, .singleLine = true})
                              .Into(points))
                       .Grow()),
               PanelKind::Ornate)
        .Name("OwnStanding");
}

Node PartyEventRankingLayout(PartyEventRankingSceneController& c)
{
    const Node information =
        Caption("PARTY_EVENT_RANKING_INFORMATION_TEXT", {.color = Palette::Ink}).Into(c.infomationText);
    // Built in a statement of its own because the dialogs below dereference c.pager. Inside one
    // call C++ doesn't fix the order of the arguments, so the pager could still be unset there.
    const Node ranking = RankingPagerLayout(c.pager, PartyRowLook).Grow();
    return Screen(Backdrop::Festival,
                  Column({.spacing = Space::S}, OwnStanding(c.myRankText, c.myLovePoint, "PARTY_EVENT_RANKING_POINT"),
                         information, ranking))
        .Add(Thumbnails(), RankingPagerDialogs(*c.pager, PartyRowLook));
}

namespace
{

// The template that RankingRowList copies for its rows. Storing the cell in c.row matters twice:
// SetRows measures introductions through it, and UpdateContent fills it.
Node RowCellLayout(RankingRowCell& c)
{
    return RankingCell::Make(PlayerRowLook).Into(c.row);
}

}

// Everything here is built by tab index, so button, own rank text and list number i all belong to
// entry i of RankingSceneController::Tabs(). Changing that order needs no change here, but a new
// tab needs TabCount raised as well.
Node RankingLayout(RankingSceneController& c)
{
    const Node tabs = Row({.spacing = Space::XS}).With(c.tabButtonGroup);
    for (std::size_t index = 0; index < RankingSceneController::TabCount; ++index)
        tabs.Add(Tab(RankingSceneController::Tabs()[index].tabKey).Grow().Into(c.tabButtons[index]));
    const Node lists = Stack();
    for (std::size_t index = 0; index < RankingSceneController::TabCount; ++index)
    {
        // A reference, not a copy: the Into calls below have to write the list and its parent into
        // the controller's own array.
        RankingSceneController::ListViewInfo& info = c.listViewInfos[index];
        const Node own = Backed(Row({.spacing = Space::M, .padding = Space::S},
                                    Caption("RANKING_OWN_RANK_LABEL", {.color = Palette::Muted}),
                                    Heading({}, {.singleLine = true}).Grow().Into(c.myRankTexts[index])),
                                PanelKind::Ornate);
        const Node rows =
            List<RankingRowList>(RowCellLayout, {.spacing = Space::S, .padding = {0, Space::XS}}).Into(info.rows);
        // All lists lie in one stack and start hidden. Initialize later pairs each Parent with its
        // tab button in the toggle group, which needs the parent to hold both the own rank and the
        // rows.
        lists.Add(Column({.spacing = Space::S}, own, rows).Hidden().Into(info.Parent));
    }
    // One notice serves every tab; RenewAggregateNotice turns it on when the selected tab has no
    // rows.
    lists.Add(Stack(Body("RANKING_AGGREGATE_NOTICE", {.color = Palette::Ink})).Hidden().Into(c.aggregateNotice));
    return Screen(Backdrop::Harbour,
                  Column({.spacing = Space::S}, tabs,
                         Caption({}, {.color = Palette::Ink, .align = TextAnchor::MiddleRight}).Into(c.dateText),
                         lists.Grow()))
        .Add(Thumbnails(), CardSimpleDetailModalController::Make().Into(c.cardSimpleDetailModal));
}

namespace
{

// Each event kind has one look for both its overview and its partner detail screen, so a change
// here reaches both. The scenario event shows no counts per partner and no count label in its
// rows; the collect event shows both.
constexpr EventRankingLook ScenarioLook{.backdrop = Backdrop::Harbour,
                                        .pointsKey = "SCENARIO_EVENT_RANKING_POINT",
                                        .rowLook = {.hasLeaderCard = true},
                                        .hasCharaCounts = false};
constexpr EventRankingLook CollectLook{.backdrop = Backdrop::Dusk,
                                       .pointsKey = "COLLECT_EVENT_RANKING_ITEM_TEXT",
                                       .rowLook = {.hasLeaderCard = true, .hasCountLabel = true},
                                       .hasCharaCounts = true};

// One layout for solo and group rows: isGroup changes only the picture's width and the node's
// name. Both pictures are 100 high, 200 wide for a group and 100 for a single character, so the
// row's other parts stay alike.
Node VoteCellLayout(CollectEventVoteRankingCell& c, bool isGroup)
{
    const Node number =
        Backed(
            Stack(
                Value({}, {.align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true}).Into(c.rankingCount)),
            PanelKind::Inset)
            .Size(72, 56);
    // The order of the five children is what a position in c.crown means: 0 is empty, 1 to 3 are
    // the crown pictures, 4 is the plate with the number. Adding a child in between would shift
    // the ones behind it.
    const Node crown = Switch(c.crown, {Node(), Picture("common_rank_1").Size(72), Picture("common_rank_2").Size(72),
                                        Picture("common_rank_3").Size(72), number})
                           .Size(72);
    const Node picture = RawPicture().Size(isGroup ? Vec2(200, 100) : Vec2(100)).Into(c.image);
    // Has to follow the Into above, which is what sets c.image.
    c.image->SetFit(RawImage::Fit::Cover);
    const Node texts = Column({.spacing = Space::XS}, Label({}, {.bold = true, .singleLine = true}).Into(c.nameText),
                              Row({.spacing = Space::XS, .justify = Justify::End},
                                  Caption({}, {.color = Palette::Muted, .singleLine = true}).Into(c.countLabel),
                                  Value({}, {.color = Palette::Bronze, .singleLine = true}).Into(c.voteCount)));
    return Backed(Row({.spacing = Space::M, .padding = Space::S}, crown, picture, texts.Grow()), PanelKind::Cell)
        .Name(isGroup ? "GroupRow" : "CharaRow");
}

}

Node ScenarioEventRankingLayout(ScenarioEventRankingSceneController& c)
{
    return EventRankingViewLayout(c.view, ScenarioLook);
}

Node ScenarioEventRankingCharaDetailLayout(ScenarioEventRankingCharaDetailSceneController& c)
{
    return EventRankingDetailLayout(c.view, ScenarioLook);
}

Node CollectEventRankingLayout(CollectEventRankingSceneController& c)
{
    return EventRankingViewLayout(c.view, CollectLook);
}

Node CollectEventRankingCharaDetailLayout(CollectEventRankingCharaDetailSceneController& c)
{
    return EventRankingDetailLayout(c.view, CollectLook);
}

Node CollectEventVoteRankingLayout(CollectEventVoteRankingSceneController& c)
{
    const Node tabs = Row({.spacing = Space::XS},
                          Tab("COLLECT_EVENT_VOTE_RANKING_TAB_SOLO").Grow().Name("TabSolo").Into(c.leftTabButton),
                          Tab("COLLECT_EVENT_VOTE_RANKING_TAB_GROUP").Grow().Name("TabGroup").Into(c.rightTabButton))
                          .With(c.tabGroup);
    // The list controller sits on a node without a look of its own. It is made first because the
    // scroll areas and cell templates below are stored in its fields through view.
    const Node lists = Node().With(c.listView);
    CollectEventVoteRankingListViewController& view = *c.listView;
    const Node solo =
        ScrollArea(Column({.spacing = Space::S, .padding = {0, Space::XS}}).Into(view.soloCellParent)).Into(c.soloView);
    // Solo is the side that shows at first; group and the notice share its stack and stay hidden
    // until they are turned on.
    const Node group = ScrollArea(Column({.spacing = Space::S, .padding = {0, Space::XS}}).Into(view.groupCellParent))
                           .Hidden()
                           .Into(c.groupView);
    const Node noRanking = Stack(Body("COLLECT_EVENT_RANKING_NO_RANKING_TEXT", {.color = Palette::Ink}))
                               .Hidden()
                               .Name("NoRanking")
                               .Into(c.noRankingObject);
    // The two cell templates are hidden and placed outside the scroll areas, so they are not
    // children of the parents that hold the real rows.
    return Screen(Backdrop::Dusk,
                  Column({.spacing = Space::S}, tabs, Caption({}, {.color = Palette::Ink}).Into(c.rankingAttentionText),
                         Stack(solo, group, noRanking).Grow(),
                         Build(VoteCellLayout, false).Hidden().Into(view.soloCellBase),
                         Build(VoteCellLayout, true).Hidden().Into(view.groupCellBase)))
        .Add(lists);
}

}
