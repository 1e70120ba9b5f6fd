#pragma once

#include "Engine/Core/Math.h"

namespace App::CommonUI::Theme
{

struct Palette
{
    static constexpr Color Ink = Color::Rgb(0x54403F);
    static constexpr Color Muted = Color::Rgb(0x75615B);
    static constexpr Color Faint = Color::Rgb(0xB5A69E);
    static constexpr Color Rose = Color::Rgb(0xB03A60);
    static constexpr Color Blush = Color::Rgb(0xFBE3E8);
    static constexpr Color Gold = Color::Rgb(0xC9A45C);
    /// Gold that is dark enough for text.
    static constexpr Color Bronze = Color::Rgb(0x83601F);
    static constexpr Color Line = Color::Rgb(0xE9DAB9);
    static constexpr Color Sea = Color::Rgb(0x2C7384);
    static constexpr Color Warning = Color::Rgb(0xC22E3A);
    static constexpr Color Ivory = Color::Rgb(0xFFFCF6);
    static constexpr Color Cream = Color::Rgb(0xF8EFE2);
    static constexpr Color Night = Color::Rgb(0x33294A);
    /// Behind dialogs.
    static constexpr Color Scrim = Color::Rgb(0x2A1C2E, 0.58f);
};

struct TypeSize
{
    static constexpr float Tiny = 20, Caption = 24, Body = 28, Heading = 34, Title = 46;
};

struct Space
{
    static constexpr float XS = 4, S = 10, M = 18, L = 28, XL = 44;
};

struct Metrics
{
    static constexpr float Touch = 88;
    /// What the bars cover of a screen.
    static constexpr float Header = 112, Footer = 136;
    static constexpr float ScreenMargin = 24;
    static constexpr float DialogWidth = 690;
    /// The width that a dialog's content gets.
    static constexpr float DialogContentWidth = 610;
};

/// Canvas orders, from the back.
struct SortOrder
{
    static constexpr int Screen = 0;
    /// Above a screen's own content, below the bars.
    static constexpr int ScreenOverlay = 500;
    static constexpr int HeaderFooter = 1000;
    static constexpr int Menu = 1100;
    static constexpr int FadeCover = 2000;
    static constexpr int Dialog = 3000;
    static constexpr int Foremost = 4400;
    static constexpr int Toast = 4500;
    static constexpr int Connecting = 4600;
    static constexpr int ForcedNotice = 5000;
    static constexpr int TapEffect = 6000;

    /// For a frame's order in layer: 0 dialogs, 10 popups, 11 dialogs over popups, 20 the forced notice.
    static constexpr int OfFrame(int orderInLayer) { return Dialog + 100 * orderInLayer; }
};

static_assert(SortOrder::OfFrame(20) == SortOrder::ForcedNotice);

/// `Night` is the only dark one.
enum class Backdrop
{
    None,
    Garden,
    Harbour,
    Dusk,
    Night,
    Paper,
    Boutique,
    Festival
};

enum class PanelKind
{
    /// Ivory with a fine gold edge.
    Plain,
    /// With flourishes in the corners, for the main piece of a screen or popup.
    Ornate,
    /// A white card: a row of a list.
    Cell,
    Selected,
    /// A cream well inside another panel.
    Inset,
    /// Frosted white, and dusky with light text: over pictures.
    Glass,
    Dark,
    Balloon,
};

enum class ButtonKind
{
    /// Rose: the thing to do.
    Positive,
    /// Ivory, with the cancelling sound.
    Negative,
    /// Outlined in rose: anything of second rank.
    Sub,
    /// Gold: premium and paid actions.
    Special,
    /// Sea blue: rewarded adverts.
    Ads,
};

enum class ButtonSize
{
    Small,
    Medium,
    Large
};
enum class ToggleKind
{
    Switch,
    Check,
    Radio
};
enum class GaugeKind
{
    Rose,
    Gold,
    Sea
};

}

namespace App
{
using CommonUI::Theme::Backdrop;
using CommonUI::Theme::ButtonKind;
using CommonUI::Theme::ButtonSize;
using CommonUI::Theme::GaugeKind;
using CommonUI::Theme::Metrics;
using CommonUI::Theme::Palette;
using CommonUI::Theme::PanelKind;
using CommonUI::Theme::SortOrder;
using CommonUI::Theme::Space;
using CommonUI::Theme::ToggleKind;
using CommonUI::Theme::TypeSize;
}
