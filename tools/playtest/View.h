#pragma once

#include "Engine/Core/SceneObject.h"

/// What a player sees of the running client.
namespace Playtest
{

using namespace Engine;

struct Control
{
    Ref<SceneObject> object;
    /// Unique among the controls of one moment: repeats get "[1]", "[2]" ..., from the top left.
    std::string path;
    std::string text;
    /// Pixels of the picture, from its top left.
    Rect rect;
    /// Where a tap reaches it, in the same pixels.
    Vec2 point;
};

namespace View
{

/// The scene loaded last.
std::string Scene();
bool TakesInput();
/// Whether a request, download or scene load is under way.
bool IsLoading();
/// Whether a dialog or popup is opening or closing.
bool IsDialogMoving();

/// Those that a tap would reach, were input taken; from the top left.
std::vector<Control> Controls();
/// By the end of its path, by some of the names along its path ("Dialog/Yes"), or else by its text.
std::optional<Control> FindControl(std::string_view query);
/// Those on a page of a paged view that stand out across its edges, where they would lie on the next page.
std::vector<Control> OffTheirPages();
std::vector<std::string> Texts();
/// Those that show a place of a format, such as "{0}", that nothing filled.
std::vector<std::string> UnfilledFormats();
/// Those that show a figure of four digits or more without its thousands' separator, as every figure has.
std::vector<std::string> UnseparatedNumbers();
/// The texts of controls that run past their control's edges, or past their own area even when shrunk, each after
/// its control's path.
std::vector<std::string> OverflowingLabels();
/// The texts on show that run past their own area even when shrunk, over what lies beside them, or past a side of the
/// screen, each after its object's path. A story's line may hang a letter that may not begin a line past its end, into
/// the room that the line's window or row leaves beside it.
std::vector<std::string> OverflowingTexts();
/// Those shown on one of the theme's panels in a colour too near the panel's own to be read: under 3 to 1, the least
/// that large text may have.
std::vector<std::string> FaintTexts();
/// The texts and pictures of a control that one of the theme's panels of the same control is drawn over, each after
/// its control's path: a chosen cell whose highlight hides what the cell tells, say.
std::vector<std::string> CoveredContent();
/// How plainly two controls' pictures tell apart as drawn now: the contrast between their average colours, from 1 for
/// alike to 21 for black against white. A selection shown by colour alone asks at least 3 to 1.
float ContrastBetween(const Control& one, const Control& other);
/// A text drawn too near the colour of what lies under it to be read.
struct DimText
{
    std::string text;
    /// The colour of its glyphs that stand out least, and the sprite (or else the kind of drawable) under its middle.
    std::string color, under;
    /// What the text reaches against the pixels under its glyphs, and the least that its size asks: WCAG's 4.5 to 1,
    /// or 3 to 1 for large text.
    float contrast = 0, least = 0;
};
void PrintTo(const DimText& text, std::ostream* out);

/// Those that the player reads now (that are neither on a control that cannot be used nor covered by a dialog or
/// anything else) and that stand out too little from what the renderer draws under their glyphs. Draws the screen
/// twice.
std::vector<DimText> DimTexts();
/// The texts on show whose lines wrap inside a word of the dictionary or a name in corner brackets, each with a "|"
/// where it breaks: a word too wide for its line is a text too long, or a box too narrow, for its place.
std::vector<std::string> WordsBrokenAcrossLines();
/// The paths of the open dialogs and popups.
std::vector<std::string> Dialogs();
/// What each open dialog or popup shows, in the order they opened: the type of the first of the game's own components
/// in the copy of its content template; empty for a frame with no content of its own.
std::vector<std::string> DialogKinds();
/// The kind of the open dialog or popup drawn over the others; empty when none is open.
std::string TopDialogKind();

/// Between the picture's pixels and the engine's, whose y points up.
Vec2 FlipY(Vec2 point);

}

}
