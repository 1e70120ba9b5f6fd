/*
 * Builds the widget tree of the touch play and writes a reference to each part that code drives
 * later into the scene controller or into the component owning that part. The small builders make
 * the markers, the full-screen effects, the chrome and the dialog contents, and
 * CollectEventTouchGameLayout stacks them over the background and the character. Animator clips
 * find their targets by node name, so a Name and the Track that uses it must change together.
 * Effects are registered under codes, which the scene controller uses to ask for them. Parts built
 * hidden wait until code or a clip shows them.
 */
#include "App/CollectEventTouch/CollectEventTouchGameSceneController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/CollectEvent/CollectEventGuideModalController.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/Widgets/Showcase.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/ParticleSystem.h"
#include "Vestra/Sounds/SimpleSePlayer.h"

namespace App::CollectEventTouch
{

using namespace Theme;

namespace
{

constexpr Color HeartPink = Color::Rgb(0xF28AA8);
// Both builders that use this clip name turn automatic playing off, so the clip waits until
// something starts it.
constexpr char ClipName[] = "Play";

// The picture is built without a texture; the scene controller loads one into the slot during
// start-up.
Node Cover(Ref<RawImage>& slot)
{
    return RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(slot);
}

// Speed and size are upper bounds, and the lower bound is 60 percent of each: a speed of 380 gives
// 228 to 380, a size of 44 gives 26.4 to 44. With playOnEnabled set, activating the node is enough
// to fire the burst; without it, code has to play the particles.
Node Hearts(int burst, float speed, float size, bool playOnEnabled)
{
    return Node().Size(0).With<ParticleSystem>([=](ParticleSystem& particles) {
        particles.SetColor(HeartPink);
        particles.settings = {.shape = ParticleShape::Heart,
                              .playOnEnabled = playOnEnabled,
                              .burst = burst,
                              .lifetime = {0.5f, 0.9f},
                              .speed = {speed * 0.6f, speed},
                              .gravity = {0, 120},
                              .drag = 1.5f,
                              .size = {size * 0.6f, size},
                              .endScale = 0.4f,
                              .rotation = {-25, 25},
                              .otherColor = Color::Rgb(0xFFF0F4)};
    });
}

// The markers

Node MarkerLayout(TouchMarker& c)
{
    // The tappable part is a named child of the outer stack because two clips scale the marker:
    // Idle scales "Marker", while the end clip scales and fades the outer node. They therefore
    // never write the same property of the same node.
    const Node face = Tappable(Picture("collect_touch_marker").Size(120).Name("Face")).Size(120).Name("Marker");
    face.Into(c.touchButton);
    return Stack(face).Size(120).With(c.animator).With<Animator>([](Animator& animator) {
        // The first and last keys both hold 0.9, so the loop restarts without a jump.
        animator.Add(Clip("Idle", 1.4f)
                         .Track("Marker", Property::Scale,
                                {{0, 0.9f}, {0.7f, 1.08f, Ease::InOutQuad}, {1.4f, 0.9f, Ease::InOutQuad}})
                         .Loop());
        // The clip is named by TouchMarker's own constant, so the layout and the marker code
        // cannot drift apart on the name.
        animator.Add(Clip(TouchMarker::AnimationStateEnd, 0.3f)
                         .Track("", Property::Scale, {{0, 1}, {0.3f, 1.6f, Ease::OutQuad}})
                         .Track("", Property::Alpha, {{0, 1}, {0.3f, 0}}));
    });
}

// The full-screen effects

/// A word that grows in, stays and fades.
Node BannerEffect(std::string_view key, float seconds, const char* se)
{
    // The lambdas capture key as a view and se as a pointer, not as copied text, so callers must
    // pass strings that outlive them, as the literals below do.
    return Build<TouchGameEffectAnimation>([=](TouchGameEffectAnimation&) {
        // Named so that the clip can scale the banner alone; the dimming panel keeps its full size
        // and takes part just in the fade.
        const Node banner = Stack(Panel(PanelKind::Ornate).Size(560, 180),
                                  Title(key, {.color = Palette::Rose, .align = TextAnchor::MiddleCenter}))
                                .Size(560, 180)
                                .Name("Banner");
        return Stack(Panel(PanelKind::Dark).Fill().Name("Dim"), banner, Showcase::Sparkles())
            .With<Vestra::Sounds::SimpleSePlayer>()
            .With<Animator>([=](Animator& animator) {
                animator.playsAutomatically = false;
                // The fade out takes the last 0.4 seconds. With 1.6 seconds the alpha reaches 1 at
                // 0.2, holds until 1.2 and is back to 0 at 1.6. A length of 0.6 or less would put
                // the third alpha key at or before the second.
                animator.Add(Clip(ClipName, seconds)
                                 .Track("Banner", Property::Scale, {{0, 0.3f}, {0.4f, 1, Ease::OutBack}})
                                 .Track("", Property::Alpha, {{0, 0}, {0.2f, 1}, {seconds - 0.4f, 1}, {seconds, 0}})
                                 .Event(0.05f, "PlaySe", se));
            });
    });
}

Node BulkTouchEffect()
{
    return Build<TouchGameEffectAnimator>([](TouchGameEffectAnimator&) {
        const Node heart = Glyph("glyph_heart", 260, HeartPink).Name("Heart");
        // The burst starts as it is shown.
        return Stack(heart, Hearts(40, 520, 70, true).Hidden().Name("Burst"))
            .With<Vestra::Sounds::SimpleSePlayer>()
            .With<Animator>([](Animator& animator) {
                animator.playsAutomatically = false;
                // The Active track is what fires the burst: its key at 0.3 enables the node, whose
                // particles play on being enabled. The key at 0 holds it inactive from the start
                // of each run, so playing the clip again fires the burst again.
                animator.Add(
                    Clip(ClipName, 1.4f)
                        .Track("Heart", Property::Scale, {{0, 0.2f}, {0.35f, 1.2f, Ease::OutBack}, {1.4f, 1.6f}})
                        .Track("Heart", Property::Alpha, {{0, 1}, {0.8f, 1}, {1.4f, 0}})
                        .Track("Burst", Property::Active, {{0, 0}, {0.3f, 1}})
                        .Event(0.3f, "PlaySe", "2503"));
            });
    });
}

// Unlike the timed effects, this one has no end of its own: the heart pulses in a loop until the
// player taps.
Node BulkTouchInteractionEffect()
{
    return Build<TouchGameEffect>([](TouchGameEffect& c) {
        const Node prompt = Column(
            {.spacing = Space::M, .justify = Justify::Center}, Glyph("glyph_heart", 220, HeartPink).Name("Heart"),
            Heading("COLLECT_EVENT_PLAY_BULK_TAP", {.align = TextAnchor::MiddleCenter, .onPicture = true}));
        // An empty node that fills the screen, so a tap anywhere counts, not just one on the
        // heart. It goes last in the stack below to lie over the prompt.
        const Node tap =
            Unthrottled(Tappable(Node())).Fill().Name("BulkTouch").OnClick(Bind(&c, &TouchGameEffect::OnInput, true));
        return Stack(Panel(PanelKind::Dark).Fill(), prompt, tap).With<Animator>([](Animator& animator) {
            animator.Add(Clip("Pulse", 1.0f)
                             .Track("Heart", Property::Scale,
                                    {{0, 0.9f}, {0.5f, 1.1f, Ease::InOutQuad}, {1, 0.9f, Ease::InOutQuad}})
                             .Loop());
        });
    });
}

// The chrome of the play

Node Counter(CollectItemStatusView& c)
{
    return Backed(Row({.spacing = Space::S, .padding = {Space::M, Space::S}}, Thumbnail(56).Into(c._icon),
                      Column({.spacing = 0}, Value({}, {.bold = true}).Into(c._qtText),
                             Caption({}, {.color = Palette::Muted}).Into(c._costText))),
                  PanelKind::Glass);
}

Node StageHeader(CollectEventTouchGameSceneController& c)
{
    // The order of the tags matters: SetupUI picks index 0 for a stage that is not cleared and 1
    // for a cleared one.
    const Node cleared = Switch(c.stageClearToggle, {Tag("COLLECT_EVENT_PLAY_STAGE_NOT_CLEARED", Palette::Muted),
                                                     Tag("COLLECT_EVENT_PLAY_STAGE_CLEARED")});
    return Backed(Column({.spacing = Space::XS, .padding = {Space::M, Space::S}},
                         Row({.spacing = Space::S}, Heading().Into(c.stageNoText), cleared, Spacer().Grow(),
                             Value({}, {.color = Palette::Rose}).Into(c.remainText)),
                         Caption({}, {.singleLine = true}).Into(c.stageInfoText)),
                  PanelKind::Glass);
}

// The CanvasGroup sits on the outer stack, so one alpha value covers the balloon, its text and the
// voice icon together.
Node SerifLayout(TouchGameSerifView& c)
{
    const Node balloon = Backed(Row({.spacing = Space::S, .padding = Space::M}, Paragraph().Grow().Into(c.serifText),
                                    Glyph("glyph_voice", 36, Palette::Rose).Into(c.voiceIcon)),
                                PanelKind::Balloon);
    return Stack(balloon).With<CanvasGroup>().Into(c.canvasGroup);
}

// This content, like those of the result and bulk dialogs, is built once and hidden with the
// screen. The scene controller hands it to the modal frame and fills its texts each time the
// dialog opens.
Node QuitLayout(CollectEventTouchGameQuitConfirmModal& c)
{
    return DialogContent(ValueRow("COLLECT_EVENT_PLAY_QUIT_MODAL_COUNT_LABEL", Value().Into(c.countText)),
                         ValueRow("COLLECT_EVENT_PLAY_QUIT_MODAL_TOTAL_LABEL", Value().Into(c.totalText)));
}

Node ResultLayout(CollectEventTouchGameResultModal& c)
{
    return DialogContent(ChangeRow().Into(c.changeData),
                         ValueRow("COLLECT_EVENT_RESULT_TOTAL_LABEL", Value().Into(c.totalText)));
}

Node BulkLayout(CollectEventTouchGameBlukModal& c)
{
    return DialogContent(Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.upperText),
                         Row({.spacing = Space::M, .justify = Justify::Center}, Thumbnail(120).Into(c.itemImage),
                             Column({.spacing = Space::XS}, Heading().Into(c.itemNameText),
                                    Value({}, {.color = Palette::Bronze}).Into(c.itemNumText))),
                         Caption({}, {.color = Palette::Muted, .align = TextAnchor::MiddleCenter}).Into(c.lowerText));
}

}

Node CollectEventTouchGameLayout(CollectEventTouchGameSceneController& c)
{
    // The markers lie over the character; each is placed from the layer's centre.
    const Node markers = Build<TouchMarkerController>([](TouchMarkerController& markers) {
        // The marker is built hidden and handed over along with the layer that holds it. The
        // CanvasGroup wraps that layer, so it acts on the markers as a group.
        const Node root = Stack(Build(MarkerLayout).Hidden().Into(markers.touchMarkObject)).Into(markers.markersRoot);
        return Stack(root).With<CanvasGroup>().Into(markers.canvasGroup);
    });
    const Node burst = Build<TouchGameMarkerEffect>([](TouchGameMarkerEffect& effect) {
        Ref<ParticleSystem> particle;
        // Playing on enable is off here, so showing the node does not fire the burst by itself.
        const Node node = Hearts(14, 380, 44, false).Hidden().Into(particle);
        // This must come after the node is built, since Into fills the particle reference that is
        // stored here.
        effect.particlePatterns.push_back({TouchGameMarkerEffect::DefaultEffectCd, particle});
        return Stack(node);
    });
    const Node effects = Build<TouchGameEffectController>([](TouchGameEffectController& controller) {
        const Node root = Stack().Into(controller._effectRoot);
        // Hides the effect, adds it under the root and registers it. The reference is filled while
        // the node is added, so the registration has to come second. The code is the key that the
        // scene controller later passes to HasEffect, Show or CreateAnimation.
        const auto add = [&](const char* code, const Node& effect) {
            Ref<TouchGameEffect> copy;
            root.Add(effect.Hidden().Into(copy));
            controller._effects.push_back({code, copy});
        };
        add(TouchGameEffectController::StartEffect, BannerEffect("COLLECT_EVENT_PLAY_START", 1.6f, "2507"));
        add(TouchGameEffectController::ClearEffect, BannerEffect("COLLECT_EVENT_PLAY_CLEAR", 2.0f, "2503"));
        add(TouchGameEffectController::CompleteEffect, BannerEffect("COLLECT_EVENT_PLAY_COMPLETE", 2.6f, "2503"));
        add(TouchGameEffectController::BulkTouchEffect, BulkTouchEffect());
        add(TouchGameEffectController::BulkTouchInteractionEffect, BulkTouchInteractionEffect());
        return root;
    });
    // The tap area covers the balloon's stack, not the screen. It lies on top of the balloon, and
    // the scene controller keeps it active just while a line is being shown.
    const Node serif = Stack(Build(SerifLayout).Into(c.serifView),
                             Unthrottled(Tappable(Node())).Fill().Name("SerifSkip").Into(c.serifSkipButton));
    const Node useButton =
        Button("COLLECT_EVENT_PLAY_USE_BUTTON", ButtonKind::Special).Name("BulkUse").Into(c.useButton);
    // The label is looked up among the children of the finished button, so this has to follow the
    // Into call that fills useButton.
    c.useButtonText = c.useButton->Owner()->GetComponentInChildren<CommonText>();
    const Node top = Column(
        {.spacing = Space::S, .padding = {Space::M, Space::M}},
        Row({.spacing = Space::S}, StageHeader(c).Grow(), IconButton("glyph_help").Name("Help").Into(c.helpButton)),
        Row({.spacing = Space::S}, Build(Counter).Into(c.itemStatusView), Spacer().Grow(),
            SmallButton("COLLECT_EVENT_PLAY_QUIT_BUTTON").Name("Quit").Into(c.quitButton)));
    const Node bottom = Column({.spacing = Space::S, .padding = {Space::M, Space::L}}, serif,
                               Row({.justify = Justify::Center}, useButton));
    // Covers the whole screen, quit and help buttons included, so it stays hidden except while a
    // start, clear or complete effect is up. Left active, it would take the taps meant for the
    // play.
    const Node skip = Unthrottled(Tappable(Node())).Fill().Name("EffectSkip").Hidden().Into(c.fullScreenSkipButton);
    // The play has no header or footer, and its picture reaches every edge.
    return Theme::Screen({.backdrop = Backdrop::None, .header = false, .footer = false, .padding = Insets(0)},
                         Stack(Cover(c.bgImage),
                               CommonUI::CharacterView().Size(0).Anchor(Corner::Top, {0, -520}).Into(c.characterView),
                               markers.Into(c.markerController), burst.Into(c.markerEffect),
                               Column({}, top, Spacer().Grow(), bottom), effects.Into(c.effectController), skip)
                             .Grow())
        .Add(Build(QuitLayout).Hidden().Into(c.quitContent), Build(ResultLayout).Hidden().Into(c.resultContent),
             Build(BulkLayout).Hidden().Into(c.bulkContent),
             CommonUI::CollectEvent::CollectEventGuideModalController::Make().Into(c.guideModal),
             CommonUI::EventBonus::EventBonusPopupController::Make().Into(c.bonusPopup));
}

}
