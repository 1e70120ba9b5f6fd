/*
 * Builds the theme's input and display controls: toggles, sliders, text fields, gauges and rows of
 * values. Each function lays out its nodes first and then, where there is a component to drive
 * them, adds it and hands it references to those nodes. Kinds are turned into sprite names through
 * tables indexed by enum value, so table and enum must keep the same order.
 */
#include "App/CommonUI/Theme/Theme.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Vestra/CommonUI/Toggle.h"
#include "Vestra/CommonUI/UIChangeDataController.h"

namespace App::CommonUI::Theme
{

namespace
{

/// By `ToggleKind`.
constexpr std::array ToggleSprites{"common_switch", "common_check", "common_radio"};
/// By `GaugeKind`.
constexpr std::array GaugeSprites{"common_gauge_rose", "common_gauge_gold", "common_gauge_sea"};

Node Well()
{
    return Backed(Row({.spacing = Space::M, .padding = {24, Space::S}}), PanelKind::Inset).MinHeight(64);
}

// Both tracks are needed: the clip for the other trigger may have left its own node active, so
// each clip turns one on and the other off. The clip is named after its trigger.
Clip ShowOnly(std::string_view trigger, const char* shown, const char* hidden)
{
    return Clip(std::string(trigger), 0.1f)
        .Track(shown, Property::Active, {{0, 1}})
        .Track(hidden, Property::Active, {{0, 0}});
}

}

Node Toggle(std::string_view key, ToggleKind kind)
{
    const std::string sprite = ToggleSprites.at(static_cast<std::size_t>(kind));
    const Node mark = Stack(Picture(sprite + "_off").Name("Off"), Picture(sprite + "_on").Name("On").Hidden());
    mark.Name("Background");
    const Node row = Row({.spacing = Space::M, .justify = Justify::Center});
    // A switch sits at the far end, after a label that takes the free width, while a check or
    // radio mark comes before its label. With an empty key there is only the mark, and the minimum
    // width keeps the row wide enough to touch.
    if (key.empty())
        row.Add(mark).MinWidth(Metrics::Touch);
    else if (kind == ToggleKind::Switch)
        row.Add(Label(key).Grow(), mark);
    else
        row.Add(mark, Label(key));
    return row.Height(Metrics::Touch).Name(key.empty() ? "Toggle" : std::string(key)).Blocking().With<CommonToggle>();
}

Node Slider()
{
    constexpr float Knob = 60;
    const Node fill = Picture("common_gauge_rose").Fill();
    const Node knob = Picture("common_knob").Size(Knob);
    // Half a knob, 30 units, is kept free at both ends, so that a knob centred on either end of
    // its travel stays inside the control. The track starts 18 units in and the fill 20, so both
    // reach under the knob.
    const Insets travel(Knob / 2, 0);
    return Stack(Picture("common_gauge_track").Fill({Knob / 2 - 12, 35}),
                 Stack(fill).Fill({Knob / 2 - 10, 37, Knob / 2, 37}), Stack(knob).Fill(travel))
        .Height(Metrics::Touch)
        .MinWidth(240)
        .Name("Slider")
        .Blocking()
        .With<Engine::Slider>([&](Engine::Slider& slider) {
            fill.Into(slider.fill);
            knob.Into(slider.handle);
            slider.SetTargetGraphic(knob.Get<Image>());
        });
}

Node TextField(std::string_view placeholderKey, const TextFieldOptions& options)
{
    const bool isMultiline = options.lines > 1;
    const TextAnchor align = isMultiline ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft;
    const Node placeholder = Body(placeholderKey, {.color = Palette::Muted, .align = align});
    const Node text = Body({}, {.align = align});
    TextStyle& style = text.Get<CommonText>()->EditStyle();
    style.wrap = isMultiline;
    // Typed markup is shown as it was typed and not applied as formatting.
    style.richText = false;
    style.minSize = 0;

    // The clip keeps long text inside the field. Placeholder and text fill the same window with
    // the same alignment, so typing starts where the placeholder stood.
    const Node window = Stack(placeholder.Fill(), text.Fill()).Fill({24, isMultiline ? 20.0f : 8.0f}).Clip();
    // Each line after the first adds 42: three lines make the field 84 taller than Touch. Lines
    // must be at least 1, or the field becomes lower than Touch.
    return Backed(Stack(window.Overlay()), "common_field")
        .Height(Metrics::Touch + 42 * static_cast<float>(options.lines - 1))
        .Name("Field")
        .Blocking()
        .With<InputField>([&](InputField& field) {
            text.Into(field.textComponent);
            placeholder.Into(field.placeholder);
            field.characterLimit = options.characterLimit;
            field.isPassword = options.isPassword;
            field.isMultiline = isMultiline;
            field.selectionColor = Palette::Rose.WithAlpha(0.3f);
            field.SetColors({.pressed = Color::White()});
        });
}

Node Gauge(Ref<Image>& fill, GaugeKind kind)
{
    // Into sets the caller's reference, so it must come before the two calls on fill below. The
    // gauge starts empty, and the caller moves it later through that same reference.
    const Node bar = Picture(GaugeSprites.at(static_cast<std::size_t>(kind))).Fill(2).Into(fill);
    fill->SetFillMethod(Image::FillMethod::FromLeft);
    fill->SetFillAmount(0);
    return Backed(Stack(bar), "common_gauge_track").Height(24).MinWidth(80);
}

Node ValueRow(std::string_view labelKey, const Node& value)
{
    return ValueRow(Label(labelKey, {.size = 26, .color = Palette::Muted}), value);
}

Node ValueRow(const Node& label, const Node& value)
{
    // The spacer takes the free width and pushes the value to the far end.
    return Well().Add(label, Spacer(), value);
}

Node Amount(std::string_view iconName)
{
    return Row({.spacing = 6, .justify = Justify::Center}, Icon(iconName, 40), Value());
}

Node ChangeRow()
{
    const Node title = Label({}, {.size = 26, .color = Palette::Muted});
    const Node before = Value({}, {.bold = false});
    const Node after = Value({}, {.color = Palette::Rose});
    // The arrow holder and both glyphs start hidden. The clips below address the glyphs as Up and
    // Down, so the names must be changed together.
    const Node arrow = Stack(Glyph("glyph_rise", 30, Palette::Rose).Name("Up").Hidden(),
                             Glyph("glyph_fall", 30, Palette::Sea).Name("Down").Hidden());
    const Node row = Well().Add(title.Grow(), before, Glyph("glyph_arrow", 28, Palette::Gold), after.MinWidth(64),
                                arrow.Size(30).Hidden());
    // The animator must be on the row before the row is handed to upDownAnimator below. It does
    // not play by itself, so no arrow is chosen until a clip is triggered.
    row.With<Animator>([](Animator& animator) {
        animator.playsAutomatically = false;
        animator.Add(ShowOnly(UIChangeDataController::UpTrigger, "Up", "Down"));
        animator.Add(ShowOnly(UIChangeDataController::DownTrigger, "Down", "Up"));
    });
    return row.With<UIChangeDataController>([&](UIChangeDataController& change) {
        title.Into(change.titleText);
        before.Into(change.beforeCountText);
        after.Into(change.afterCountText);
        arrow.Into(change.upDownArrow);
        row.Into(change.upDownAnimator);
    });
}

}
