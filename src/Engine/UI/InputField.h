#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

#include <string>

namespace Engine
{

class Text;
enum class Key;
struct TextInput;

/// A text that the player types. It is being edited from a tap on it until Enter or a press elsewhere.
class InputField : public Selectable
{
public:
    const std::string& GetText() const { return text; }
    /// Cut to the limit; listeners hear of it when it changes.
    void SetText(std::string_view value);

    bool IsFocused() const { return editing->isFocused; }
    void Activate();
    void Deactivate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDeselect() override;

    /// Shows the text. It fills a parent that clips it, and is moved to keep the caret in view.
    Ref<Text> textComponent;
    /// Shown while the field is empty.
    Ref<SceneObject> placeholder;
    /// In UTF-16 units; 0 for no limit.
    int characterLimit = 0;
    bool isPassword = false;
    bool isMultiline = false;
    Color selectionColor{0.55f, 0.7f, 1, 0.45f};

    Event<const std::string&> valueChanged;
    Event<const std::string&> editEnded;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    struct Editing
    {
        bool isFocused = false;
        bool isAllSelected = false;
        /// In bytes, between two graphemes.
        std::size_t caret = 0;
        std::string composition;
        double blinkStart = 0;
        Subscription keys;
    };

    std::string Accept(std::string_view value, int room) const;
    void Replace(std::size_t from, std::size_t to, std::string_view insertion);
    void Insert(std::string_view insertion);
    void Erase(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t position);
    void OnKey(Key key);
    void OnText(const TextInput& input);
    std::string Masked(std::string_view value) const;
    std::size_t CaretNearest(Vec2 localPoint) const;
    void ShowText();
    void ShowCaret();
    void ScrollTo(Rect caretRect);
    void ScrollBy(Vec2 shift);

    std::string text;
    Transient<Editing> editing;
    Ref<Image> caretImage;
    Vec2 scrolled{0};
};

}
