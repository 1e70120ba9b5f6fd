#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <vector>

namespace Engine
{

/// A listener's place in an event or stream. Dropping the handle does not end it; its owner's end does.
class Subscription
{
public:
    Subscription() = default;

    /// A new, active subscription. Without an owner it lasts until disposed.
    static Subscription For(Ref<Object> owner);
    /// One that can be disposed on its own, and also ends with this one.
    Subscription Child() const;

    bool IsActive() const;
    void Dispose() const;

private:
    struct State;
    Detail::SharedState<State> state;
};

/// Listeners, called in the order they came. One that fails is logged and the others still run.
template <class... Args>
class Event
{
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : wired(other.wired) {}
    Event& operator=(const Event&) = delete;

    /// A listener of the template: it comes first, survives `Clear` and goes into copies. Make it with `Bind`.
    void Wire(Listener listener) { wired.push_back(std::move(listener)); }

    /// A run-time listener. It must be safe on its own (`Bind`, `Guard`), or be given its owner.
    Subscription Add(Listener listener) { return Add(Ref<Object>(), std::move(listener)); }

    Subscription Add(Ref<Object> owner, Listener listener)
    {
        Subscription subscription = Subscription::For(std::move(owner));
        Connect(subscription, std::move(listener));
        return subscription;
    }

    /// Replaces the run-time listeners by this one.
    void Set(Listener listener)
    {
        Clear();
        Add(std::move(listener));
    }

    /// Listens for as long as `subscription` is active.
    void Connect(const Subscription& subscription, Listener listener)
    {
        if (entries.size() == entries.capacity())
            Prune();
        if (listener)
            entries.push_back(std::make_shared<Entry>(Entry{subscription, std::move(listener)}));
    }

    /// Removes the run-time listeners.
    void Clear() { entries.clear(); }

    bool HasListeners() const
    {
        return !wired.empty() || std::ranges::any_of(entries, [](auto& e) { return e->subscription.IsActive(); });
    }

    void Raise(Args... args)
    {
        Prune();
        // Listeners may change the lists, or destroy the event.
        const auto first = wired;
        const auto then = entries;
        for (const Listener& listener : first)
            CatchAndLog("listener", [&] { listener(args...); });
        for (const auto& entry : then)
        {
            if (entry->subscription.IsActive())
                CatchAndLog("listener", [&] { entry->listener(args...); });
        }
    }

private:
    struct Entry
    {
        Subscription subscription;
        Listener listener;
    };

    void Prune()
    {
        std::erase_if(entries, [](auto& entry) { return !entry->subscription.IsActive(); });
    }

    std::vector<Listener> wired;
    std::vector<std::shared_ptr<Entry>> entries;
};

extern template class Event<>;

}
