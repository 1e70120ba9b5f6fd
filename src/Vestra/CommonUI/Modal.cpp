/*
 * Shows and hides a dialog by fading its canvas group, with the object's own active state telling
 * whether it shows. Opening sets the alpha to 0, activates the object and starts the fade; closing
 * fades back and deactivates the object only once `Fade` has ended. A new fade stops the one
 * before it, so a dialog closed halfway fades out from the alpha it had reached.
 */
#include "Vestra/CommonUI/Modal.h"

#include "Engine/Render/CanvasGroup.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Vestra::CommonUI
{

void Modal::OnStart()
{
    for (int i = 0; i < std::ssize(buttons); ++i)
    {
        if (buttons[i])
            buttons[i]->clicked.Add(Bind(this, &Modal::OnClickButton, Ref(this), i));
    }
}

bool Modal::IsShowing() const
{
    return Owner()->IsActive();
}

void Modal::Show()
{
    if (IsShowing())
        return;
    Show_NoActiveCheck();
    // Needed without a canvas group, where `Show_NoActiveCheck` returns before it activates
    // anything.
    SetActive(true);
}

void Modal::Show_NoActiveCheck()
{
    if (!canvasGroup)
        canvasGroup = Owner()->GetComponent<CanvasGroup>();
    if (!canvasGroup)
        return;
    canvasGroup->SetAlpha(0);
    SetActive(true);
    StartFade(FadeType::FadeIn);
}

void Modal::Close()
{
    if (!IsShowing())
        return;
    onDismiss.Raise();
    // Under an inactive parent no fade could be seen, so the object is switched off directly.
    if (canvasGroup && Owner()->IsActiveInHierarchy())
        StartFade(FadeType::FadeOut);
    else
        SetActive(false);
}

void Modal::StartFade(FadeType type)
{
    fade.Stop();
    fade = StartRoutine(Fade(type));
}

Routine Modal::Fade(FadeType type)
{
    const bool fadesIn = type == FadeType::FadeIn;
    while (canvasGroup && canvasGroup->Alpha() != (fadesIn ? 1 : 0))
    {
        co_await EndOfFrame();
        // `FadeTime` covers the full range: a frame of 0.03 s moves the alpha by 0.03 / 0.12 =
        // 0.25.
        if (canvasGroup)
            canvasGroup->SetAlpha(canvasGroup->Alpha() + (fadesIn ? 1 : -1) * Time::Delta() / FadeTime);
    }
    FadeCallBack(type);
}

void Modal::FadeCallBack(FadeType type)
{
    if (type == FadeType::FadeOut)
        SetActive(false);
}

void Modal::Destory()
{
    Destroy(Owner());
}

void Modal::CloseDestroy()
{
    Close();
    Destroy(Owner(), 1);
}

void Modal::SetTitle(const std::string& text)
{
    if (title)
        title->SetText(text);
}

void Modal::SetContent(Ref<SceneObject> child)
{
    child->SetParent(Owner(), true);
}

void Modal::SetBackgroundColor(Color color)
{
    if (const auto image = Owner()->GetComponent<Image>())
        image->SetColor(color);
}

}
