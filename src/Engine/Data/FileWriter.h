#pragma once

#include "Engine/Core/Object.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine
{

struct FileSave
{
    std::filesystem::path file;
    /// Runs on the writer's thread, so it must own all that it uses. A `std::exception` fails the save with its
    /// message.
    std::function<std::string()> bytes;
    /// Instead of the bytes: a finished file that takes the place of `file`, as with `Files::Move`.
    std::filesystem::path from = {};
    /// Goes once the file is written: the same data, kept in another form before.
    std::filesystem::path supersedes = {};
    /// Runs on the engine's thread, once a failure has been logged.
    std::function<void(bool saved)> then = {};
};

/// Saves files on a thread of its own, so that a frame pays for no more than a snapshot of the data. Each save replaces
/// its file as `Files::Write` does, and saves land in the order given, across files too, so that what the disk holds
/// after a kill is what the app had at some moment. A save that follows one of the same file that is still waiting,
/// with nothing between them, takes its place. The outcomes come back in the input phase of a frame, in order. `Files`
/// waits for the saves of a path before it reads or changes that path, and this waits for all of them when it is
/// destroyed.
class FileWriter : public Object
{
public:
    FileWriter();
    FileWriter(const FileWriter&) = delete;
    ~FileWriter() override;

    void Add(FileSave save);

    /// Blocks until no save of this path, or of a file below it, is waiting or under way.
    void WaitFor(const std::filesystem::path& path);
    /// Blocks until every save given so far has landed. The outcomes wait for the next frame.
    void WaitUntilIdle();
    /// Blocks until every save has landed, then runs the outcomes.
    void Finish();

private:
    using Outcome = std::function<void(bool saved)>;

    /// Its outcome stays on the engine's thread.
    struct Job
    {
        std::uint64_t id;
        FileSave what;
    };

    struct Landed
    {
        std::uint64_t id;
        std::optional<std::string> failure;
    };

    void Run();
    bool IsBusyWith(const std::filesystem::path& path) const;
    void DeliverOutcomes();

    mutable std::mutex mutex;
    std::condition_variable signal;
    std::deque<Job> waiting;
    std::optional<Job> underWay;
    std::vector<Landed> landed;
    bool stopping = false;
    std::uint64_t lastId = 0;
    std::thread thread;

    /// Kept on the engine's thread, since they hold references to its objects.
    std::map<std::uint64_t, std::vector<Outcome>> outcomes;
};

namespace Files
{

/// Through the running engine's `FileWriter`; without an engine, at once, the outcome included.
void Save(FileSave save);

/// A snapshot of the bytes, for `FileSave::bytes`.
inline std::function<std::string()> Bytes(std::string bytes)
{
    return [bytes = std::move(bytes)] { return bytes; };
}

}

}
