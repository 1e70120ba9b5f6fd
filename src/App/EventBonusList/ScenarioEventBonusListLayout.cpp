/*
 * Builds the node tree of the story event bonus screen and gives the controller the parts it has
 * to drive. Small helpers each make one piece and write it into the ref they are passed;
 * ScenarioEventBonusListLayout then sets the pieces from top to bottom as tabs, category bars,
 * messages, a stack of three views and a back button. Parts that depend on the chosen tab or
 * partner mostly start hidden, for the controller to show. Rows and partner cells are built once
 * as templates. A ref can be dereferenced only after the Into that fills it.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"
#include "App/CommonUI/SlideShow/ImageSlideShowView.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/EventBonusList/EventBonusListLayouts.h"
#include "App/EventBonusList/ScenarioEventBonusListController.h"
#include "Engine/UI/ScrollRect.h"

namespace App::EventBonusList
{

using namespace Theme;

namespace
{

using C = ScenarioEventBonusListController;

// Three large partners and their spacing are wider than the screen less its margins: their grid alone keeps to the
// screen's edges, and the rest keeps the margins within.
constexpr float PartnerGridMargin = 6;
// Added to the 6 that the screen itself pads, this gives PartnerGridMargin + (ScreenMargin -
// PartnerGridMargin) = ScreenMargin. A change to PartnerGridMargin therefore moves the partner
// grid and leaves the other parts where they are.
constexpr Insets Margins{Metrics::ScreenMargin - PartnerGridMargin, 0};
using Key = C::LocalizeKey;

// Both sizes have nearly the same shape, as 176 / 312 and 229 / 406 are each about 0.564, so a
// thumbnail is cropped in much the same way in either. Keep the ratio when changing one of them.
Node CharaCellLayout(ScenarioEventBonusListCharaCell& c, bool isLarge)
{
    const Node picture = RawPicture().Fill(4).Into(c.thumbnail);
    // Has to follow the Into above, which is what sets c.thumbnail.
    c.thumbnail->SetFit(RawImage::Fit::Cover);
    return CellButton(Stack(Backed(Stack(), PanelKind::Inset), picture))
        .Size(isLarge ? 229 : 176, isLarge ? 406 : 312)
        .Name("BonusPartner")
        .Into(c.thumbnailButton);
}

// Used for both bars, which get the same node names, so the refs passed in are what tells their
// buttons apart. The bar starts hidden, and its toggle group is attached to the row that holds the
// two chips.
Node CategoryBar(Ref<CommonUI::ToggleButtonGroup>& group, Ref<CommonButton>& all, Ref<CommonButton>& his)
{
    return Row({.spacing = Space::S, .justify = Justify::Center},
               Chip("SCENARIO_EVENT_BONUS_LIST_CATEGORY_ALL").Name("CategoryAll").Into(all),
               Chip("SCENARIO_EVENT_BONUS_LIST_CATEGORY_PARTNER").Name("CategoryPartner").Into(his))
        .Hidden()
        .With(group);
}

Node HeaderMessage(std::string_view key, Ref<SceneObject>& rect)
{
    return Caption(key, {.color = Palette::Muted, .align = TextAnchor::MiddleCenter}).Hidden().Into(rect);
}

Node Page(Ref<SceneObject>& page)
{
    return Column({.spacing = Space::M, .padding = {0, Space::XS}}).Into(page);
}

// The kind is the only thing that differs between the templates; the layout function and the key
// of the play button are shared by all five.
Node RowTemplate(Ref<EventBonusListRootCell>& slot, RowKind kind)
{
    return Build(BonusRowLayout, RowLayoutOptions{.kind = kind, .buttonKey = Key::PlayStory}).Into(slot);
}

Node PickupPage(C& c)
{
    // Into runs within this statement, so the loop below can already reach the two images through
    // c.imageSlideShowView.
    const Node slides = ImageSlideShowView::Make().Size(686, 686).Into(c.imageSlideShowView);
    // The slide show has a back and a front image, and both need the same fit or a slide would
    // change its size depending on which one shows it. Contain keeps the whole picture visible,
    // where the partner cells crop theirs with Cover.
    for (const Ref<RawImage>& image : {c.imageSlideShowView->displayBackImage, c.imageSlideShowView->displayFrontImage})
        image->SetFit(RawImage::Fit::Contain);
    // The 686 high slides stand in a frame of 700, which leaves 14 of height for the panel's edge.
    return Column({.spacing = Space::M, .padding = {0, Space::M}}, Backed(Stack(slides).Height(700), PanelKind::Ornate),
                  Caption("SCENARIO_EVENT_BONUS_LIST_PICKUP_MESSAGE",
                          {.color = Palette::Muted, .align = TextAnchor::MiddleCenter}))
        .Into(c.pickupContent);
}

}

Node ScenarioEventBonusListLayout(C& c)
{
    // Named by position and not by purpose, since three tabs have to serve the controller's four
    // tab roles.
    const Node tabs = Row({.spacing = Space::XS, .padding = Margins},
                          Tab(Key::TabPickup).Grow().Name("TabLeft").Into(c.leftTabButton),
                          Tab(Key::TabClearBonus).Grow().Name("TabMiddle").Into(c.middleTabButton),
                          Tab(Key::TabRanking).Grow().Name("TabRight").Into(c.rightTabButton))
                          .With(c.tagTypeGroup);
    const Node bars = Column(
        {.padding = Margins}, CategoryBar(c.lovePBonusTabCategory, c.lovePCategoryAllButton, c.lovePCategoryHisButton),
        CategoryBar(c.rankingBonusTabCategory, c.rankingCategoryAllButton, c.rankingCategoryHisButton));
    // The first two messages have fixed texts, so their object is enough. The partner ranking
    // message is bound both as an object, to show or hide it, and as a text, to be given its
    // wording.
    const Node messages =
        Column({.padding = Margins},
               HeaderMessage("SCENARIO_EVENT_BONUS_LIST_CLEAR_BONUS_HEADER_MESSAGE", c.clearBonusHeaderMessageRect),
               HeaderMessage("SCENARIO_EVENT_BONUS_LIST_RANKING_BONUS_HEADER_MESSAGE", c.rankingBonusHeaderMessageRect),
               Caption({}, {.color = Palette::Muted, .align = TextAnchor::MiddleCenter})
                   .Hidden()
                   .Into(c.partnerRankingBonusHeaderMessageRect)
                   .Into(c.partnerRankingBonusHeaderMessage));
    // These three pages share one scroll area and are not hidden here, so which of them shows is
    // left to the controller.
    const Node pages = Column({}, Page(c.clearBonusContent), Page(c.rankingBonusContent), Page(c.lovePBonusContent));
    // The pickup page stands outside the scroll area, so it does not move with the bonus pages.
    const Node main =
        Column({.padding = Margins}, PickupPage(c), ScrollArea(pages).Grow().Into(c.scrollRect)).Into(c.mainContent);
    // Four small cells take 4 * 176 = 704 in width and three large ones 3 * 229 = 687, both before
    // spacing.
    const Node grid = Grid({.columns = 4}).Into(c.charaListContentRootObject);
    const Node charaTemplates = Column({}, Build(CharaCellLayout, false).Into(c.eventCharaCell),
                                       Build(CharaCellLayout, true).Into(c.eventCharaLargeCell))
                                    .Hidden();
    // Left without Margins on purpose of width: only the screen's own padding of 6 applies to the
    // grid.
    const Node partners =
        Column({}, ScrollArea(Column({.padding = {0, Space::M}}, grid)).Grow().Into(c.characterListArea))
            .Hidden()
            .Into(c.characterCellContent);
    const Node his = Column({.padding = Margins},
                            ScrollArea(Column({}, Page(c.partnerLovePBonusContent), Page(c.partnerRankingBonusContent)))
                                .Grow()
                                .Into(c.hisScrollRect))
                         .Hidden()
                         .Into(c.hisContent);
    const Node bottom =
        Row({.padding = Margins, .justify = Justify::Center}, Button(Key::ToPartnerLovePBonusButton, ButtonKind::Sub)
                                                                  .Name("BackToPartners")
                                                                  .Into(c.backCharacterCellButton)
                                                                  .Into(c.backCharacterCellButtonText))
            .Hidden()
            .Into(c.buttomUIContent);
    const Node templates = RowTemplates(RowTemplate(c.clearBonusCellBase, RowKind::Clear),
                                        RowTemplate(c.rankingBonusCellBase, RowKind::Ranking),
                                        RowTemplate(c.partnerRankingBonusCellBase, RowKind::PartnerRanking),
                                        RowTemplate(c.lovePBonusCellBase, RowKind::LovePoint),
                                        RowTemplate(c.partnerLovePBonusCellBase, RowKind::PartnerLovePoint));
    // The three views are stacked, so they fill the same space between the messages and the back
    // button. The letter popup is added to the screen itself, while the story player is kept as a
    // template to instantiate when a story is played.
    return Screen(ScreenOptions{.backdrop = Backdrop::Festival, .padding = {PartnerGridMargin, Space::M}},
                  Column({.spacing = Space::S}, tabs, bars, messages, Stack(main, partners, his).Grow(), bottom),
                  templates, charaTemplates)
        .Name("ScenarioEventBonusList")
        .Into(c.root)
        .Add(LetterDetailPopupController::Make().Into(c.letterDetailPopup))
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

}
