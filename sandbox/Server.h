#pragma once

#include "sandbox/Game.h"

#include <memory>

namespace Sandbox
{

enum class Fault
{
    Drop,     ///< The connection closes before the request has any effect.
    Stall,    ///< Nothing happens until `ReleaseStalls`, or until the client gives up.
    Truncate, ///< The request takes effect, but only half of the answer arrives.
    // The rest take effect too, and their answers arrive spoiled (see sandbox/Faults.h).
    Garbage,  ///< Bytes that are no answer, as many as the answer's.
    Nulls,    ///< Valid JSON of the wrong shape: each value null,
    Lists,    ///< each object a list of its values,
    Fields,   ///< every other field missing,
    Types,    ///< numbers as text and text as numbers,
    Negative, ///< or each number negative.
    Zeros,    ///< Valid JSON whose lists are made long, some megabytes in all, each of zeros,
    Objects,  ///< of empty objects,
    Copies,   ///< or of copies of its own entries;
    Keys,     ///< or with a key of 2 MB over 800 empty lists, in the first result.
    Huge,     ///< 64 MB more, made as they are sent: in a JSON object, a list of zeros.
    Trickle,  ///< A byte each 15 seconds of the server's clock; the rest at `ReleaseStalls`, nothing once the client
              ///< goes.
    Short,    ///< Whole by its length, but damaged as a file: its first half only,
    Padded,   ///< followed by 4 KB of zeros,
    Empty,    ///< empty,
    Flipped,  ///< or with eight bytes spread over it inverted.
    Vast,     ///< A valid picture of the file's format, JPEG or else PNG, that decodes to 8192 x 8192 (256 MB).
};

/// One action of a batch, or one fetched address.
struct LoggedRequest
{
    std::string path;
    std::string action; ///< Empty for a GET.
    JsonObject data;    ///< Passwords are masked. Empty once the request is refused.
    std::string identity;
    std::string scene;
    std::string status; ///< The batch's status or the HTTP status; empty while unanswered.
};

/// The stand-in game server. It listens on loopback from construction to destruction; any thread may control it.
class Server
{
public:
    /// The log keeps the latest requests, as many as fit in these, counting all the memory that they take. A long
    /// journey sends a few thousand, of about half a kilobyte each; a saved outfit takes up to one megabyte.
    static constexpr std::size_t MostLoggedRequests = 10'000;
    static constexpr std::size_t MostLoggedBytes = 16 << 20;
    /// Connections open at once. Beyond them, the one nearest its deadline makes room: the one that has waited
    /// longest for its request to arrive, or for its client to take the end of its answer.
    static constexpr int MostConnections = 400;
    /// The threads that send files; the way in and batches have threads of their own.
    static constexpr int FileThreads = 32;

    /// Throws when the content cannot be read or the port is taken.
    explicit Server(Options options = {});
    ~Server();

    /// Without a trailing slash.
    const std::string& Url() const { return url; }
    /// Settings that point the client here, to lay over its own.
    JsonObject ClientSettings() const;
    /// The players, the clock, the hashes and refusals on demand.
    Game& World() { return *game; }

    /// Spoils the next requests that carry the action `target`, or whose path contains it.
    void Inject(Fault fault, std::string target, int times = 1);
    /// Is told of each request (a batch by its first action) before it is served, on a thread of the server's.
    void Watch(std::function<void(const LoggedRequest&)> watcher);
    /// Forgets the faults and refusals that are still to come, and releases the stalls.
    void ClearFaults();
    void ReleaseStalls();
    /// How many transfers are being held up on purpose right now.
    int StalledCount() const;

    void SetMaintenance(bool on);
    /// The version that the store is said to offer; empty for none.
    void SetStoreVersion(std::string version);

    /// The latest, oldest first.
    std::vector<LoggedRequest> Requests() const;
    /// The parameters of the action's latest request, empty when it was refused. Throws when it was never sent.
    JsonObject Last(std::string_view action) const;
    int Count(std::string_view action) const;
    /// Of the latest user batch.
    std::string LastIdentity() const;
    void ClearRequests();

private:
    struct Listener;

    std::string url;
    std::string secret;
    std::unique_ptr<Game> game;
    std::unique_ptr<Listener> listener;
};

}
