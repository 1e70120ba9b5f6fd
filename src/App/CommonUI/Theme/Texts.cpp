/*
 * Makes the theme's text nodes. Each plain text function describes its look as a `Role` and passes
 * it with the caller's `TextOptions` to `MakeText`, where `Dress` sets style and colour before the
 * localized string is written. The section title, ribbon and tag put such texts into rows with
 * sprites, while `Digits` sets up a number made of digit sprites.
 */
#include "App/CommonUI/Theme/Theme.h"

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Shadow.h"
#include "Vestra/CommonUI/ActionLinkText.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"
#include "Vestra/CommonUI/NumberDisplay/NumberDisplayView.h"

namespace App::CommonUI::Theme
{

namespace
{

using Vestra::CommonUI::ConstFont;

// The defaults are the look of `Body`, which passes an empty role; the other functions name only
// what differs. Changing a default therefore changes several kinds of text at once.
struct Role
{
    FontFamily font = FontFamily::Sans;
    float size = TypeSize::Body;
    Color color = Palette::Ink;
    TextAnchor align = TextAnchor::MiddleCenter;
    bool bold = false;
    bool singleLine = false;
    /// How far, of its size, a text shrinks before it runs over its place.
    float smallestShare = 0.6f;
};

/// A figure comes from the server and may have any number of digits: it shrinks as far as its place asks rather than
/// run over what stands beside it.
constexpr float FigureShare = 0.05f;
constexpr float LineSpacing = 1.15f;

TextStyle StyleOf(const Role& role, const TextOptions& options)
{
    const float size = options.size.value_or(role.size);
    // Either side can ask for a single line, but options cannot take it back: a `Label` never
    // wraps, whatever the caller passes.
    const bool singleLine = role.singleLine || options.singleLine;
    // The smallest size follows the size in use, not the role's own. At 28 most texts stop
    // shrinking at 16.8, while a `Value`, with its share of 0.05, may go down to 1.4.
    return {.font = role.font,
            .size = size,
            .bold = options.bold.value_or(role.bold),
            .alignment = options.align.value_or(role.align),
            .lineSpacing = LineSpacing,
            .wrap = !singleLine,
            .minSize = size * role.smallestShare};
}

void Dress(CommonText& text, const Role& role, const TextOptions& options)
{
    text.SetStyle(StyleOf(role, options));
    // An explicit colour wins, then white for text on a picture, then the role's colour.
    text.SetColor(options.color.value_or(options.onPicture ? Color::White() : role.color));
    text.textStyleType = options.preset.empty() ? ConstFont::TextStyleType::None : ConstFont::TextStyleType::Custom;
    text.textFontSize = ConstFont::TextFontSize::None;
    text.ignoreLineSpacingConfig = true;
    text.textColorType = options.preset;
    text.disableTextColorType = "Disabled";
}

/// The text is written now and not left to `CommonText::key`, which would undo a controller's own at the start.
template <class Widget = CommonText>
Node MakeText(std::string_view key, const Role& role, const TextOptions& options)
{
    // An idle fitter keeps the text from adding one that would override the layout.
    const Node node = Node().With<ContentSizeFitter>().With<Widget>([&](CommonText& text) {
        // The widget is taken as a `CommonText&`, so `Widget` has to derive from it, as
        // `ActionLinkText` does for `LinkText`.
        Dress(text, role, options);
        if (!key.empty())
            text.SetText(LanguageManager::Instance().LocalizeText(key));
    });
    // The result of `With` can be dropped because `Node` is a handle: the shadow lands on the same
    // node that is returned below.
    if (options.onPicture)
        node.With<Shadow>([](Shadow& shadow) {
            shadow.SetColor(Palette::Night.WithAlpha(0.7f));
            shadow.SetDistance({1, -2});
        });
    return node;
}

}

Node Title(std::string_view key, const TextOptions& options)
{
    return MakeText(key, {.font = FontFamily::Serif, .size = TypeSize::Title, .bold = true}, options);
}

Node Heading(std::string_view key, const TextOptions& options)
{
    return MakeText(key, {.font = FontFamily::Serif, .size = TypeSize::Heading, .bold = true}, options);
}

Node Body(std::string_view key, const TextOptions& options)
{
    return MakeText(key, {}, options);
}

Node Paragraph(std::string_view key, const TextOptions& options)
{
    return MakeText(key, {.size = 26, .align = TextAnchor::UpperLeft}, options);
}

Node Caption(std::string_view key, const TextOptions& options)
{
    return MakeText(key, {.size = TypeSize::Caption, .color = Palette::Muted}, options);
}

Node Label(std::string_view key, const TextOptions& options)
{
    return MakeText(key, {.align = TextAnchor::MiddleLeft, .singleLine = true}, options);
}

Node Value(std::string_view key, const TextOptions& options)
{
    return MakeText(key,
                    {.align = TextAnchor::MiddleRight, .bold = true, .singleLine = true, .smallestShare = FigureShare},
                    options);
}

Node LinkText(std::string_view key, const TextOptions& options)
{
    // The link colour is a string and repeats the value of `Palette::Sea` by hand, so the two have
    // to be changed together.
    return MakeText<ActionLinkText>(key, {.size = 26, .align = TextAnchor::UpperLeft}, options)
        // The theme's sea.
        .With<ActionLinkText>([](ActionLinkText& text) { text.actionLinkColor = "#2C7384"; });
}

Node SectionTitle(std::string_view key)
{
    return Row({.spacing = Space::M, .justify = Justify::Center}, Picture("common_flourish_left").Size(96, 32),
               Heading(key, {.size = 30, .singleLine = true}), Picture("common_flourish_right").Size(96, 32));
}

Node Ribbon(std::string_view key)
{
    // The ribbon's height is fixed, which leaves no room for a second line. With 64 of padding on
    // either side, its least width of 280 gives the text 152; a longer heading widens the ribbon.
    const Node row = Row({.padding = {64, 2, 64, 12}, .justify = Justify::Center},
                         Heading(key, {.size = TypeSize::Body, .color = Color::White(), .singleLine = true}));
    return Backed(row, "common_ribbon").Height(64).MinWidth(280).AlignSelf(Align::Center);
}

Node Tag(std::string_view key, Color color)
{
    // `color` tints only the pill; the text stays white, so the colour has to be dark enough to
    // read it on.
    const Node row =
        Row({.padding = {16, 0}, .justify = Justify::Center},
            Body(key, {.size = TypeSize::Tiny, .color = Color::White(), .bold = true, .singleLine = true}));
    return Backed(row, "shape_pill").Tint(color).Height(36).AlignSelf(Align::Center);
}

Node Digits()
{
    // The node is made first so that the view it carries can take this same node as its
    // `contents`.
    const Node node = Node().Height(60);
    return node.With<NumberDisplayView>([&](NumberDisplayView& view) {
        node.Into(view.contents);
        view.alignment = NumberDisplayView::Alignment::Center;
        view.commaSeparation = true;
        view.comma = Sprite::Find("digit_comma");
        // The index is both the digit and the end of the sprite's name: `digits[7]` gets
        // "digit_7".
        for (std::size_t i = 0; i < view.digits.size(); ++i)
            view.digits[i] = Sprite::Find("digit_" + std::to_string(i));
    });
}

}
