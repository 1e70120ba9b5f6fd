/*
 * The state lists of the framing effects. A state's place in its list is its effect number, so
 * reordering a list changes what a number plays, and each name needs a clip of the same name in
 * the template's animator.
 */
#pragma once

#include "Vestra/Story/Driver/StageEffects/ScreenEffectController.h"
#include "Vestra/Story/Driver/StageEffects/ScreenEffectManager.h"

namespace Vestra::Story::Driver
{

/// Frames the stage.
class ViewModeEffectController : public ScreenEffectController
{
};

class ViewModeEffectCinemascopeController : public ViewModeEffectController
{
public:
    ViewModeEffectCinemascopeController() { stateNames = {"Default", "FadeIn", "FadeOut"}; }
};

// Has no state for fading out: 2 plays nothing, and the haze goes when the manager removes the
// effect.
class ViewModeEffectDreamController : public ViewModeEffectController
{
public:
    ViewModeEffectDreamController() { stateNames = {"Default", "FadeIn"}; }
};

// In and out alternate for each colour, so 3 is "FadeInWhite" and 4 is "FadeOutWhite".
class ViewModeEffectEyelidController : public ViewModeEffectController
{
public:
    ViewModeEffectEyelidController()
    {
        stateNames = {"Default", "FadeInBlack", "FadeOutBlack", "FadeInWhite", "FadeOutWhite"};
    }
};

// The side is part of the state: 1 and 2 use the left, 3 and 4 the right.
class ViewModeEffectFadeController : public ViewModeEffectController
{
public:
    ViewModeEffectFadeController()
    {
        stateNames = {"Default", "FadeInLeft", "FadeOutLeft", "FadeInRight", "FadeOutRight"};
    }
};

using IViewModeEffectManager = IScreenEffectManager<ViewModeEffectController>;
using AbstractViewModeEffectManager = AbstractScreenEffectManager<ViewModeEffectController>;
using ViewModeEffectManager = ScreenEffectManager<ViewModeEffectController>;
using ViewModeEffectInfo = ScreenEffectInfo<ViewModeEffectController>;

}
