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
    /// The copy starts with the template's listeners alone, copied now: copying a listener made with `Bind` while
    /// instantiating points it at the copy.
    Event(const Event& other)
    {
        if (other.lists && !other.lists->wired.empty())
            lists = std::make_shared<Lists>(Lists{other.lists->wired, {}});
    }
    Event& operator=(const Event&) = delete;

    /// A listener of the template: it comes first, survives `Clear` and goes into copies. Make it with `Bind`.
    void Wire(Listener listener) { Edit().wired.push_back(std::move(listener)); }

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
        Lists& edited = Edit();
        if (edited.entries.size() == edited.entries.capacity())
            std::erase_if(edited.entries, IsOver);
        if (listener)
            edited.entries.push_back(std::make_shared<Entry>(Entry{subscription, std::move(listener)}));
    }

    /// Removes the run-time listeners.
    void Clear()
    {
        if (lists && !lists->entries.empty())
            Edit().entries.clear();
    }

    bool HasListeners() const
    {
        return lists && (!lists->wired.empty() || !std::ranges::all_of(lists->entries, IsOver));
    }

    void Raise(Args... args)
    {
        if (!lists)
            return;
        Prune();
        // Listeners may change the lists, or destroy the event: a change then goes into a copy, and these stay as
        // they were until the last listener has been called.
        const std::shared_ptr<const Lists> raised = lists;
        for (const Listener& listener : raised->wired)
            CatchAndLog("listener", [&] { listener(args...); });
        for (const auto& entry : raised->entries)
        {
            if (!IsOver(entry))
                CatchAndLog("listener", [&] { entry->listener(args...); });
        }
    }

private:
    struct Entry
    {
        Subscription subscription;
        Listener listener;
    };

    static bool IsOver(const std::shared_ptr<Entry>& entry) { return !entry->subscription.IsActive(); }

    struct Lists
    {
        std::vector<Listener> wired;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    /// The lists, to change; copied first while a raise or another event reads them.
    Lists& Edit()
    {
        if (!lists)
            lists = std::make_shared<Lists>();
        else if (lists.use_count() > 1)
            lists = std::make_shared<Lists>(*lists);
        return *lists;
    }

    void Prune()
    {
        if (lists && std::ranges::any_of(lists->entries, IsOver))
            std::erase_if(Edit().entries, IsOver);
    }

    std::shared_ptr<Lists> lists;
};

extern template class Event<>;

}
