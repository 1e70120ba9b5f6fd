/*
 * Switches between two views and reports each flip. Whichever button or handler takes the tap, the
 * flip happens in `ClickToggle`, which sets the new state through `ChangeView`. `ChangeView` also
 * records that a state was set, so that `OnStart` does not put the initial one over it.
 */
#include "Vestra/CommonUI/Toggle.h"

#include "Engine/UI/Button.h"
#include "Vestra/Sounds/ISoundManager.h"

namespace Vestra::CommonUI
{

void Toggle::OnCreated()
{
    const Ref<SceneObject> background = Owner()->Find("Background");
    if (const auto button = background ? background->GetComponent<Button>() : nullptr)
    {
        button->clicked.Add(Bind(this, &Toggle::ClickWithSound));
        TakePointer(*Owner());
    }
    else if (const auto own = Owner()->GetComponent<Button>())
    {
        own->clicked.Add(Bind(this, &Toggle::ClickToggle));
        isDrivenByOwnButton = true;
    }
}

void Toggle::OnStart()
{
    if (wasSet)
        return;
    isOnFlag = isInitOn;
    // An initial off state is not drawn: the two views stay as the scene has them.
    if (isOnFlag)
        ChangeView(true);
}

void Toggle::ChangeView(bool isSelected)
{
    wasSet = true;
    isOnFlag = isSelected;
    Owner()->Find("Background/Off")->SetActive(!isSelected);
    Owner()->Find("Background/On")->SetActive(isSelected);
}

void Toggle::ClickToggle()
{
    // The state changes before the event, so a listener that reads `isOnFlag` sees the new one.
    ChangeView(!isOnFlag);
    onClick.Raise(index, isOnFlag);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    // The button gets the same tap and flips the state, which must flip only once; the tap still sounds.
    if (isDrivenByOwnButton)
        PlaySE();
    else
        ClickWithSound();
}

void Toggle::ClickWithSound()
{
    ClickToggle();
    PlaySE();
}

void Toggle::PlaySE() const
{
    if (soundManager)
        soundManager->PlayButtonSE(true);
}

}
