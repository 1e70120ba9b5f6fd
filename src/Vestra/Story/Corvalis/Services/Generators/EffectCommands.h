#pragma once

#include "Vestra/Story/Driver/Commands/StageCommands.h"

namespace Vestra::Story::Corvalis
{

/// An effect that runs beside the commands after it.
template <std::derived_from<Driver::IEffect> Effect, class... Args>
Driver::CommandPtr Async(Args&&... args)
{
    return std::make_unique<Driver::EffectCommand>(std::make_unique<Effect>(std::forward<Args>(args)...), true);
}

/// An effect that the story waits for.
template <std::derived_from<Driver::IEffect> Effect, class... Args>
Driver::CommandPtr Awaited(Args&&... args)
{
    return std::make_unique<Driver::EffectCommand>(std::make_unique<Effect>(std::forward<Args>(args)...), false);
}

}
