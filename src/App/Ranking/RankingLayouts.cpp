#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/Ranking/PartyEventRankingSceneController.h"
#include "App/Ranking/RankingLayouts.h"
#include "App/Ranking/RankingSceneController.h"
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
    if (pointsLabel)
        label.Into(*pointsLabel);
    return Backed(Row({.spacing = Space::M, .padding = Space::M},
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
        Caption("PARTY_EVENT_RANKING_INFORMATION_TEXT", {.color = Palette::Muted}).Into(c.infomationText);
    return Screen(Backdrop::Festival,
                  Column({.spacing = Space::S}, OwnStanding(c.myRankText, c.myLovePoint, "PARTY_EVENT_RANKING_POINT"),
                         information, RankingPagerLayout(c.pager, {.hasLeaderCard = true}).Grow()))
        .Add(Thumbnails());
}

Node RankingLayout(RankingSceneController& c)
{
    const Node tabs = Row({.spacing = Space::XS}).With(c.tabButtonGroup);
    for (std::size_t index = 0; index < RankingSceneController::TabCount; ++index)
        tabs.Add(Tab(RankingSceneController::Tabs()[index].tabKey).Grow().Into(c.tabButtons[index]));
    const Node lists = Stack();
    for (std::size_t index = 0; index < RankingSceneController::TabCount; ++index)
    {
        RankingSceneController::ListViewInfo& info = c.listViewInfos[index];
        const Node own = Backed(Row({.spacing = Space::M, .padding = Space::S},
                                    Caption("RANKING_OWN_RANK_LABEL", {.color = Palette::Muted}),
                                    Heading({}, {.singleLine = true}).Grow().Into(c.myRankTexts[index])),
                                PanelKind::Ornate);
        const Node rows = Column({.spacing = Space::S, .padding = {0, Space::XS}}).Into(info.CellItemParent);
        lists.Add(Column({.spacing = Space::S}, own, ScrollArea(rows).Grow(),
                         RankingCell::Make({.hasLeaderCard = true, .hasIntroduction = true})
                             .Hidden()
                             .Into(info.CellItemBase))
                      .Hidden()
                      .Into(info.Parent));
    }
    lists.Add(Stack(Body("RANKING_AGGREGATE_NOTICE", {.color = Palette::Muted})).Hidden().Into(c.aggregateNotice));
    return Screen(Backdrop::Harbour, Column({.spacing = Space::S}, tabs,
                                            Caption({}, {.color = Palette::Muted, .align = TextAnchor::MiddleRight})
                                                .Into(c.dateText),
                                            lists.Grow()))
        .Add(Thumbnails(), CardSimpleDetailModalController::Make().Into(c.cardSimpleDetailModal));
}

}
