/*
 * Builds the node tree of the avatar mission screen and ties it to its components. Small functions
 * return one part each and store the widgets through Into in the Ref fields that the views and
 * controllers use later. Texts that depend on data start with an empty key and are set at run
 * time. AvatarMissionLayout joins the parts, adds the avatar managers to the root and registers
 * the clear screen, the outfit-changed overlay and the challenge confirmation as templates.
 */
#include "App/Avatar/AvatarCaptureController.h"
#include "App/Avatar/AvatarDataManager.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Animation/AnimatorRunner.h"
#include "App/CommonUI/BuyAvatarModal/BuyAvatarModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/MissionScene/AvatarMissionController.h"
#include "App/MissionScene/AvatarMissionViews.h"
#include "App/MissionScene/MissionClearController.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace App::MissionScene
{

using namespace Theme;

namespace
{

using Self = AvatarMissionController;

// Both outfits use this card; only the tag key differs, PREMIUM or NORMAL. The inner rows are made
// first and then put into the panel.
Node ItemCardLayout(AvatarItemView& c, std::string_view tagKey)
{
    // Both prices sit in one frame, so that AvatarItemView::SetAvatarOwnState can hide them with a
    // single switch once the outfit is owned.
    const Node cost = Row({.spacing = Space::M, .justify = Justify::Center},
                          Row({.spacing = Space::XS}, Icon("common_icon_point", 32), Value().Into(c.goldCostText)),
                          Row({.spacing = Space::XS}, Icon("common_icon_dia", 32), Value().Into(c.gemCostText)))
                          .Into(c.costFrame);
    const Node charm = Row({.spacing = Space::XS, .justify = Justify::Center}, Icon("common_icon_charm", 32),
                           Value().Into(c.charmText), Caption({}).Into(c.rarityText));
    const Node words = Column({.spacing = Space::XS, .align = Align::Stretch}, Tag(tagKey, Palette::Rose),
                              Heading({}, {.singleLine = true}).Into(c.nameText), charm, cost);
    // The canvas group belongs to the whole panel, because AvatarItemView::Show and Hide change
    // only its alpha. It starts at 1, so a card is visible until it is hidden.
    return Panel(PanelKind::Ornate, Row({.spacing = Space::M}, Thumbnail(150).Into(c.thumbnailImage), words.Grow()))
        .Width(640)
        .Alpha(1)
        .Into(c.canvasGroup);
}

Node PremiumResultLayout(PremiumResultInfo& c)
{
    // Alpha starts at 0 because ResultInfo::Show fades the panel in from there. The picture stays
    // blank until LoadImage fills it.
    return Panel(PanelKind::Glass, Caption("STORY_MISSION_AVATAR_PREMIUM_RESULT"),
                 RawPicture().Size(480, 150).Into(c.image))
        .Width(620)
        .Alpha(0)
        .Into(c.canvasGroup);
}

Node NormalResultLayout(NormalResultInfo& c)
{
    return Panel(PanelKind::Glass, Body("STORY_MISSION_AVATAR_NORMAL_RESULT")).Width(620).Alpha(0).Into(c.canvasGroup);
}

// Two targets are involved: the button references go to c, which changes their faces, while the
// clicks go to the view, which owns the mission's flow.
Node ButtonsLayout(AvatarMissionButtonController& c, Self& view)
{
    const Action apply = Bind(&view, &Self::Apply);
    // The buttons share one place, and only the one that fits the state is meant to be seen. The
    // fixed height keeps the column from shifting when they change.
    return Stack(Button({}).Name("PremiumApply").Into(c.premiumApplyButton).OnClick(apply),
                 Button({}).Name("NormalApply").Into(c.normalApplyButton).OnClick(apply),
                 Button("STORY_MISSION_AVATAR_BUY", {.icon = "common_icon_gem"})
                     .Name("Buy")
                     .Into(c.buyButton)
                     .OnClick(apply))
        .Height(Metrics::Touch + Space::M);
}

Node Tabs(Self& c)
{
    return Row({.spacing = Space::S, .justify = Justify::Center},
               Unthrottled(Tab("STORY_MISSION_AVATAR_PREMIUM_TAB").Name("PremiumTab"))
                   .Into(c.premiumTabButton)
                   .OnClick(Bind(&c, &Self::ChangeTub, true)),
               Unthrottled(Tab("STORY_MISSION_AVATAR_NORMAL_TAB").Name("NormalTab"))
                   .Into(c.normalTabButton)
                   .OnClick(Bind(&c, &Self::ChangeTub, false)));
}

/// The tag above the cards: what the shown view is about.
Node TagSwitch(Self& c)
{
    // Listed in the order of AvatarMissionController::ViewMode, so TopNormal, 1, stands for the
    // second ribbon. A new mode needs a ribbon at the same position.
    std::vector<Node> looks;
    for (const char* key : {"STORY_MISSION_AVATAR_TAG_TOP_PREMIUM", "STORY_MISSION_AVATAR_TAG_TOP_NORMAL",
                            "STORY_MISSION_AVATAR_TAG_TRY_PREMIUM", "STORY_MISSION_AVATAR_TAG_TRY_NORMAL"})
        looks.push_back(Ribbon(key));
    return CommonUI::Switch(c.tagToggle, looks);
}

/// Trying on shows the player's room behind the avatar; the top views cover it.
Node BgSwitch(Self& c)
{
    // In the order of BgMode: the empty node for Avatar, 0, and the backdrop for Common, 1.
    return CommonUI::Switch(c.bgToggle, {Node().Fill(), BackdropPicture(Backdrop::Boutique)});
}

Node Balloon(Self& c)
{
    return Backed(Row({.spacing = Space::S, .padding = Space::S}, Thumbnail(80).Into(c.partnerImage),
                      Paragraph("STORY_MISSION_AVATAR_BALLOON").Grow()),
                  PanelKind::Glass);
}

Node ConfirmLayout(AvatarMissionChallengeConfirm& c)
{
    // Both texts are empty here and are set by AvatarMissionChallengeConfirm::SetUp, since they
    // depend on the outfit chosen.
    return DialogContent(Heading({}).Into(c.titleText), Body({}).Into(c.messageText));
}

Node FinishChangeLayout(FinishChangeAvatarController& c)
{
    // Holds the avatar copy that FinishChangeAvatarController::BuildAvatarCopy makes.
    const Node avatar = Node().Size(300, 600).Into(c.avatarPanel);
    const Node words =
        Row({.spacing = Space::S}, Thumbnail(110).Into(c.partnerThumbnail), Paragraph({}).Grow().Into(c.lineText),
            IconButton("glyph_voice").Name("Voice").Into(c.voiceButton));
    // The avatar's node is 600 high but its stack takes only 420, which keeps the popup 180 units
    // shorter than the figure's own frame would make it.
    const Node panel = PopupPanel(Ribbon("STORY_MISSION_AVATAR_FINISH_TITLE"), Stack(avatar).Height(420), words,
                                  Row({.spacing = Space::M, .justify = Justify::Center},
                                      Button("CLOSE", ButtonKind::Sub).Name("Close").Into(c.closeButton),
                                      Button("STORY_MISSION_AVATAR_CHALLENGE").Name("Next").Into(c.nextButton)));
    // The outer node carries the fade and the blocking, the inner one the scrim and panel.
    // Initialize switches off only the inner one, so the outer stays in place while the avatar
    // copy is made.
    return Layer(SortOrder::ScreenOverlay)
        .Add(Node()
                 .Fill()
                 .Alpha(0)
                 .Into(c.canvasGroup)
                 .Blocking()
                 .Add(Node().Fill().Into(c.visiblePart).Add(Scrim(), panel)));
}

}

Node AvatarMissionLayout(Self& c)
{
    // The capture is made first, so that the stage also holds what photographs the saved outfit.
    const Node stage = Build<AvatarMissionAvatarViewController>([](AvatarMissionAvatarViewController& view) {
                           const Node capture = Node().Name("Capture").With(view.avatarCaptureController);
                           return AvatarMissionAvatarViewController::Stage(view).Add(capture);
                       }).Into(c.avatarView);
    // The cards lie on top of each other, so switching tabs means hiding one and showing the
    // other.
    const Node cards = Stack(Build(ItemCardLayout, "PREMIUM").Into(c.premiumItemView),
                             Build(ItemCardLayout, "NORMAL").Into(c.normalItemView));
    // Hidden on top of alpha 0: the panels are inactive until ResultInfo::Show activates them and
    // starts the fade.
    const Node results = Stack(Build(PremiumResultLayout).Hidden().Into(c.premiumResultInfo),
                               Build(NormalResultLayout).Hidden().Into(c.normalResultInfo));
    // The spacer takes up the free height and so pushes the buttons to the lower end. The extra c
    // given to Build arrives in ButtonsLayout as the view that receives the clicks.
    const Node area =
        ScreenArea().Add(Column({.spacing = Space::M, .align = Align::Center}, Tabs(c), TagSwitch(c), Balloon(c), cards,
                                results, Spacer(), Build(ButtonsLayout, c).Into(c.buttonController)));
    // The children go in as backdrop, avatar stage, controls, overlay and buy dialog. Both screen
    // layers have the same sort order, so keep the stage between them.
    return Node()
        .Fill()
        .With<Avatar::AvatarDataManager>()
        .With<Avatar::AvatarResourceLoadManager>()
        .With<Common::Animation::AnimatorRunner>(c.animatorRunner)
        .Add(Layer(SortOrder::Screen).Add(BgSwitch(c)), stage, Layer(SortOrder::Screen).Add(area),
             Node().Fill().Name("Overlay").Into(c.ContentParent),
             BuyAvatarModalController::Make().Into(c.buyAvatarModal))
        .Template(c.clearScreenTemplate, Build(MissionClearLayout))
        .Template(c.finishChangeTemplate, Build(FinishChangeLayout))
        .Template(c.challengeConfirm, Build(ConfirmLayout));
}

}
