/*
 * Edits a text and shows it through a separate text component. Keys and typed text arrive through
 * subscriptions that live from Activate to Deactivate, and the player's edits pass through
 * Replace, which filters, stores, moves the caret and only then tells the listeners. The caret is
 * a byte offset into the stored text, while the shown text may hold asterisks or an unfinished
 * composition, so offsets are converted between the two. While the field is focused, each late
 * frame redraws the caret and scrolls the text to it.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Clock.h"
#include "Engine/Data/Unicode.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Input.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine
{

namespace
{

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 0.55;

/// The byte offsets at which a caret can stand, both ends included.
std::vector<std::size_t> CaretStops(std::string_view text)
{
    std::vector<std::size_t> stops{0};
    for (const std::string& grapheme : Unicode::Graphemes(text))
        stops.push_back(stops.back() + grapheme.size());
    return stops;
}

// The last stop strictly before the offset, or 0 at the start. In "aé" the stops are 0, 1 and 3,
// so Backspace at 3 removes both bytes of the accented letter.
std::size_t StopBefore(std::string_view text, std::size_t offset)
{
    const std::vector<std::size_t> stops = CaretStops(text);
    const auto at = std::ranges::lower_bound(stops, offset);
    return at == stops.begin() ? 0 : *std::prev(at);
}

std::size_t StopAfter(std::string_view text, std::size_t offset)
{
    const std::vector<std::size_t> stops = CaretStops(text);
    const auto after = std::ranges::upper_bound(stops, offset);
    return after == stops.end() ? text.size() : *after;
}

Rect ScreenRectOf(const SceneObject& object)
{
    const auto corners = object.WorldCorners();
    return Rect::FromCorners(Camera::WorldToScreen(corners[0]), Camera::WorldToScreen(corners[2]));
}

}

std::string InputField::Accept(std::string_view value, int room) const
{
    std::u32string letters = Unicode::ToUtf32(value);
    // Tabs and carriage returns go too. In a field of one line, a pasted "a\nb" becomes "ab".
    std::erase_if(letters, [this](char32_t letter) { return letter < U' ' && !(letter == U'\n' && isMultiline); });
    const std::string accepted = Unicode::ToUtf8(letters);
    // Room counts UTF-16 units and is negative when the text is already over the limit, hence the
    // floor of 0. Without a limit it is ignored.
    return characterLimit > 0 ? Unicode::Utf16Substring(accepted, 0, std::max(room, 0)) : accepted;
}

void InputField::SetText(std::string_view value)
{
    std::string next = Accept(value, characterLimit);
    if (next == text)
        return;
    // A listener that rewrites what was typed keeps the caret as many characters from the end.
    const std::size_t following = Unicode::Graphemes(std::string_view(text).substr(editing->caret)).size();
    text = std::move(next);
    // With "hello" and the caret at 3, two graphemes follow. A listener's "HELLO!" has stops 0 to
    // 6, so the caret goes to 4.
    const std::vector<std::size_t> stops = CaretStops(text);
    MoveCaret(stops[stops.size() - 1 - std::min(following, stops.size() - 1)]);
    // Listeners get a copy, because one that calls SetText again changes the field's own string
    // while the reference is in use.
    valueChanged.Raise(std::string(text));
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view insertion)
{
    // A selection of everything overrides the given range, so typing, pasting or erasing replaces
    // the whole text.
    if (editing->isAllSelected)
    {
        from = 0;
        to = text.size();
    }
    std::string next = std::string(text).erase(from, to - from);
    // The limit applies to what is left after the removal: with a limit of 5 and "abc" kept,
    // "wxyz" goes in as "wx".
    const std::string accepted = Accept(insertion, characterLimit - Unicode::Utf16Length(next));
    next.insert(from, accepted);
    const bool hasChanged = std::exchange(text, next) != next;
    MoveCaret(from + accepted.size());
    if (hasChanged)
        valueChanged.Raise(next);
}

void InputField::Insert(std::string_view insertion)
{
    Replace(editing->caret, editing->caret, insertion);
}

void InputField::Erase(std::size_t from, std::size_t to)
{
    Replace(from, to, "");
}

// Every move drops the selection and, in a focused field, restarts the blink, so that the caret is
// lit right after it.
void InputField::MoveCaret(std::size_t position)
{
    editing->caret = position;
    editing->isAllSelected = false;
    if (IsFocused())
        editing->blinkStart = Time::Now();
    ShowText();
}

void InputField::Activate()
{
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Selecting comes first: another field that loses the selection turns text entry off in
    // Deactivate, which must not undo the request below.
    Select();
    Input& input = Service<Input>();
    editing->isFocused = true;
    editing->keys = Subscription::For(this);
    input.key.Connect(editing->keys, [this](Key key) { OnKey(key); });
    input.text.Connect(editing->keys, [this](const TextInput& typed) { OnText(typed); });
    input.setTextEntry(true, ScreenRectOf(*Owner()));
    MoveCaret(text.size());
}

void InputField::Deactivate()
{
    if (!IsFocused())
        return;
    editing->keys.Dispose();
    // The fresh state clears the focus before the listeners of editEnded run, so a nested
    // Deactivate returns at once. The typed text stays.
    editing = Editing();
    Service<Input>().setTextEntry(false, {});
    ShowText();
    ShowCaret();
    editEnded.Raise(std::string(text));
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    // The first tap puts the caret at the end, and later ones where they fall.
    if (!IsFocused())
        Activate();
    else if (textComponent && editing->composition.empty())
        MoveCaret(CaretNearest(event.LocalPoint(*textComponent->Owner())));
}

void InputField::OnDeselect()
{
    Selectable::OnDeselect();
    Deactivate();
}

void InputField::OnEnabled()
{
    Selectable::OnEnabled();
    ShowText();
    ShowCaret();
}

void InputField::OnDisabled()
{
    Deactivate();
    Selectable::OnDisabled();
}

void InputField::OnLateFrame()
{
    // Never resting: the caret blinks.
    ShowChange();
    if (IsFocused())
        ShowCaret();
}

void InputField::OnKey(Key key)
{
    // While an input method composes, the keys are its own.
    if (!editing->composition.empty() || !Service<EventSystem>().IsEnabled())
        return;
    const std::size_t caret = editing->caret;
    const bool canCopy = editing->isAllSelected && !isPassword;
    switch (key)
    {
    case Key::Back: return Deactivate();
    case Key::Enter: return isMultiline ? Insert("\n") : Deactivate();
    case Key::Backspace: return Erase(StopBefore(text, caret), caret);
    case Key::Delete: return Erase(caret, StopAfter(text, caret));
    case Key::Left: return MoveCaret(editing->isAllSelected ? 0 : StopBefore(text, caret));
    case Key::Right: return MoveCaret(StopAfter(text, caret));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(text.size());
    case Key::Paste: return Insert(Service<Input>().readClipboard());
    case Key::SelectAll:
        MoveCaret(text.size());
        // Set after MoveCaret, which clears it. An empty text has nothing to select.
        editing->isAllSelected = !text.empty();
        return;
    case Key::Copy:
    case Key::Cut:
        if (canCopy)
            Service<Input>().writeClipboard(text);
        if (canCopy && key == Key::Cut)
            Erase(0, text.size());
        return;
    }
}

void InputField::OnText(const TextInput& input)
{
    if (!Service<EventSystem>().IsEnabled())
        return;
    // Composed text stays out of the stored text until it is final; ShowText only splices it in at
    // the caret. It is cleared before Insert, which would otherwise show it beside the final text.
    editing->composition = input.isComposing ? input.text : "";
    if (!input.isComposing)
        Insert(input.text);
    else if (editing->isAllSelected && !input.text.empty())
        Erase(0, text.size());
    else
        ShowText();
}

std::string InputField::Masked(std::string_view value) const
{
    return isPassword ? std::string(Unicode::Graphemes(value).size(), '*') : std::string(value);
}

std::size_t InputField::CaretNearest(Vec2 localPoint) const
{
    const std::size_t offset = textComponent->LayOut().OffsetAt(localPoint);
    const std::vector<std::size_t> stops = CaretStops(text);
    // Each grapheme shows as one asterisk, so the offset is a count of graphemes: for "é!" with
    // stops 0, 2 and 3, offset 1 means byte 2.
    if (isPassword)
        return stops[std::min(offset, stops.size() - 1)];
    return *std::prev(std::ranges::upper_bound(stops, offset));
}

void InputField::ShowText()
{
    const std::string shown = Masked(std::string(text).insert(editing->caret, editing->composition));
    if (placeholder)
        placeholder->SetActive(shown.empty());
    if (!textComponent)
        return;
    // Typed markup must appear as it is, not be taken as formatting.
    textComponent->SetRichText(false);
    textComponent->SetWrap(isMultiline);
    textComponent->SetText(shown);
}

void InputField::ShowCaret()
{
    if (!textComponent)
        return;
    const Ref<SceneObject> holder = textComponent->Owner();
    if (!IsFocused())
    {
        ScrollBy(-scrolled);
        if (caretImage)
            caretImage->SetActive(false);
        return;
    }

    const TextLayout layout = textComponent->LayOut();
    Rect caret = layout.CaretAt(Masked(text.substr(0, editing->caret) + editing->composition).size());
    caret.width = CaretWidth;
    ScrollTo(caret);

    if (!caretImage)
        caretImage = SceneObject::Create({}, holder)->AddComponent<Image>();
    const Rect mark = editing->isAllSelected ? layout.Bounds() : caret;
    const bool isLit = std::fmod(Time::Now() - editing->blinkStart, 2 * BlinkSeconds) < BlinkSeconds;
    caretImage->SetActive(editing->isAllSelected || isLit);
    caretImage->SetColor(editing->isAllSelected ? selectionColor : textComponent->GetColor());
    caretImage->Owner()->SetSize(mark.Size());
    caretImage->Owner()->SetLocalPosition(Vec3(mark.Center(), 0));
}

void InputField::ScrollTo(Rect caretRect)
{
    // The text's own rectangle is the window when it has not been moved. It moves the least that shows the caret.
    const Rect window = textComponent->Owner()->LocalRect();
    const Vec2 least = window.Min() - caretRect.Min(), most = window.Max() - caretRect.Max();
    const Axis axis = isMultiline ? Axis::Vertical : Axis::Horizontal;
    Vec2 target(0);
    // For a window from 0 to 100 and a caret at 130 to 132, least is -130 and most is -32, so the
    // text moves to -32; with the caret at 20 to 22 it rests at 0. Where the caret is larger than
    // the window, its far edge wins.
    Along(target, axis) = std::min(std::max(Along(least, axis), 0.0f), Along(most, axis));
    // The target counts from the unmoved position, hence the difference.
    ScrollBy(target - scrolled);
}

void InputField::ScrollBy(Vec2 shift)
{
    SceneObject& holder = *textComponent->Owner();
    holder.SetAnchoredPosition(holder.AnchoredPosition() + shift);
    scrolled += shift;
}

}
