/*
 * Builds the node tree of the room and binds its parts to the references through which the scene
 * controller, the messages and the reward rows change them later. Texts and pictures that depend
 * on the character start out empty here. Parts that come in variants are all built up front, and
 * the controllers switch between them: the two styles of a reward row and the open and locked
 * limit break button. The reward row and the story player serve as patterns to be instantiated.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/Commu/CommuRoomSceneController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/ScrollRect.h"

namespace App::Commu
{

using namespace Theme;

namespace
{

constexpr float RewardListWidth = 308;
// A picture of 84 centred in this height leaves 12 above and below, the same as its offset from
// the left edge.
constexpr float RewardHeight = 108;
constexpr float RewardPictureSize = 84;
constexpr float LimitbreakSize = 132;

/// A round sign on the corner of a reward's picture.
Node Seal(std::string_view glyph, Color color)
{
    return Stack(Picture("shape_circle").Tint(color).Size(32), Glyph(glyph, 20, Color::White()))
        .Anchor(Corner::BottomLeft, {6, 6});
}

// Built once for each style of the row, each time with its own Texts, because the two styles are
// separate nodes and Setup writes only to the one it shows.
Node RewardTexts(CommuRoomRewardCellItem::Texts& texts, Color accent)
{
    const Node category =
        Label({}, {.size = 18, .color = accent, .align = TextAnchor::MiddleRight}).Height(28).Into(texts.category);
    // The first padding comes to 84 + 22 = 106, the same offset at which the level is anchored, so
    // a change to one calls for a change to the other.
    return Column({.spacing = Space::XS, .padding = {RewardPictureSize + 22, 16, 14, 0}},
                  Row({.padding = {66, 0, 0, 0}}, category.Grow()),
                  Label({}, {.size = TypeSize::Caption, .bold = true}).Into(texts.title));
}

Node RewardCellLayout(CommuRoomRewardCellItem& c)
{
    const Node level = Row(Label("COMMU_GAUGE_LEVEL", {.size = 18, .color = Palette::Bronze, .bold = true}),
                           Label({}, {.size = 24, .color = Palette::Bronze, .bold = true}).Into(c.levelText));
    const Node received = Stack(RewardTexts(c.receivedTexts, Palette::Muted), Seal("glyph_check", Palette::Gold));
    const Node canReceive = Stack(Picture("commu_reward_waiting"), RewardTexts(c.canReceiveTexts, Palette::Rose),
                                  Tag("COMMU_ROOM_BONUS_CAN_RECEIVE").Height(28).Anchor(Corner::BottomLeft, {8, 6}));
    // A locked reward veils its picture alone: what it will be still reads.
    const Node mask = Stack(Picture("shape_round_small")
                                .Tint(Color::Rgb(0xF1E4DC, 0.6f))
                                .Size(RewardPictureSize)
                                .Anchor(Corner::Left, {12, 0}),
                            Seal("glyph_lock", Palette::Muted));
    const Node notRelease = Tag("COMMU_ROOM_BONUS_NOT_RELEASE", Palette::Night).Height(28);

    const Node picture = Thumbnail(RewardPictureSize).Anchor(Corner::Left, {12, 0}).Into(c.thumbnailImage);
    // The order inside the switch is fixed by Setup, which picks index 0 for the received style
    // and 1 for the one that can be collected. The mask and the unreleased tag lie outside the
    // switch, since each is turned on by itself.
    const Node cell = Stack(picture, CommonUI::Switch(c.switchToggle, {received, canReceive}),
                            level.Anchor(Corner::TopLeft, {106, -13}), mask.Hidden().Into(c.maskObject),
                            notRelease.Anchor(Corner::BottomRight, {-8, 4}).Hidden().Into(c.notReleaseObject));
    return CellButton(cell).Height(RewardHeight).Into(c.button);
}

Node RewardList(CommuRoomSceneController& c)
{
    // The sample row stays hidden for good; AddRewardCell copies it and activates the copy.
    const Node cells = Column({.spacing = 6}, Build(RewardCellLayout).Hidden().Into(c.rewardItemBase));
    // One column plays two parts: new rows are put under it, and its layout group goes into the
    // reckoning of the scroll position.
    const Node list = ScrollArea(cells.Into(c.rewardItemParent).Into(c.bonusLayoutGroup));
    const Node heading = Row({.spacing = Space::S, .justify = Justify::Center}, Icon("icon_present", 40),
                             Heading("COMMU_ROOM_BONUS_TITLE", {.size = TypeSize::Body, .singleLine = true}));
    // The canvas group bound here lets ViewBonusList keep the list invisible while its rows load.
    // The scroll area takes the height that the heading leaves over.
    return Backed(Column({.spacing = Space::S, .padding = {12, 14, 20, 14}}, heading,
                         list.Grow().Alpha(1).Into(c.bonusScrollRect).Into(c.bonusListCanvasGroup)),
                  PanelKind::Glass);
}

Node BalloonLayout(CommuRoomMessages& c)
{
    const Node text = Paragraph({}, {.size = 26, .align = TextAnchor::MiddleLeft}).MinHeight(72).Into(c.messageText);
    const Node tail = Picture("common_balloon_tail").Size(40, 26).Anchor(Corner::Top, {0, 21}).Overlay();
    // Turning about the middle keeps the tail in its place; with a pivot on an edge the half turn
    // would swing it away from its anchor.
    tail.Pivot(Vec2(0.5f)).Rotate(180);
    const Node more = Glyph("glyph_voice", 26, Palette::Rose).Anchor(Corner::BottomRight, {-20, 16}).Overlay();
    const Node balloon = Tappable(Panel(PanelKind::Balloon, text, tail, more)).Name("Message").With(c.balloonAnimator);
    // The clip must wait for ChangeNextVoice, which restarts it with each message; otherwise the
    // balloon would also pop before there is any text.
    c.balloonAnimator->playsAutomatically = false;
    // The balloon grows from 92 percent to full size within the clip's 0.3 seconds, and the last
    // key has to match the clip's length.
    c.balloonAnimator->Add(Clip("Speak", 0.3f).Track("", Property::Scale, {{0, 0.92f}, {0.3f, 1, Ease::OutBack}}));
    // The balloon sits inside a stack of its own, so SetVoices can hide it without hiding the node
    // around it. A tap skips ahead to the next message through the same method that the timer
    // uses.
    return Stack(balloon.Into(c.messageButton).OnClick(Bind(&c, &CommuRoomMessages::ChangeNextVoice)));
}

Node LimitbreakFace(std::string_view sprite, Color color)
{
    return Column({.spacing = -8, .justify = Justify::Center}, Picture(sprite).Size(108),
                  Caption("COMMU_ROOM_LIMITBREAK_BUTTON", {.size = 22, .color = color, .bold = true}));
}

Node Limitbreak(CommuRoomSceneController& c)
{
    const Node button = Tappable(Backed(LimitbreakFace("commu_limitbreak", Palette::Rose), PanelKind::Selected));
    button.Name("Limitbreak").OnClick(Bind(&c, &CommuRoomSceneController::OnClickCommuLimitbreak));
    // The same button while locked, which can be seen but not used.
    const Node locked =
        Tappable(Backed(LimitbreakFace("commu_limitbreak_locked", Palette::Faint), PanelKind::Inset))
            .Name("LimitbreakLocked")
            .With<CommonButton>([](CommonButton& lockedButton) { lockedButton.SetInteractable(false); });
    // Both forms share one place. The locked one shows first, and SetLimitbreak later turns on
    // exactly one of them, so they never appear together after that.
    return Stack(locked.Into(c.limitbreakDisableObjects), button.Hidden().Into(c.limitbreakButton))
        .Size(LimitbreakSize, LimitbreakSize + 12);
}

Node Relationship(CommuRoomSceneController& c)
{
    const Node mood = Row({.spacing = Space::M, .justify = Justify::Center}, Picture("common_flourish_left"),
                          Heading({}, {.size = 30, .color = Palette::Rose, .singleLine = true}).Into(c.mentalText),
                          Picture("common_flourish_right"));
    // The gauge takes the width that remains beside the fixed 132 of the limit break button.
    const Node level =
        Row({.spacing = Space::M}, CommuLevelGauge::Make().Grow().Into(c.commuLevelGauge), Limitbreak(c));
    return Backed(Column({.spacing = Space::S, .padding = {26, 20, 26, 26}}, mood, level), PanelKind::Plain);
}

Node Scenery(CommuRoomSceneController& c)
{
    // Cover fills the whole area whatever the picture's proportions, at the cost of cropping what
    // sticks out.
    const Node background = RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); });
    // After a story the footer has no background of its own.
    const Node floor = Picture("commu_room_floor").Height(330).Dock(Edge::Bottom);
    return Stack(background.Into(c.bgImage),
                 CharacterView().Size(0).Anchor(Corner::Center, {-160, -10}).Into(c.characterView), floor);
}

}

// The scenery and the content are added before the popups, so the popups come later in the layer's
// order.
Node CommuRoomLayout(CommuRoomSceneController& c)
{
    const Node speech = Column({.justify = Justify::End}, Build(BalloonLayout).Into(c.messages));
    // The upper row grows and the relationship panel keeps its own height, so extra screen height
    // goes to the speech and the rewards. Stretch makes the list as tall as that row.
    const Node content = Column(
        {.spacing = Space::S},
        Row({.spacing = Space::S, .align = Align::Stretch}, speech.Grow(), RewardList(c).Width(RewardListWidth)).Grow(),
        Relationship(c));

    // The story player is given as a template rather than a child: CoPlayStory makes a new one for
    // each story.
    return MainLayer()
        .Add(Scenery(c), ScreenArea({.padding = Space::M}).Add(content))
        .Add(CommuBonusGetPopupController::Make().Into(c.bonusGetPopup),
             CommuConfirmLimitbreakModalController::Make().Into(c.confirmLimitbreakModal),
             CommuCompleteLimitbreakPopupController::Make().Into(c.completeLimitbreakPopup),
             ItemDetailModalController::Make().Into(c.itemDetailModal),
             CardDetailPopupController::Make().Into(c.cardDetailPopup),
             LetterDetailPopupController::Make().Into(c.letterPopup),
             BasicWebViewModalController::Make().Into(c.webViewModal))
        .With(c.howToGetDialog)
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

}
