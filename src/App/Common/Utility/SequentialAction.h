#pragma once

#include "Engine/Core/Callback.h"

#include <deque>

namespace App::Common::Utility
{

/// Steps that run one after another, each of which calls `Exec` again when it is done.
class SequentialAction
{
public:
    void Add(Action action) { actions.push_back(std::move(action)); }

    /// Runs the next step or, when none is left, `finishAction`.
    void Exec(Action finishAction = {})
    {
        isFinish = actions.empty();
        if (isFinish)
            return Invoke(finishAction);
        const Action next = std::move(actions.front());
        actions.pop_front();
        Invoke(next);
    }

    bool isFinish = false;

private:
    std::deque<Action> actions;
};

}
