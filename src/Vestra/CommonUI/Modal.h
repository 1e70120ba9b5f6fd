#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine
{
class Button;
class CanvasGroup;
class Text;
}

namespace Vestra::CommonUI
{

/// The framework's simple dialog, for the foremost canvas. Without a canvas group it shows and hides at once.
class Modal : public Component
{
public:
    enum class FadeType
    {
        FadeIn,
        FadeOut
    };

    static constexpr float FadeTime = 0.12f;

    /// Also while it fades out.
    bool IsShowing() const;
    virtual void Show();
    /// Fades in even when it shows already; does nothing without a canvas group.
    void Show_NoActiveCheck();
    virtual void Close();
    virtual void Destory();
    void CloseDestroy();

    void OnClickButton(Ref<Modal> modal, int buttonIndex) { onClick.Raise(modal, buttonIndex); }
    void SetTitle(const std::string& text);
    void SetContent(Ref<SceneObject> child);
    void SetBackgroundColor(Color color);
    void FadeCallBack(FadeType type);

    Ref<SceneObject> baseObject;
    Ref<Text> title;
    Ref<SceneObject> content;
    /// An empty entry keeps its index.
    std::vector<Ref<Button>> buttons;
    using ModalButtonEvent = Event<Ref<Modal>, int>;

    /// With the button's index.
    ModalButtonEvent onClick;
    /// Raised when a shown dialog starts to close.
    Event<> onDismiss;

protected:
    void OnStart() override;

private:
    void StartFade(FadeType type);
    Routine Fade(FadeType type);

    Ref<CanvasGroup> canvasGroup;
    RoutineHandle fade;
};

}
