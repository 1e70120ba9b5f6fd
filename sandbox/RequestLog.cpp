/*
 * Keeps a running log of requests, bounded by count and by estimated memory. Add stores each
 * request and hands back shared entries, which the caller later passes to Conclude with the
 * answer's status. Each kept entry carries the size last counted for it, and `total` is the sum of
 * those sizes, so every change to the deque must adjust both. Readers get copies, with the data
 * parsed anew from its text.
 */
#include "sandbox/RequestLog.h"

#include <ranges>

namespace Sandbox
{

struct RequestLog::Entry
{
    std::string path, action, identity, scene, status;
    std::string data; ///< As text; empty once the request is refused.
};

namespace
{

/// What the allocator takes for one block beyond what was asked for.
constexpr std::size_t BlockOverhead = 16;

// A capacity of 100 counts as 117, with the terminating null and the block's overhead.
std::size_t HeapBytes(const std::string& text)
{
    // Short texts live inside the string itself.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 + BlockOverhead : 0;
}

/// All that an entry holds, with the block that holds it beside its share count.
std::size_t HeldBytes(const RequestLog::Entry& entry)
{
    return sizeof entry + 2 * sizeof(long) + BlockOverhead + HeapBytes(entry.path) + HeapBytes(entry.action) +
           HeapBytes(entry.identity) + HeapBytes(entry.scene) + HeapBytes(entry.status) + HeapBytes(entry.data);
}

std::string Text(const JsonObject& data)
{
    if (data.empty())
        return "";
    std::string text = WriteJson(data);
    // HeapBytes counts capacity, so spare room would use up the log's bound.
    text.shrink_to_fit();
    return text;
}

LoggedRequest Copy(const RequestLog::Entry& entry)
{
    JsonObject data;
    // Empty text, or text that is not a JSON object, yields an empty object.
    if (const auto parsed = entry.data.empty() ? std::nullopt : ParseJson(entry.data); parsed && parsed->is_object())
        data = parsed->get_object();
    return {entry.path, entry.action, std::move(data), entry.identity, entry.scene, entry.status};
}

}

RequestLog::Entries RequestLog::Add(std::vector<LoggedRequest> requests)
{
    Entries added;
    for (LoggedRequest& request : requests)
    {
        auto& entry = added.emplace_back(std::make_shared<Entry>(
            Entry{std::move(request.path), std::move(request.action), std::move(request.identity),
                  std::move(request.scene), std::move(request.status), Text(request.data)}));
        const std::size_t bytes = sizeof(Kept) + HeldBytes(*entry);
        kept.push_back({entry, bytes});
        total += bytes;
    }
    // This may drop entries just added, but the returned pointers keep them alive for Conclude.
    Forget();
    return added;
}

void RequestLog::Conclude(const Entries& entries, const std::string& status)
{
    for (const auto& entry : entries)
    {
        entry->status = status;
        if (status == "200")
            continue;
        // Swapping frees the buffer, where clear() would keep its capacity.
        std::string().swap(entry->data);
        // Matches by pointer, from the newest end, where a request just answered is likeliest to
        // be.
        const auto found = std::ranges::find(kept.rbegin(), kept.rend(), entry, &Kept::entry);
        if (found == kept.rend())
            continue; // It is forgotten already.
        total -= found->bytes;
        found->bytes = sizeof(Kept) + HeldBytes(*entry);
        total += found->bytes;
    }
}

void RequestLog::Forget()
{
    // Ends at the latest when the deque is empty, since `total` is then 0; an entry larger than
    // the bound is itself dropped.
    while (kept.size() > Server::MostLoggedRequests || total > Server::MostLoggedBytes)
    {
        total -= kept.front().bytes;
        kept.pop_front();
    }
}

std::optional<JsonObject> RequestLog::LastData(std::string_view action) const
{
    const auto found = std::ranges::find(kept.rbegin(), kept.rend(), action,
                                         [](const Kept& logged) -> const std::string& { return logged.entry->action; });
    if (found == kept.rend())
        return std::nullopt;
    return Copy(*found->entry).data;
}

int RequestLog::Count(std::string_view action) const
{
    return static_cast<int>(
        std::ranges::count_if(kept, [&](const Kept& logged) { return logged.entry->action == action; }));
}

std::vector<LoggedRequest> RequestLog::Copies() const
{
    std::vector<LoggedRequest> copies;
    for (const Kept& logged : kept)
        copies.push_back(Copy(*logged.entry));
    return copies;
}

void RequestLog::Clear()
{
    kept.clear();
    // Entries still awaiting Conclude are no longer found there, so they leave this at 0.
    total = 0;
}

}
