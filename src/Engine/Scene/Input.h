#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <deque>
#include <string>
#include <variant>

namespace Engine
{

struct PointerInput
{
    enum class Kind
    {
        Down,
        Move,
        Up,
        Wheel
    };

    Kind kind;
    /// Pixels of the screen, from its lower left corner.
    Vec2 position{0};
    /// Notches; positive y is away from the user.
    Vec2 wheel{0};
};

enum class Key
{
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

struct TextInput
{
    std::string text;
    /// An input method's unfinished text, which replaces the last unfinished text.
    bool isComposing = false;
};

/// The one finger and the keyboard. The host pushes; the events are raised in the next frame's input phase.
/// Reach it with `Service<Input>()`.
class Input : public Object
{
public:
    using RawEvent = std::variant<PointerInput, Key, TextInput>;

    Input();

    void Push(RawEvent event) { queue.push_back(std::move(event)); }

    Vec2 PointerPosition() const { return position; }
    /// In this frame.
    bool WasPointerPressed() const { return wasPressed; }
    bool WasPointerReleased() const { return wasReleased; }
    bool WasPressed(Key wanted) const { return std::ranges::find(keys, wanted) != keys.end(); }

    /// Whether touches after the first are delivered too. The app turns it off; a mouse is one pointer anyway.
    bool multiTouchEnabled = true;

    Event<const PointerInput&> pointer;
    /// The pointer went down, before `pointer` says so: a frame hook that only answers a press rests until then.
    Event<> pressed;
    Event<Key> key;
    Event<const TextInput&> text;

    /// A dialog of the system that covers the whole game. While it lives, keys go to `overlayKey` alone, and the
    /// game's input lock does not hold for the pointer.
    Ref<Object> overlay;
    Event<Key> overlayKey;

    // What a text field asks of the host. Without a host that sets them, the clipboard is private to the engine.

    /// Starts text entry for a field at these pixels of the screen, or stops it.
    std::function<void(bool isEditing, Rect field)> setTextEntry = [](bool, Rect) {};
    std::function<std::string()> readClipboard = [this] { return clipboard; };
    std::function<void(const std::string&)> writeClipboard = [this](const std::string& value) { clipboard = value; };

private:
    void Dispatch();
    void Deliver(const PointerInput& event);
    void Deliver(Key event);
    void Deliver(const TextInput& event) { text.Raise(event); }

    std::deque<RawEvent> queue;
    std::vector<Key> keys;
    std::string clipboard;
    Vec2 position{0};
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
};

}
