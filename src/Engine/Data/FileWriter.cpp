/*
 * Saves files in the background, in the order given. The engine's thread queues jobs; the writer's
 * thread takes them one at a time into `underWay`, does the disk work without the lock and leaves
 * the result in `landed`, from where the engine's thread runs the outcomes. One mutex guards these
 * three, and one condition variable tells of changes to them. `outcomes` belongs to the engine's
 * thread and takes no lock.
 */
#include "Engine/Data/FileWriter.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/Files.h"

namespace Engine
{

namespace
{

/// Past this, a new save waits for room, so that an app that saves faster than the disk takes never runs out of memory.
constexpr std::size_t MostWaiting = 64;

// Compares whole path components: `saves/a` lies below `saves`, but `saves2/a` does not. An unset
// path in a save matches nothing.
bool IsAtOrBelow(const std::filesystem::path& file, const std::filesystem::path& path)
{
    if (file.empty())
        return false;
    const auto [left, right] = std::mismatch(path.begin(), path.end(), file.begin(), file.end());
    return left == path.end();
}

std::optional<std::string> Write(const std::filesystem::path& file, const std::function<std::string()>& make)
{
    std::string bytes;
    try
    {
        bytes = make();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return Files::Detail::Replace(file, bytes);
}

std::optional<std::string> Perform(const FileSave& save)
{
    if (auto failure = save.from.empty() ? Write(save.file, save.bytes) : Files::Detail::Place(save.from, save.file))
        return failure;
    // The old form goes last, so that a failed write leaves it in place.
    if (!save.supersedes.empty() && !Files::Remove(save.supersedes))
        return fmt::format("Cannot remove {}", save.supersedes.string());
    return std::nullopt;
}

}

FileWriter::FileWriter()
{
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Input).Add(this, [this] { DeliverOutcomes(); });
    // What the outcomes do may be worth saving too.
    runtime.ending.Add(this, [this] { Finish(); });
}

FileWriter::~FileWriter()
{
    {
        // Set under the lock, or `Run` could test it just before and then sleep through the
        // signal.
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    signal.notify_all();
    if (thread.joinable())
        thread.join();
    // Only saves made as the engine ends come back now, when their owners are going too; a failure must still be told.
    for (const Landed& save : landed)
    {
        if (save.failure)
            Log::Error("{}", *save.failure);
    }
}

void FileWriter::Add(FileSave save)
{
    std::unique_lock lock(mutex);
    signal.wait(lock, [this] { return waiting.size() < MostWaiting; });
    Job* last = waiting.empty() ? nullptr : &waiting.back();
    // Looks at the last job in line alone. A, A becomes one write; A, B, A stays three, which
    // keeps the order across files.
    const bool replaces = last && last->what.file == save.file && last->what.supersedes == save.supersedes &&
                          last->what.from.empty() && save.from.empty();
    // Taken out before the save is moved, so that the writer's thread has no outcome to run or
    // destroy.
    const Outcome then = std::exchange(save.then, {});
    if (replaces)
        last->what.bytes = std::move(save.bytes);
    else
    {
        waiting.push_back({++lastId, std::move(save)});
        last = &waiting.back();
    }
    // Copied under the lock, since the writer may pop the job once it is released.
    const std::uint64_t id = last->id;
    if (!thread.joinable())
        thread = std::thread([this] { Run(); });
    lock.unlock();
    signal.notify_all();
    outcomes[id].push_back(then);
}

void FileWriter::Run()
{
    std::unique_lock lock(mutex);
    for (;;)
    {
        signal.wait(lock, [this] { return stopping || !waiting.empty(); });
        // Does not ask for `stopping`, so a stop still writes what is waiting.
        if (waiting.empty())
            return;
        // The job passes from the queue to `underWay` under one lock, so `IsBusyWith` cannot miss
        // it in between.
        underWay = std::move(waiting.front());
        waiting.pop_front();
        signal.notify_all();
        lock.unlock();
        std::optional<std::string> failure = Perform(underWay->what);
        lock.lock();
        landed.push_back({underWay->id, std::move(failure)});
        // Cleared under the same lock that fills `landed`, so whoever sees the writer idle also
        // finds the result there.
        underWay.reset();
        signal.notify_all();
    }
}

// The caller holds the mutex.
bool FileWriter::IsBusyWith(const std::filesystem::path& path) const
{
    const auto touches = [&](const Job& job) {
        const FileSave& save = job.what;
        return IsAtOrBelow(save.file, path) || IsAtOrBelow(save.supersedes, path) || IsAtOrBelow(save.from, path);
    };
    return (underWay && touches(*underWay)) || std::ranges::any_of(waiting, touches);
}

void FileWriter::WaitFor(const std::filesystem::path& path)
{
    std::unique_lock lock(mutex);
    signal.wait(lock, [&] { return !IsBusyWith(path); });
}

void FileWriter::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    signal.wait(lock, [this] { return waiting.empty() && !underWay; });
}

void FileWriter::Finish()
{
    WaitUntilIdle();
    DeliverOutcomes();
}

void FileWriter::DeliverOutcomes()
{
    // Swapped out first: an outcome may save again, and `Add` takes this mutex.
    std::vector<Landed> saves;
    {
        const std::scoped_lock lock(mutex);
        saves.swap(landed);
    }
    for (Landed& save : saves)
    {
        if (save.failure)
            Log::Error("{}", *save.failure);
        // Merged saves share an id, so one result can answer several outcomes.
        const auto then = outcomes.extract(save.id);
        if (then.empty())
            continue;
        for (const auto& outcome : then.mapped())
            CatchAndLog("the outcome of a save", [&] { Invoke(outcome, !save.failure); });
    }
}

void Files::Save(FileSave save)
{
    if (Runtime::TryCurrent())
        return Service<FileWriter>().Add(std::move(save));
    const std::optional<std::string> failure = Perform(save);
    if (failure)
        Log::Error("{}", *failure);
    Invoke(save.then, !failure);
}

}
