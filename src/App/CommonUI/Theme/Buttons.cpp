/*
 * Builds the buttons of the theme, from plain text buttons to tabs, chips, options and badges.
 * Most go through WithPlates, which puts a background sprite on a node and adds a CommonButton
 * that swaps sprites; Tappable and Option add the button without plates. Helpers such as
 * WithLabel, Selecting, Badged and Unthrottled then change that CommonButton, so they must come
 * after the step that adds it. Looks by kind and by size come from two tables indexed by the enum
 * values.
 */
#include "App/CommonUI/Theme/Theme.h"

#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::CommonUI::Theme
{

namespace
{

using Transition = Selectable::Transition;

struct KindLook
{
    // A prefix, not a whole sprite name: ButtonPlate appends "_on" and "_pressed", so
    // "common_button_sub" gives "common_button_sub_on".
    std::string_view plate;
    std::string_view textPreset;
    // Tints an icon only when its name starts with "glyph_"; IconOrGlyph ignores it for other
    // icons.
    Color glyph;
};

/// By `ButtonKind`.
constexpr std::array<KindLook, 5> KindLooks{{
    {"common_button_positive", "Light", Color::White()},
    {"common_button_negative", "Default", Palette::Bronze},
    {"common_button_sub", "Accent", Palette::Rose},
    {"common_button_special", "Light", Color::White()},
    {"common_button_ads", "Light", Color::White()},
}};

struct SizeLook
{
    float width, height, text, padding;
};

/// By `ButtonSize`.
constexpr std::array<SizeLook, 3> SizeLooks{{{180, 68, 24, 18}, {280, 92, 30, 24}, {460, 108, 34, 32}}};

const KindLook& LookOf(ButtonKind kind)
{
    // The enum value is the row number, so the table must keep the order of the enum. A value past
    // the last row makes at() throw.
    return KindLooks.at(static_cast<std::size_t>(kind));
}

const SizeLook& LookOf(ButtonSize size)
{
    return SizeLooks.at(static_cast<std::size_t>(size));
}

struct Plates
{
    std::string normal, pressed, disabled;
};

Node WithPlates(const Node& node, const Plates& plates)
{
    // The plate goes on first, because the button takes the node's Image as the graphic whose
    // sprite it swaps.
    return Backed(node, plates.normal).Blocking().With<CommonButton>([&](CommonButton& button) {
        button.SetTargetGraphic(node.Get<Image>());
        button.SetTransition(Transition::SpriteSwap);
        button.SetSpriteState({.pressed = Sprite::Find(plates.pressed), .disabled = Sprite::Find(plates.disabled)});
    });
}

Node WithLabel(const Node& button, const Node& label, std::string_view key)
{
    // The label is passed in because it may lie deeper in the button, for example in a row beside
    // an icon. The node is named after the text key, not the localized text.
    label.Into(button.Get<CommonButton>()->buttonText);
    return button.Name(std::string(key));
}

/// Widens the touch target of a control that is drawn smaller than a finger.
Node Reaching(const Node& control, float side)
{
    // Half of what is missing goes on each edge: were Touch 100, a side of 68 would get a reach of
    // 16. A side above Touch would give a negative reach, which is why ButtonPlate compares first.
    return control.With<HitArea>([=](HitArea& area) { area.reach = (Metrics::Touch - side) / 2; });
}

Node IconOrGlyph(std::string_view spriteName, float size, Color glyphColor)
{
    // Glyphs are drawn at 80 percent of the size asked for: "glyph_close" at 48 comes out at 38.4.
    return spriteName.starts_with("glyph_") ? Glyph(spriteName, size * 0.8f, glyphColor) : Icon(spriteName, size);
}

Node Selecting(const Node& button, const std::string& selectedSprite, bool isTab)
{
    // Adds toggle behaviour to a button that already has its plates. The selected sprite is
    // separate from the three plates.
    return Unthrottled(button).With<CommonButton>([&](CommonButton& toggle) {
        toggle.isToggleMode = true;
        toggle.isTab = isTab;
        toggle.enablePointerExit = true;
        toggle.selectedSprite = Sprite::Find(selectedSprite);
    });
}

}

Node ButtonLabel(std::string_view key, ButtonKind kind, float size)
{
    return Body(key, {.size = size, .bold = true, .singleLine = true, .preset = LookOf(kind).textPreset});
}

Node ButtonPlate(const Node& face, ButtonKind kind, ButtonSize size)
{
    const SizeLook& look = LookOf(size);
    const std::string plate(LookOf(kind).plate);
    const Node row = Row({.padding = {look.padding, 0, look.padding, 5}, .justify = Justify::Center}, face);
    // The disabled plate is the same for every kind, so a disabled button shows its kind only
    // through its text and icon.
    const Node button = WithPlates(row, {plate + "_on", plate + "_pressed", "common_button_off"});
    if (kind == ButtonKind::Negative)
        button.Get<CommonButton>()->playSoundType = CommonButton::SePlayType::Negative;
    if (look.height < Metrics::Touch)
        Reaching(button, look.height);
    return button.Size(look.width, look.height);
}

Node Button(std::string_view key, const ButtonOptions& options)
{
    // An icon follows the text size of the button. For a Small button that is 24 * 1.4 = 33.6, and
    // a glyph is then drawn at 26.88.
    const float textSize = LookOf(options.size).text;
    const Node label = ButtonLabel(key, options.kind, textSize);
    const Node face =
        options.icon.empty()
            ? label
            : Row({.spacing = Space::S}, IconOrGlyph(options.icon, textSize * 1.4f, LookOf(options.kind).glyph), label);
    return WithLabel(ButtonPlate(face, options.kind, options.size), label, key);
}

Node Button(std::string_view key, ButtonKind kind)
{
    return Button(key, ButtonOptions{.kind = kind});
}

Node SmallButton(std::string_view key, ButtonKind kind)
{
    return Button(key, {.kind = kind, .size = ButtonSize::Small});
}

Node IconButton(std::string_view spriteName)
{
    return WithPlates(Stack(IconOrGlyph(spriteName, 48, Palette::Bronze)),
                      {"common_button_round_on", "common_button_round_pressed", "common_button_round_off"})
        .Size(Metrics::Touch)
        .Name(std::string(spriteName));
}

Node CloseButton()
{
    // The second Name replaces the sprite name that IconButton gave the node.
    return IconButton("glyph_close").Name("Close").With<CommonButton>([](CommonButton& button) {
        button.playSoundType = CommonButton::SePlayType::Negative;
    });
}

Node ArrowButton(Edge side)
{
    // The picture is 52 by 72 inside a square of the touch size, so the button is larger than the
    // arrow. SwipeArrowsLayout animates the nodes by the names Previous and Next, so a new name
    // here must be made there too.
    const bool isLeft = side == Edge::Left;
    const Node arrow = Picture(isLeft ? "common_arrow_left" : "common_arrow_right").Size(52, 72);
    const Node button = Unthrottled(Tappable(Stack(arrow).Size(Metrics::Touch)));
    // At the end of the pages it fades; darkened, it would look the heavier of the two.
    button.Get<CommonButton>()->buttonTransitionColorType = CommonButton::ButtonTransitionColorType::Light;
    return button.Name(isLeft ? "Previous" : "Next");
}

Node MenuButton(std::string_view iconName, std::string_view key)
{
    const Node label = Body(key, {.size = TypeSize::Caption, .bold = true, .singleLine = true, .preset = "Default"});
    const Node face =
        Column({.padding = {Space::S, Space::S, Space::S, 14}, .justify = Justify::Center}, Icon(iconName, 84), label);
    return Badged(WithLabel(CellButton(face), label, key));
}

Node CellButton(const Node& node)
{
    return WithPlates(node, {"common_panel_cell", "common_panel_cell_pressed", "common_panel_inset"});
}

Node Tappable(const Node& node)
{
    // The first Image or RawImage found becomes the target graphic; texts are passed over. When
    // there is none, no target is set here, but the node still becomes a button.
    const auto graphics = node->GetComponentsInChildren<Graphic>();
    const auto picture = std::ranges::find_if(
        graphics, [](const Ref<Graphic>& graphic) { return graphic.As<Image>() || graphic.As<RawImage>(); });
    return node.Blocking().With<CommonButton>([&](CommonButton& button) {
        button.tintDisableColor = true;
        if (picture != graphics.end())
            button.SetTargetGraphic(*picture);
    });
}

Node Tab(std::string_view key)
{
    const Node label = Body(key, {.size = 26, .bold = true, .singleLine = true, .preset = "Tab"});
    const Node row = Row({.padding = {14, 4, 14, 0}, .justify = Justify::Center}, label);
    // The pressed plate is also the selected sprite, so a tab already looks selected while it is
    // held down. The 76 given to Reaching must match the height.
    const Node tab = WithPlates(row, {"common_tab_off", "common_tab_on", "common_tab_off"}).Height(76);
    return Badged(Selecting(WithLabel(Reaching(tab, 76), label, key), "common_tab_on", true));
}

Node Chip(std::string_view key)
{
    const Node label = Body(key, {.size = TypeSize::Caption, .bold = true, .singleLine = true, .preset = "Tab"});
    const Node row = Row({.padding = {24, 0, 24, 5}, .justify = Justify::Center}, label);
    const Node chip =
        WithPlates(row, {"common_button_negative_on", "common_button_positive_pressed", "common_button_off"});
    // Unselected chips borrow the negative button's plate, and pressed or selected ones the
    // positive button's.
    return Selecting(WithLabel(Reaching(chip.Height(68).MinWidth(120), 68), label, key), "common_button_positive_on",
                     false);
}

Node Option(std::string_view key, ToggleKind mark)
{
    const std::string markSprite = mark == ToggleKind::Check ? "common_check" : "common_radio";
    // Each look is a whole background with its mark. Both lie in the row and fill it, and the
    // picker container is given both objects; a new entry starts with the off look showing.
    const auto look = [&](PanelKind panel, const char* state) {
        return Backed(Stack(Picture(markSprite + state).Size(48).Anchor(Corner::Left, {20, 1})), panel).Fill();
    };
    const Node on = look(PanelKind::Selected, "_on").Hidden();
    const Node off = look(PanelKind::Cell, "_off");
    const Node label = Label(key, {.preset = "Option"});
    // The left padding clears the mark: it starts at 20 and is 48 wide, so it ends at 68 and
    // leaves 14 before the text.
    const Node entry = Row({.padding = {82, 0, 20, 3}}, off, on, label.Grow()).Height(Metrics::Touch).Blocking();
    entry.With<CommonButton>([](CommonButton& button) {
        // No transition, since the look is carried by the two objects and not by a sprite of the
        // button.
        button.SetTransition(Transition::None);
        button.isToggleMode = true;
    });
    entry.With<PickerContainerController>([&](PickerContainerController& container) {
        label.Into(container.text);
        on.Into(container.onObject);
        off.Into(container.offObject);
    });
    return Unthrottled(WithLabel(entry, label, key));
}

Node Badge()
{
    const Node text = Body({}, {.size = TypeSize::Tiny, .color = Color::White(), .bold = true, .singleLine = true});
    // Set directly as text, without a key, so it is not localized.
    text.Get<CommonText>()->SetText("!");
    const Node plate = Backed(Row({.padding = {11, 0}, .justify = Justify::Center}, text), "common_badge");
    plate.With<App::Badge>([&](App::Badge& badge) {
        plate.Into(badge.badgeBackgroundImage);
        text.Into(badge.badgeText);
    });
    return plate.Name("Badge").Height(40).MinWidth(40).Anchor(Corner::TopRight, {6, 8}).Overlay().Hidden();
}

Node Badged(const Node& button)
{
    // Into fills the button's badge reference as the badge is added. TabPage later reads that
    // reference from a finished tab.
    return button.Add(Badge().Into(button.Get<CommonButton>()->badge));
}

Node Unthrottled(const Node& button)
{
    button.Get<CommonButton>()->buttonTimeSpan = CommonButton::ButtonTimeSpan::None;
    return button;
}

}
