/*
 * Builds the dialog in which the reader offers choices: the last spoken line on top, the choice
 * buttons below it and a confirm button at the bottom. The layout makes a fixed set of buttons and
 * hands them to `DefaultSelectItemController`, which also receives the taps on the voice button.
 * The root starts hidden and not interactable, so the controller has to open it up before a choice
 * can be made.
 */
#include "App/CommonUI/Story/ReaderParts.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/Story/Driver/Choices/DefaultSelectItemController.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelNameWindow.h"
#include "Vestra/Utilities/SafeAreaFitter.h"

namespace App::CommonUI::Story
{
namespace
{

using Driver::DefaultSelectItemController;

// The most choices that one dialog can show, since the buttons are made here in advance.
constexpr int ChoiceSlots = 6;
constexpr float FadeSeconds = 0.25f;

Node LastLine(DefaultSelectItemController& c)
{
    // A plain `StoryText`, not a `TextArea`: it shows no rubies and does not use the reader's own
    // line breaking.
    const Node text = StoryText(ReaderMetrics::LetterSize).Into(c.message);
    const Node speaker =
        Row({.spacing = 2}, NamePlate(c.nameWindow),
            VoiceButton().OnClick(Bind(&c, &DefaultSelectItemController::OnClickPlayVoiceButton)).Into(c.voiceButton));
    // The name row is anchored to the window's top left corner and raised by 60 / 2 - 2 = 28, so
    // it straddles the upper edge. The top padding of 52 keeps the text clear of it.
    return Theme::Backed(Column({.padding = {ReaderMetrics::TextInset, 52, ReaderMetrics::TextInset, 42}}, text),
                         "reader_window")
        .MinHeight(150)
        .Add(speaker.Height(64).Anchor(Corner::TopLeft, {26, ReaderMetrics::NamePlateHeight / 2 - 2}));
}

Node Choice(int number)
{
    const Node label = Theme::Body({}, {.size = 30, .preset = "Choice"});
    // The side padding of 70 leaves 660 - 2 * 70 = 520 for the label. The height is a minimum, so
    // a longer choice can make its plate taller.
    const Node plate =
        Theme::Backed(Column({.padding = {70, 20, 70, 24}, .justify = Justify::Center}, label), "reader_choice_off");
    return plate.Name("Choice" + std::to_string(number))
        .Width(660)
        .MinHeight(96)
        .Blocking()
        .With<CommonButton>([&](CommonButton& button) {
            // The sprite swap acts on the target graphic, so this must be the plate's own image.
            button.SetTargetGraphic(plate.Get<Image>());
            button.SetTransition(Selectable::Transition::SpriteSwap);
            // One sprite serves for both pressed and selected, so a button does not change its
            // look between the touch and the selection.
            button.selectedSprite = Sprite::Find("reader_choice_on");
            button.SetSpriteState({.pressed = button.selectedSprite});
            button.isToggleMode = true;
            button.enablePointerExit = true;
            button.buttonTimeSpan = CommonButton::ButtonTimeSpan::None;
            label.Into(button.buttonText);
        });
}

Node ChoiceLayout(DefaultSelectItemController& c)
{
    const Node column = Column({.spacing = 12}, LastLine(c), Spacer(2));
    // The buttons enter `selectItems` in the order in which they stand on the screen, from
    // `Choice1` to `Choice6`.
    for (int number = 1; number <= ChoiceSlots; ++number)
        column.Add(Choice(number).Into(c.selectItems));
    // Its place is kept, so that the choices stay put when it appears.
    column.Add(Stack(Theme::Button("DECIDE").Name("Confirm").Into(c.confirmYes)).Height(104));

    const Node safeArea = Node().Fill().With<Vestra::Utilities::SafeAreaFitter>();
    // `rootComponent` is created here by `With`, so this has to come before the lines that use it.
    const Node dialog = Node().Name("Choices").Fill().Hidden().With(c.rootComponent);
    // The tap that turned the page must not land on a choice.
    c.rootComponent->SetInteractable(false);
    c.fadeSpeed = FadeSeconds;
    return dialog.Add(Picture("shape_fade_up").Tint(Palette::Night.WithAlpha(0.6f)).Height(640).Dock(Edge::Bottom),
                      safeArea.Add(column.Width(ReaderMetrics::WindowWidth).Anchor(Corner::Bottom, {0, Space::M})));
}

}

Node ChoiceDialog()
{
    return Build(ChoiceLayout);
}

}
