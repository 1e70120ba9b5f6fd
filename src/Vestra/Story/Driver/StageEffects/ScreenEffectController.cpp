/*
 * Turns effect numbers into state names and finds the animator that plays them.
 */
#include "Vestra/Story/Driver/StageEffects/ScreenEffectController.h"

#include "Engine/Core/Log.h"

namespace Vestra::Story::Driver
{

void ScreenEffectController::Play(int effectNo)
{
    // An empty list means that a derived class has not filled it, which is logged, while a number
    // out of range is passed over silently.
    if (stateNames.empty())
        Log::Error("StateNamesが定義されていません");
    else if (effectNo >= 0 && effectNo < std::ssize(stateNames))
        Play(stateNames[effectNo]);
}

void ScreenEffectController::OnCreated()
{
    if (!simpleAnimation)
        simpleAnimation = Owner()->GetComponent<Animator>();
}

}
