#pragma once

#include "tools/playtest/LocalServer.h"

#include <mutex>

namespace Playtest
{

/// Spoils a few of the requests that reach the sandbox, and knows which error lines that rightly causes.
/// Its choices follow from the seed and from what is asked, never from the order of parallel transfers.
class Saboteur
{
public:
    Saboteur(LocalServer& server, std::uint32_t seed);
    ~Saboteur();

    /// While inactive, it spoils nothing and holds nothing up.
    void SetActive(bool active);
    /// Call it between frames: it ends the stalls and the maintenance that have lasted long enough, and answers
    /// whether it has.
    bool Update();

    /// Whether a fault accounts for this error line. Each fault does so only once for each of its lines.
    bool Excuses(std::string_view line);
    /// The lines that a fault, as `./dev drive` takes it, rightly has the reader of the request log.
    static std::vector<std::string_view> CausesOf(std::string_view command, const Sandbox::LoggedRequest& request);
    /// Whether the line is one of those that follow a refusal which no screen handles.
    static bool IsAboutRefusal(std::string_view line);
    /// The faults since the last call, as `./dev drive` takes them.
    std::vector<std::string> TakeDeeds();

private:
    void OnRequest(const Sandbox::LoggedRequest& request);
    void Do(const std::string& command, const Sandbox::LoggedRequest& request);

    LocalServer& server;
    const std::uint32_t seed;

    std::mutex mutex; // Guards what follows: requests arrive on the server's threads.
    bool isActive = false;
    std::map<std::string, std::uint32_t> timesAsked;
    std::vector<std::string_view> excuses;
    std::vector<std::string> deeds;
    /// By the server's clock, which moves with the frames.
    std::optional<Sandbox::Time> recoverAt;
};

}
