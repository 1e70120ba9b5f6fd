/*
 * Builds the node trees of the ranking row, the border dialog and the pager, and ties their
 * widgets to the fields that the controllers fill. Look decides which optional widgets a row gets;
 * the references to the others stay unset, and the code that fills the rows tests them before use.
 * RankingPagerLayout has to run before RankingPagerDialogs, because the latter binds a dialog
 * through the list view that the former creates.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/Ranking/RankingListView.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::CommonUI::Ranking
{

namespace
{

using namespace Theme;

constexpr float PictureSize = 96;
constexpr Vec2 TitleFrameSize{190, 48};

/// None, the three crowns, and the number in a plain badge.
Node RankBadge(RankingCell& c)
{
    const Node number =
        Backed(
            Stack(
                Value({}, {.size = TypeSize::Body, .align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true})
                    .Into(c.rankingCount)),
            PanelKind::Inset)
            .Size(72, 56);
    // SetUp uses the RankMark value as the index, so this order has to follow the enum: an empty
    // node first, then the three crowns, then the number.
    return Switch(c.crown, {Node(), Picture("common_rank_1").Size(72), Picture("common_rank_2").Size(72),
                            Picture("common_rank_3").Size(72), number})
        .Size(72);
}

Node Avatar(RankingCell& c)
{
    const Node picture = RawPicture().Fill(4).Into(c.avatar);
    // The field can be used only after Into, on the line above, has bound it.
    c.avatar->SetFit(RawImage::Fit::Cover);
    const Node face = Backed(Stack(Glyph("glyph_person", 48, Palette::Faint), picture), PanelKind::Inset);
    return Tappable(face.Size(PictureSize)).Name("Profile").Into(c.profileButton);
}

Node LeaderCard(RankingCell& c)
{
    const Node card = CardThumbnail::Make(Vec2(PictureSize)).Into(c.leaderCardThumbnail);
    // Thumbnail and button are bound in the same function, so a row has either both or neither.
    return Tappable(Stack(card).Size(PictureSize)).Name("LeaderCard").Into(c.leaderCardThumbnailButton);
}

Node Details(RankingCell& c, RankingCell::Look look)
{
    const Node heading =
        Row({.spacing = Space::S}, Label({}, {.bold = true, .singleLine = true}).Grow().Into(c.nickName),
            ClearAward(36).Into(c.clearAwardIcon));
    // A Node acts as a handle: Add on a const one still extends the tree, which lets the optional
    // label go in ahead of the value.
    const Node figure = Row({.spacing = Space::XS, .justify = Justify::End});
    if (look.hasCountLabel)
        figure.Add(Caption({}, {.color = Palette::Muted, .singleLine = true}).Into(c.countLabel));
    figure.Add(Value({}, {.color = Palette::Bronze, .singleLine = true}).Into(c.valueText));
    const Node titles = Row({.spacing = Space::XS});
    // Each pass appends a frame to the list, so position 1 lands at index 0 and position 2 at
    // index 1, which SetTitles relies on.
    for (int position = 1; position <= RankingCell::TitleFrameCount; ++position)
        titles.Add(SetTitleFrame::Make(TitleFrameSize).Into(c.setTitleFrameList));
    const Node details = Column({.spacing = Space::XS}, heading, figure, titles);
    if (look.hasIntroduction)
        details.Add(Caption({}, {.color = Palette::Muted, .align = TextAnchor::UpperLeft}).Into(c.introductionText));
    return details;
}

Node CellLayout(RankingCell& c, RankingCell::Look look)
{
    const Node row = Row({.spacing = Space::S, .padding = Space::S}, RankBadge(c), Avatar(c));
    if (look.hasLeaderCard)
        row.Add(LeaderCard(c));
    row.Add(Details(c, look).Grow());
    return Backed(row, PanelKind::Cell).Name("RankingRow");
}

Node BorderContentLayout(RankingBorderModalContent& c)
{
    // The column starts empty; SetupToShow fills it with one row per border record.
    return DialogContent(Column({.spacing = Space::S}).Into(c.CellParent));
}

}

Node RankingCell::Make(Look look)
{
    // Captures the look by value, so the builder does not depend on the parameter's lifetime.
    return Build<RankingCell>([look](RankingCell& c) { return CellLayout(c, look); });
}

Node RankingBorderModalController::Make(RankingCell::Look rowLook)
{
    return Build<RankingBorderModalController>([rowLook](RankingBorderModalController& c) {
        return Node()
            .Template(c.cellBase, RankingCell::Make(rowLook))
            .Template(c.modalContent, Build(BorderContentLayout));
    });
}

Node RankingPagerLayout(Ref<RankingPager>& pager, RankingCell::Look rowLook)
{
    // With sets the pager reference, so the dereference below has to come after it.
    const Node area = Column({.spacing = Space::S}).Name("Ranking").With(pager);
    RankingPager& c = *pager;
    const Node rows = Column({.spacing = Space::S, .padding = {0, Space::XS}});
    const Node list = ScrollArea(rows).Grow().With(c.listView).Into(c.listObject);
    // Rows go into the inner column, not the scroll area. The list view must already be bound,
    // which With did on the line above.
    rows.Into(c.listView->cellParent);
    // Starts hidden; SetupRanking shows it in place of the list when there is no ranking.
    const Node noRanking = Stack(Body("COLLECT_EVENT_RANKING_NO_RANKING_TEXT", {.color = Palette::Muted}))
                               .Grow()
                               .Hidden()
                               .Name("NoRanking")
                               .Into(c.noRankingObject);
    const Node bar = Row({.spacing = Space::S, .padding = {Space::S, 0}},
                         ArrowButton(Edge::Left).Name("PreviousPage").Into(c.leftButton),
                         Label({}, {.align = TextAnchor::MiddleCenter, .singleLine = true}).Grow().Into(c.pageText),
                         ArrowButton(Edge::Right).Name("NextPage").Into(c.rightButton),
                         SmallButton("RANKING_BORDER_BUTTON").Name("Border").Into(c.borderButton));
    // The hidden row is the pattern that Initialize copies into the list. It sits outside the
    // scrolled column and takes no place among the rows.
    return area.Add(Stack(list, noRanking).Grow(), bar, RankingCell::Make(rowLook).Hidden().Into(c.listView->cellBase));
}

std::vector<Node> RankingPagerDialogs(RankingPager& pager, RankingCell::Look rowLook)
{
    return {RankingBorderModalController::Make(rowLook).Into(pager.borderModalController),
            CardSimpleDetailModalController::Make().Into(pager.listView->cardSimpleDetailModal)};
}

}
