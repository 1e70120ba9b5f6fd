/*
 * Builds the result screen of a play and the dialogs that can follow it. The tree holds the title,
 * the status panel, the party gauge and the commu rows, with a character behind them and a touch
 * area over the whole. Small builder functions each fill one view's refs. Clips are defined here
 * but mostly wait for the code behind the views to play them, so the names and triggers given here
 * must match the ones used there. Rows and popup pages are registered as templates rather than
 * placed in the tree.
 */
#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/CollectEvent/CollectEventNotEntryModalController.h"
#include "App/CommonUI/CommuGauge/CommuLevelGauge.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/FriendList/FriendFollowConfirmModalController.h"
#include "App/CommonUI/PromoteFever/PromoteFeverModal.h"
#include "App/Minigame/MinigameResultSceneController.h"
#include "App/Minigame/MinigameResultViews.h"
#include "App/Minigame/PlayLayout.h"
#include "App/PartyEvent/PartyLevelGauge.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Canvas.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::Minigame
{

using namespace Theme;

namespace
{

/// The arrow that rises beside a value once the play's gains are in.
Node UpArrow(std::vector<Ref<Animator>>& animators)
{
    // Within 0.8 seconds the glyph moves from offset 12 to -12, and it is fully visible after 0.3.
    // The last alpha key holds it there, so the arrow stays once it has risen. The empty track
    // path means the animated node itself.
    const Clip up = Clip("Up", 0.8f)
                        .Track("", Property::OffsetY, {{0, 12}, {0.8f, -12, Ease::OutCubic}})
                        .Track("", Property::Alpha, {{0, 0}, {0.3f, 1}, {0.8f, 1}})
                        .OnTrigger(UserStatusView::UpTrigger);
    // The clip is captured by value because it is a local of this function, while the animator
    // list belongs to the view and is taken by reference. Automatic play is off, so that the arrow
    // waits for its trigger.
    return Glyph("glyph_rise", 28, Palette::Rose).With<Animator>([&animators, up](Animator& animator) {
        animator.playsAutomatically = false;
        animator.Add(up);
        animators.push_back(&animator);
    });
}

/// A value of the result; a label key for one whose controller gives it no label.
Node ValueLine(Ref<UserStatusValueView>& slot, std::string name, const Node& mark = Node(), const Node& arrow = Node(),
               std::string_view labelKey = {})
{
    // The lambda captures the parameters by reference, so it has to run before ValueLine returns.
    // Storing it for later would leave it with dangling references.
    return Build<UserStatusValueView>([&](UserStatusValueView& view) {
               return Row({.spacing = Space::S}, Label(labelKey, {.color = Palette::Muted}).Into(view.labelText),
                          Spacer().Grow(), mark, Value({}, {.size = TypeSize::Body}).Name(name).Into(view.valueText),
                          arrow);
           })
        .Into(slot);
}

// Fills UserStatusView and, inside it, the stamina view. The item icon and the detail button are
// bound to the scene controller instead, because FillStatus loads the icon and shows the button
// only after a collect event's play.
Node StatusLayout(MinigameResultSceneController& c)
{
    return Build<UserStatusView>([&c](UserStatusView& view) {
               // Each fever tag is bound to a ref of its own, so points and gold can be marked
               // separately.
               const Node pointFever = Tag("MINIGAME_RESULT_FEVER", Palette::Rose).Into(view.feverPopUpForPointObj);
               const Node coinFever = Tag("MINIGAME_RESULT_FEVER", Palette::Rose).Into(view.feverPopUpForCoinObj);
               const Node stamina =
                   Build<MinigameResultStaminaView>([](MinigameResultStaminaView& s) {
                       return Row({.spacing = Space::S}, Label({}, {.color = Palette::Muted}).Into(s.staminaLavelText),
                                  Gauge(s.gaugeImage).Grow(), Value().Name("Stamina").Into(s.staminaText));
                   }).Into(view.staminaView);
               // The collect event's item, with the way to its breakdown. The button lies above the touch area that
               // covers the screen once the result is told, so that it can still be pressed.
               const Node itemMark =
                   Row({.spacing = Space::XS},
                       RawPicture()
                           .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                           .Size(48)
                           .Into(c.eventItemIcon),
                       IconButton("glyph_info")
                           .Name("EventItemDetail")
                           .With<Canvas>([](Canvas& canvas) { canvas.SetSortingOrder(SortOrder::Screen + 1); })
                           .Hidden()
                           .Into(c.eventItemDetailButton));
               // The points and gold arrows both register in upDownAnimatorList, so one pass over
               // it reaches them. The event item line has no arrow; its empty Node only fills the
               // place before the label key, which is fixed here.
               return Panel(PanelKind::Ornate,
                            ValueLine(view.minigamePointView, "Points", pointFever, UpArrow(view.upDownAnimatorList)),
                            ValueLine(view.coinView, "Gold", coinFever, UpArrow(view.upDownAnimatorList)),
                            ValueLine(view.eventItemView, "EventItems", itemMark, Node(), "MINIGAME_RESULT_EVENT_ITEM"),
                            stamina, Caption("MINIGAME_RESULT_FEVER_DESCRIPTION").Into(view.feverDescriptionObj),
                            Stack().Name("EventParameter").Into(view.eventParameterView));
           })
        .Into(c.userStatusView);
}

Node CommuRowLayout(MinigameResultCommuStatus& c)
{
    // The leader tag is stacked on the thumbnail, so showing or hiding it does not shift the gauge
    // beside it.
    return Backed(Row({.spacing = Space::S, .padding = Space::S},
                      Stack(Thumbnail(96).Into(c.imageCharacterThumbnail),
                            Tag("MINIGAME_RESULT_LEADER", Palette::Bronze).Anchor(Corner::Top, {0, 8}).Into(c.leader)),
                      CommuLevelGauge::Make().Grow().Into(c.commuLevelGauge)),
                  PanelKind::Cell);
}

Node CommuLayout(MinigameResultSceneController& c)
{
    return Build<CommuStatusView>([](CommuStatusView& view) {
               // The first row's level-up tag stands above it, where the list's edge would cut it.
               const Node rows = Column({.spacing = Space::S, .padding = {0, Space::M, 0, 0}}).Into(view.parent);
               // The row is kept as a template and not as a child, so the list starts empty and
               // can take as many rows as there are characters.
               return rows.Template(view.minigameResultCommuStatus, Build(CommuRowLayout));
           })
        .Into(c.commuStatusView);
}

Node BonusPageLayout(MinigameBonusPopupContentItem& c)
{
    // The track finds its target by the name "Reward", which the stack below must keep. The scale
    // goes from 0.6 to 1, and the easing overshoots 1 briefly before it settles.
    const Clip pop = Clip(MinigameBonusPopupContentItem::AnimationName, 0.5f)
                         .Track("Reward", Property::Scale, {{0, 0.6f}, {0.5f, 1, Ease::OutBack}});
    // With fills c.alphaAnimation, and the next lines write through that ref, so this line has to
    // come first. The glow starts at an alpha of 0.3 and fades towards 0.8 once the animation is
    // played.
    const Node glow = Picture("shape_glow").Tint(Palette::Gold).Size(300).Alpha(0.3f).With(c.alphaAnimation);
    c.alphaAnimation->playAutomatically = false;
    c.alphaAnimation->to = 0.8f;
    c.alphaAnimation->easeType = Ease::InOutSine;
    // The glow is an overlay of the 300 wide stack, so the 200 wide thumbnail stays in front and
    // both scale together in the clip.
    const Node reward = Stack(glow.Overlay(), Thumbnail(200).Into(c._itemImage)).Size(300).Name("Reward");
    // The animator sits on the panel, above the reward in the tree, so that the clip's path can
    // reach it.
    return PopupPanel(Heading({}, {.color = Palette::Rose}).Into(c._getBonusTitle), reward, Heading().Into(c._itemName),
                      Body({}, {.color = Palette::Muted}).Into(c._descriptionText),
                      Button("MINIGAME_RESULT_BONUS_POPUP_BUTTON").Name("BonusOk").Into(c._tapButton))
        .With<Animator>([&](Animator& animator) {
            animator.playsAutomatically = false;
            animator.Add(pop);
            c.clipPlayer = &animator;
        });
}

Node BonusDetailLayout(EventBonusDetailModal& c)
{
    // Returns the row itself besides binding its value. That lets the fever and card lines be
    // bound as whole rows below, so they can be hidden when they do not apply.
    const auto line = [](std::string_view key, Ref<CommonText>& value) {
        return Row({.spacing = Space::S}, Label(key, {.color = Palette::Muted}), Spacer().Grow(), Value().Into(value));
    };
    const Node item = Row({.spacing = Space::M, .align = Align::Center}, Thumbnail(96).Into(c.itemIcon),
                          Column({.spacing = Space::XS, .align = Align::Start},
                                 Heading({}, {.singleLine = true}).Into(c.itemNameText),
                                 Caption({}, {.color = Palette::Muted, .singleLine = true}).Into(c.eventTitleText))
                              .Grow());
    // The breakdown reads from the top, whatever room is left below it.
    return DialogContent(item, Divider(), line("MINIGAME_RESULT_BONUS_DETAIL_TOTAL", c.totalBonusText), Divider(),
                         line("MINIGAME_RESULT_BONUS_DETAIL_BASE", c.baseGetText),
                         line("MINIGAME_RESULT_BONUS_DETAIL_FEVER", c.feverBonusText).Into(c.feverBonusTransform),
                         line("MINIGAME_RESULT_BONUS_DETAIL_CARD", c.cardBonusText).Into(c.cardBonusTransform),
                         Spacer().Grow());
}

}

// Creates a controller whose node holds only the page template; the pages themselves are made when
// there is a bonus to show.
Node MinigameBonusPopupController::Make()
{
    return Build<MinigameBonusPopupController>(
        [](MinigameBonusPopupController& c) { return Node().Template(c._baseContentObject, Build(BonusPageLayout)); });
}

Node MinigameResultLayout(MinigameResultSceneController& c)
{
    // Grows from 0.4 to 1.1 at 0.6 seconds and settles at 1 by 1.2. Automatic play is not switched
    // off here, unlike on the other animators, and the title stays inactive until ResultSequence
    // turns it on.
    const Clip shine =
        Clip("Shine", 1.2f).Track("", Property::Scale, {{0, 0.4f}, {0.6f, 1.1f, Ease::OutBack}, {1.2f, 1}});
    const Node title = Ribbon("MINIGAME_RESULT_TITLE")
                           .With<Animator>([&](Animator& animator) { animator.Add(shine); })
                           .Into(c.titleAnimation);
    const Node figure = CharacterView().Size(0).Anchor(Corner::Top, {0, -430}).Into(c.characterView);
    // The rows end above the prompt, which a full deck's third row stood under.
    constexpr float PromptRise = 80, PromptRoom = PromptRise + 76;
    // The column puts a gap of Space::M before its last spacer, so that much is taken off: the gap
    // plus the spacer come to exactly PromptRoom, 80 + 76 = 156.
    const Node content = Column({.spacing = Space::M}, title, Spacer(300), StatusLayout(c),
                                PartyEvent::PartyLevelGauge::Make().Into(c.partyLevelGauge),
                                ScrollArea(CommuLayout(c)).Grow(), Spacer(PromptRoom - Space::M));
    // The box is fully transparent and is there to take the touch. The prompt is inside it, so it
    // appears and disappears together with the area it speaks of.
    const Node touch =
        Tappable(Stack(Box(Palette::Ink.WithAlpha(0)),
                       PlayLayout::Prompt("MINIGAME_RESULT_TAP").Anchor(Corner::Bottom, {0, PromptRise})))
            .Name("TouchScreen")
            .Overlay()
            .Into(c.touchScreenImage);
    // The touch area comes last because it has to cover the figure and the content. The scenario
    // and party bonus popups are two separate instances of the same controller, each with its own
    // ref.
    return Theme::Screen({.backdrop = Backdrop::Garden, .header = false, .footer = false}, figure, content, touch)
        .With(c.thumbnailLoader)
        .Template(c.eventBonusDetailModal, Build(BonusDetailLayout))
        .Add(MinigameBonusPopupController::Make().Into(c.minigameBonusPopupController),
             FriendFollowConfirmModalController::Make().Into(c.friendFollowConfirmModal),
             CommonUI::EventBonus::EventBonusPopupController::Make().Into(c.scenarioEventBonusPopupController),
             CommonUI::EventBonus::EventBonusPopupController::Make().Into(c.partyEventBonusPopupController),
             CommonUI::CollectEvent::CollectEventNotEntryModalController::Make().Into(c.collectEventNotEntryModal),
             CommonUI::PromoteFever::ScenarioEventPromoteFeverModalController::Make().Into(
                 c.scenarioEventPromoteFeverModal),
             CommonUI::PromoteFever::PartyEventPromoteFeverModalController::Make().Into(c.partyEventPromoteFeverModal));
}

}
