/*
 * Ends listeners by flag rather than by removal: `Dispose` marks the state, and `IsActive` works
 * out the answer from flag, owner and parents at each call.
 */
#include "Engine/Core/Event.h"

namespace Engine
{

struct Subscription::State
{
    Ref<Object> owner;
    std::shared_ptr<State> parent;
    bool isDisposed = false;

    // Climbs the chain of parents, so ending one ends its descendants without notifying them.
    bool IsActive() const { return !isDisposed && !owner.IsExpired() && (!parent || parent->IsActive()); }
};

Subscription Subscription::For(Ref<Object> owner)
{
    Subscription subscription;
    subscription.state = std::make_shared<State>(State{.owner = std::move(owner)});
    return subscription;
}

Subscription Subscription::Child() const
{
    Subscription child = For(nullptr);
    child.state->parent = state;
    return child;
}

bool Subscription::IsActive() const
{
    return state && state->IsActive();
}

void Subscription::Dispose() const
{
    if (state)
        state->isDisposed = true;
}

template class Event<>;

}
