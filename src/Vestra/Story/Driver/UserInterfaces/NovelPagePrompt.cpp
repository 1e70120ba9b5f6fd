/*
 * Moves the page mark: a restart puts it back at its resting place and builds a fresh movement
 * object, which then works out the position for each frame.
 */
#include "Vestra/Story/Driver/UserInterfaces/NovelPagePrompt.h"

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Clock.h"

#include <numbers>

namespace Vestra::Story::Driver
{

// A speed of zero or less becomes 0.5, so Update never divides by zero.
PromptBounce::PromptBounce(Ref<SceneObject> prompt, float width, float speed)
    : prompt(prompt), origin(prompt->LocalPosition()), width(width), speed(speed > 0 ? speed : 0.5f)
{
}

void PromptBounce::Update()
{
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    const AmbientScope ambient;
    // The offset is 0 at the start of a turn and -2 * width at half a turn: a width of 5 sinks the
    // mark by 10.
    prompt->SetLocalPosition(origin + Vec3(0, width * (std::cos(rad) - 1), 0));
    rad = std::fmod(rad + Time::Delta() * Turn / speed, Turn);
}

void NovelPagePrompt::Restart()
{
    // This has to come before the new PromptBounce, which takes the current position as its
    // origin; a restart in mid-bounce would otherwise shift the resting place.
    Owner()->SetLocalPosition(origin);
    if (action == PromptAction::Bounce)
        *movement = std::make_unique<PromptBounce>(Owner(), width, speed);
    else
        *movement = std::make_unique<PromptStatic>();
}

}
