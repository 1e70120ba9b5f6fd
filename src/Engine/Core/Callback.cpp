/*
 * Runs the action at scope end, unless `Dismiss` has emptied it.
 */
#include "Engine/Core/Callback.h"

#include "Engine/Core/Log.h"

namespace Engine
{

ScopeExit::~ScopeExit()
{
    if (action)
        CatchAndLog("scope exit", action);
}

}
