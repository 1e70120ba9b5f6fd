/*
 * Assembles the whole story reader: the stage, the message window with its controls, the title
 * cards and the templates of the dialogs. `ReaderLayout` creates the `NovelContext` first, then
 * builds the interface around it, and last the stage, which needs the finished message window.
 * Taps and buttons are bound either to `NovelUiController`, for what concerns the display, or to
 * `StoryDriver`, for what concerns the course of the story. The many references filled on the way
 * are how those two classes reach the nodes later.
 */
#include "App/CommonUI/Story/ReaderParts.h"
#include "App/CommonUI/Story/StoryReader.h"
#include "Vestra/Movie/MiddlewareMovieController.h"
#include "Vestra/Story/Driver/Stage/StageLayout.h"
#include "Vestra/Story/Driver/StoryDriver.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelPagePrompt.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelUiController.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelWindow.h"
#include "Vestra/Utilities/SafeAreaFitter.h"

namespace App::CommonUI::Story
{
namespace
{

using Driver::NovelContext;
using Driver::NovelUiController;
using Driver::StoryDriver;

/// Four lines.
constexpr float WindowHeight = 286;
// The gap between the window and the bottom of the safe area.
constexpr float WindowBottom = 16;

/// Each state sets every value, so that none is left over from a shake that was cut short.
Clip WindowState(std::string name, float seconds, Property property, std::vector<Keyframe> keys)
{
    // The clip drives the child called "Body", not the window's root, so the root keeps its place
    // and a shake is always relative to it.
    Clip clip(std::move(name), seconds);
    for (const Property each : {Property::Scale, Property::Rotation, Property::OffsetY})
    {
        // Scale rests at 1 and the other properties at 0. The "Rot" clip, for example, gets its
        // own keys for the rotation, and a single key of 1 for the scale and 0 for the offset.
        const Keyframe rest{0, each == Property::Scale ? 1.0f : 0.0f};
        clip.Track("Body", each, each == property ? keys : std::vector{rest});
    }
    return clip;
}

// Each shake swings back and forth with shrinking strokes and ends on its rest value, as "UpDown"
// does with 18, -12, 8, -4 and 0. A new state should end at rest too, or the window jumps when
// "Idle" follows.
void AddWindowStates(Animator& animator)
{
    animator.Add(WindowState("Idle", 0.1f, Property::Scale, {{0, 1}}))
        .Add(WindowState("Scale", 0.45f, Property::Scale,
                         {{0, 1}, {0.1f, 1.07f}, {0.22f, 0.98f}, {0.33f, 1.02f}, {0.45f, 1}}))
        .Add(WindowState("Rot", 0.5f, Property::Rotation,
                         {{0, 0}, {0.08f, 2.5f}, {0.2f, -2}, {0.31f, 1.2f}, {0.41f, -0.6f}, {0.5f, 0}}))
        .Add(WindowState("UpDown", 0.45f, Property::OffsetY,
                         {{0, 0}, {0.07f, 18}, {0.17f, -12}, {0.27f, 8}, {0.36f, -4}, {0.45f, 0}}));
}

Node WindowLayout(Driver::NovelWindow& window)
{
    // The text starts 52 below the top, to clear the name plate, and is 286 - 76 = 210 high, which
    // leaves 24 free at the bottom.
    const Node text = TextArea(window.text, ReaderMetrics::LetterSize, ReaderMetrics::LettersInLine)
                          .Height(WindowHeight - 76)
                          .Anchor(Corner::TopLeft, {ReaderMetrics::TextInset, -52});
    // The animator sits on the parent of "Body". Renaming that child would detach the tracks of
    // `WindowState` from it.
    return Node()
        .Name("MessageWindow")
        .Add(Theme::Backed(Stack(text.Name("Message")), "reader_window").Name("Body").Fill())
        .With<Animator>(AddWindowStates);
}

Node PagePrompt(NovelUiController& ui)
{
    // It bounces by fractions of a pixel: at whole pixels its few places repeat, and are put again as drawn.
    const Node mark = Picture("reader_prompt").Size(30).Name("PagePrompt").Hidden().With<Image>([](Image& image) {
        image.SetSnapsToPixels(true);
    });
    // Registers the prompt with the interface while it is being built. The mark is hidden until
    // then and after, so showing it is left to the driver.
    mark.With<Driver::NovelPagePrompt>([&](Driver::NovelPagePrompt& prompt) {
        prompt.action = Driver::NovelPagePrompt::PromptAction::Bounce;
        prompt.width = 3.5f;
        prompt.speed = 1.1f;
        ui.pagePrompt = &prompt;
    });
    // The box of fixed size is what gets anchored, so the mark can bounce inside it without moving
    // its anchor.
    return Stack(mark).Size(30);
}

/// A small switch that floats over the picture.
Node Control(std::string_view key, std::string_view glyph)
{
    // Also used for the hit area: with half of `Metrics::Touch` - 52 added on each side, the flat
    // pill can be tapped at the full touch height.
    constexpr float Height = 52;
    const Node face = Row({.spacing = 5, .padding = {14, 0, 16, 2}, .justify = Justify::Center},
                          Theme::Glyph(glyph, 22, Palette::Ivory),
                          Theme::Body(key, {.size = 22, .color = Palette::Ivory, .singleLine = true}));
    const Node pill = Theme::Backed(face, "reader_control_off").Height(Height).Blocking();
    return pill.With<HitArea>([](HitArea& area) { area.reach = (Metrics::Touch - Height) / 2; })
        .With<CommonButton>([&](CommonButton& button) {
            button.SetTargetGraphic(pill.Get<Image>());
            button.SetTransition(Selectable::Transition::SpriteSwap);
            button.selectedSprite = Sprite::Find("reader_control_on");
            button.SetSpriteState({.pressed = button.selectedSprite});
            // In toggle mode the button can stay selected, and `selectedSprite` then marks the
            // switch as on.
            button.isToggleMode = true;
        });
}

// Auto mode and hiding belong to the interface, whereas fast forward goes to the driver. The
// `true` is bound in advance as the argument of `HideUserInterfaces`.
Node Controls(NovelUiController& ui, StoryDriver& driver)
{
    return Row({.spacing = 8},
               Theme::Unthrottled(Control("STORY_READER_AUTO", "glyph_play"))
                   .Name("Auto")
                   .OnClick(Bind(&ui, &NovelUiController::OnTogglePagingMode))
                   .Into(ui.autoModeButton),
               Theme::Unthrottled(Control("STORY_READER_FAST_FORWARD", "glyph_skip"))
                   .Name("FastForward")
                   .OnClick(Bind(&driver, &StoryDriver::DebugToggleSkipMode))
                   .Into(ui.fastForwardSkipButton),
               Theme::Unthrottled(Control("STORY_READER_HIDE", "glyph_eye"))
                   .Name("HideWindow")
                   .OnClick(Bind(&ui, &NovelUiController::HideUserInterfaces, true))
                   .Into(ui.hideWindowButton));
}

// The two icons lie on the same 64 square and both start hidden. The first is a mere picture for a
// voice that is playing, the second a button that replays it.
Node VoiceIcons(NovelUiController& ui)
{
    const Node speaking = Stack(Picture("reader_voice_on").Size(64), Theme::Glyph("glyph_voice", 28, Color::White()));
    return Stack(
               speaking.Name("Speaking").Hidden().Into(ui.voicePlayIcon),
               VoiceButton().Hidden().OnClick(Bind(&ui, &NovelUiController::OnClickReplayVoice)).Into(ui.voiceWaitIcon))
        .Size(64);
}

Node MessageArea(NovelUiController& ui, StoryDriver& driver)
{
    // 60 / 2 - 2 = 28, the same rise as in the choice dialog, so the name plate sits on the
    // window's edge in both.
    constexpr float PlateRise = ReaderMetrics::NamePlateHeight / 2 - 2;
    // The voice icons and the controls both go into `windowCompanions`. They are arguments of one
    // call, whose order of evaluation C++ leaves open, so nothing may depend on their order in
    // that list. The controls are 52 high and anchored 56 up, which leaves 4 between them and the
    // window.
    return Node()
        .Size(ReaderMetrics::WindowWidth, WindowHeight)
        .Anchor(Corner::Bottom, {0, WindowBottom})
        .Add(Build(WindowLayout).Fill().Into(ui.textWindow),
             Row({.spacing = 2}, NamePlate(ui.nameWindow), VoiceIcons(ui).Into(ui.windowCompanions))
                 .Height(64)
                 .Anchor(Corner::TopLeft, {26, PlateRise}),
             Controls(ui, driver).Anchor(Corner::TopRight, {-8, 56}).Into(ui.windowCompanions),
             PagePrompt(ui).Anchor(Corner::BottomRight, {-40, 34}));
}

Node TopButtons(NovelUiController& ui, StoryDriver& driver)
{
    // Makes one hidden skip button. The first two share a handler but keep separate slots, so they
    // can be shown independently of each other.
    const auto skip = [&](std::string name, auto handler) {
        return Control("SKIP", "glyph_skip").Name(std::move(name)).Hidden().OnClick(Bind(&driver, handler));
    };
    return Row({.spacing = Space::M}, skip("Skip", &StoryDriver::OnClickImmediateReturnButton).Into(ui.skipButton),
               skip("RereadSkip", &StoryDriver::OnClickImmediateReturnButton).Into(ui.rereadSkipButton),
               skip("MovieSkip", &StoryDriver::OnClickMovieSkipButton).Into(ui.movieSkipButton),
               Control("STORY_READER_MENU", "glyph_menu")
                   .Name("Settings")
                   .OnClick(Bind(&driver, &StoryDriver::OpenSettingModal))
                   .Into(ui.settingButton))
        .Anchor(Corner::TopRight, {-22, -22});
}

Node InterfaceLayout(NovelUiController& ui, StoryDriver& driver)
{
    // The interface works on the driver's own context, so `driver.context` must exist before this
    // layout runs. `ReaderLayout` sees to that.
    ui.context = driver.context;
    // The layer blocks, so taps that no button takes end here and are passed on to the driver.
    ui.onPointerClickDelegate.Wire(Bind(&driver, &StoryDriver::OnPointerClick));
    const Node safeArea = Node().Fill().With<Vestra::Utilities::SafeAreaFitter>();
    // The title cards stay outside the safe area, so they can cover the whole display, while the
    // message area and the top buttons keep within it.
    return Theme::Layer(SortOrder::ScreenOverlay)
        .Name("Reader")
        .Blocking()
        .Add(TitleCards(ui.titleInfoList), safeArea.Add(MessageArea(ui, driver), TopButtons(ui, driver)));
}

Node ReaderLayout(StoryDriver& driver)
{
    // Creates the context as a component of the root and fills `driver.context`, which the next
    // line dereferences.
    const Node root = Node().Name("StoryDriver").With(driver.context);
    NovelContext& context = *driver.context;
    // Built ahead of the stage because `StageLayout` is given the owner of `ui.textWindow`, and
    // that reference is empty until the interface exists.
    const Node interface = Build(InterfaceLayout, driver).Into(context.uiController);
    NovelUiController& ui = *interface.Get<NovelUiController>();

    // The stage is added before the interface although it was built after it. The dialogs are
    // templates, so none of them is open at the start.
    return root.Add(Driver::StageLayout(context, ui.bgCamera, {ui.textWindow->Owner()}), interface)
        .Template(context.settingModalPrefab, StorySettingDialog())
        .Template(context.textLogModalPrefab, TextLogDialog())
        .Template(context.selectItemModalPrefab, ChoiceDialog())
        .Template(context.movieControllerPrefab, Node(Vestra::Movie::MiddlewareMovieController::MakeTemplate()));
}

}

Node StoryReader()
{
    return Build(ReaderLayout);
}

}
