#pragma once

#include "sandbox/Server.h"

#include <deque>
#include <memory>
#include <optional>

namespace Sandbox
{

/// The latest requests, as many as fit in a count and in the memory that they take. Each keeps its data as JSON text,
/// which takes a tenth of the memory that the parsed data would. Its user guards it.
class RequestLog
{
public:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entries Add(std::vector<LoggedRequest> requests);
    /// Keeps the data only of what was answered.
    void Conclude(const Entries& entries, const std::string& status);

    /// The data of the action's latest request, empty when it was refused; none when it was never sent.
    std::optional<JsonObject> LastData(std::string_view action) const;
    int Count(std::string_view action) const;
    std::vector<LoggedRequest> Copies() const;
    void Clear();

private:
    struct Kept
    {
        std::shared_ptr<Entry> entry;
        std::size_t bytes;
    };

    void Forget();

    std::deque<Kept> kept;
    std::size_t total = 0;
};

}
