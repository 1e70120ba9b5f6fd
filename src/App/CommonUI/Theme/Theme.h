#pragma once

// The pieces that every layout is made of; docs/theme.md is their catalogue. A `key` is looked up in the string table
// as the layout is built. Leave it out for a text that the controller writes.

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Theme/Style.h"
#include "Engine/UI/Node.h"
#include "Engine/UI/RawImage.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/CommonUI/Badge.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/CommonText.h"

namespace App::CommonUI::Theme
{

// Screens

struct ScreenOptions
{
    Backdrop backdrop = Backdrop::Garden;
    /// Whether the content keeps clear of that bar.
    bool header = true;
    bool footer = true;
    Insets padding{Metrics::ScreenMargin, Space::M};
};

/// A canvas that covers the display.
Node Layer(int sortOrder = SortOrder::Screen);
/// A screen's own layer, which a story or a movie hides by switching the main camera off.
Node MainLayer();
Node BackdropPicture(Backdrop backdrop);
/// The room between the bars; its children lie over one another.
Node ScreenArea(const ScreenOptions& options = {});

/// A layer with a backdrop, and the children in its `ScreenArea`. `Add` dialogs and full-bleed overlays to the result.
template <NodeChild... Children>
Node Screen(const ScreenOptions& options, const Children&... children)
{
    return MainLayer().Add(BackdropPicture(options.backdrop), ScreenArea(options).Add(children...));
}

template <NodeChild... Children>
Node Screen(Backdrop backdrop, const Children&... children)
{
    return Screen(ScreenOptions{.backdrop = backdrop}, children...);
}

/// Dims whatever lies behind it, and keeps taps from it.
Node Scrim();

// Panels

/// Gives a row, column or stack of your own a panel's looks, or those of any sliced sprite.
Node Backed(const Node& node, PanelKind kind);
Node Backed(const Node& node, std::string_view spriteName);

/// A padded column.
Node Panel(PanelKind kind = PanelKind::Plain);

template <NodeChild... Children>
Node Panel(PanelKind kind, const Children&... children)
{
    return Panel(kind).Add(children...);
}

template <NodeChild... Children>
Node Panel(const Node& first, const Children&... children)
{
    return Panel().Add(first, children...);
}

/// How a dialog's content spreads over a panel taller than itself: its gaps widen a little, and what is left is shared
/// above and below.
constexpr LineOptions DialogColumn{
    .spacing = Space::M, .padding = {0, Space::S}, .justify = Justify::SpaceEvenly, .maxSpread = Space::M};

/// The column inside the dialog frame. It fills the content area as `DialogColumn`; taller content scrolls.
template <NodeChild... Children>
Node DialogContent(const Children&... children)
{
    return Column(DialogColumn, children...).Grow();
}

/// The panel of a popup, in the middle of the display.
template <NodeChild... Children>
Node PopupPanel(const Children&... children)
{
    return Panel(PanelKind::Ornate, children...).Width(Metrics::DialogWidth).Anchor(Corner::Center);
}

/// How far a scrollbar stands out to the right of what it scrolls. Leave this much room beside a scroll area that
/// fills a page, or its bar lies on the next page.
inline constexpr float ScrollbarReach = 14;

/// Scrolls a column, with a slim scrollbar. Give it a height, or let it grow.
Node ScrollArea(const Node& content);
/// The slim scrollbar of a scroll rect, to be added to the same node.
Node ScrollbarOf(ScrollRect& scroll);

// Texts: each is a `CommonText`.

struct TextOptions
{
    std::optional<float> size;
    std::optional<Color> color;
    std::optional<TextAnchor> align;
    std::optional<bool> bold;
    /// Shrinks to fit instead of wrapping.
    bool singleLine = false;
    /// White with a shadow, for text on a picture or a dark panel.
    bool onPicture = false;
    /// A preset of the text-colour setting, which then owns the colour: for texts that are switched with
    /// `SetTextColor` or `SetEnabledColor`. All others take `SetColor`.
    std::string_view preset;
};

/// Large and serif.
Node Title(std::string_view key = {}, const TextOptions& options = {});
/// Serif.
Node Heading(std::string_view key = {}, const TextOptions& options = {});
/// Centred, and wraps.
Node Body(std::string_view key = {}, const TextOptions& options = {});
/// From the left, and wraps.
Node Paragraph(std::string_view key = {}, const TextOptions& options = {});
/// Small, muted and centred.
Node Caption(std::string_view key = {}, const TextOptions& options = {});
/// One line from the left: a name.
Node Label(std::string_view key = {}, const TextOptions& options = {});
/// One bold line from the right: a number.
Node Value(std::string_view key = {}, const TextOptions& options = {});
/// A `Paragraph` that is an `ActionLinkText`.
Node LinkText(std::string_view key = {}, const TextOptions& options = {});

/// A heading between two flourishes.
Node SectionTitle(std::string_view key = {});
/// White on a rose ribbon.
Node Ribbon(std::string_view key = {});
/// A small coloured pill.
Node Tag(std::string_view key = {}, Color color = Palette::Rose);
/// A `NumberDisplayView`, centred and with separators.
Node Digits();

// Pictures

/// An `AtlasImage` over the art folder "icons": features (icon_*) and currencies (common_icon_*, story_icon_*).
Node Icon(std::string_view spriteName = {}, float size = 44);
/// An `AtlasImage` over any art folder. Give it a size when its sprite comes at run time.
Node AtlasPicture(std::string_view atlas, std::string_view spriteName = {});
/// One of the plain signs (glyph_*), in any colour.
Node Glyph(std::string_view spriteName, float size = 36, Color color = Palette::Bronze);
/// A `RawImage` that shows a whole texture in a square well.
Node Thumbnail(float size = 120);
Node Stars(int count, float size = 30);
/// Ornamental, between sections.
Node Divider();
/// A hairline, between rows.
Node Rule();

// Buttons: each is a `CommonButton`, named after its key or sprite until you name it.

struct ButtonOptions
{
    ButtonKind kind = ButtonKind::Positive;
    ButtonSize size = ButtonSize::Medium;
    /// An icon or glyph before the label.
    std::string_view icon;
};

Node Button(std::string_view key = {}, ButtonKind kind = ButtonKind::Positive);
Node Button(std::string_view key, const ButtonOptions& options);
Node SmallButton(std::string_view key = {}, ButtonKind kind = ButtonKind::Sub);
/// A button's plate and size round a face of your own, whose texts are made by `ButtonLabel`.
Node ButtonPlate(const Node& face, ButtonKind kind = ButtonKind::Positive, ButtonSize size = ButtonSize::Medium);
Node ButtonLabel(std::string_view key, ButtonKind kind, float size = TypeSize::Body);

/// Round, with a glyph or an icon.
Node IconButton(std::string_view spriteName);
Node CloseButton();
/// Turns a page; `side` is left or right.
Node ArrowButton(Edge side);
/// An icon over its label, with a badge: an entry of a menu.
Node MenuButton(std::string_view iconName, std::string_view key);
/// A row, column or stack on a white card that can be tapped.
Node CellButton(const Node& node);
/// Makes anything a button. Its first picture darkens while it is pressed or disabled.
Node Tappable(const Node& node);
/// Shows `IsSelected`, and ignores taps while selected.
Node Tab(std::string_view key = {});
/// Shows `IsSelected`: a filter, or one of a few modes.
Node Chip(std::string_view key = {});
/// A picker entry: a button with a `PickerContainerController` and a radio or check mark.
Node Option(std::string_view key = {}, ToggleKind mark = ToggleKind::Radio);

/// A hidden `Badge` on its parent's upper right corner.
Node Badge();
/// Gives a button its `badge`.
Node Badged(const Node& button);
/// Lets every tap through, for steppers and page turns.
Node Unthrottled(const Node& button);

// Input

/// A `CommonToggle`; with a key, a whole row that is labelled.
Node Toggle(std::string_view key = {}, ToggleKind kind = ToggleKind::Switch);
/// An engine `Slider` from 0 to 1.
Node Slider();

struct TextFieldOptions
{
    int characterLimit = 0;
    bool isPassword = false;
    int lines = 1;
};

/// An `InputField`.
Node TextField(std::string_view placeholderKey = {}, const TextFieldOptions& options = {});

// Values

/// `fill` shows the value with `SetFillAmount`.
Node Gauge(Ref<Image>& fill, GaugeKind kind = GaugeKind::Rose);
/// A label on the left and anything on the right, in a well.
Node ValueRow(std::string_view labelKey, const Node& value);
Node ValueRow(const Node& label, const Node& value);
/// A currency's icon and a `Value`.
Node Amount(std::string_view iconName);
/// A `UIChangeDataController`: a title, and a value before and after.
Node ChangeRow();

}
