/*
 * Reads, replaces, moves and removes files. The public functions that touch the disk first wait
 * for background saves of their path. `Write` and `Move` then hand over to `Detail::Replace` and
 * `Detail::Place`, which do not wait and return the reason of a failure, so the writer's thread
 * can use them for its own jobs.
 */
#include "Engine/Data/Files.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/FileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Engine::Files
{
namespace
{

// Closes the descriptor when its scope ends. Copying is off, since two owners would close one
// number twice.
struct Descriptor
{
    Descriptor(const fs::path& path, int flags) : value(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (value >= 0)
            close(value);
    }

    const int value;
};

/// On disk when it returns true, so that a name may point at it.
bool WriteDurably(const fs::path& path, std::string_view bytes)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.value < 0)
        return false;
    // `write` may take a part: if it takes 4 of 10 bytes, the loop goes on with 6. An interrupted
    // call counts as 0 and is tried again.
    while (!bytes.empty())
    {
        const ssize_t written = write(file.value, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fdatasync(file.value) == 0;
}

// The content must be on disk before the name points at it.
bool SyncAndRename(const fs::path& from, const fs::path& to)
{
    const Descriptor file(from, O_RDONLY);
    return file.value >= 0 && fdatasync(file.value) == 0 && rename(from.c_str(), to.c_str()) == 0;
}

void MakeFolderOf(const fs::path& file)
{
    std::error_code reportedByTheWrite;
    fs::create_directories(file.parent_path(), reportedByTheWrite);
}

// Reads `errno`, so call it before anything else can change that.
std::string Failure(const fs::path& file)
{
    return fmt::format("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
}

/// Keeps the order of a save that is under way and what comes after it.
void AwaitSaves(const fs::path& path)
{
    if (FileWriter* writer = TryResolve<FileWriter>())
        writer->WaitFor(path);
}

}

bool Exists(const fs::path& file)
{
    AwaitSaves(file);
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::optional<std::string> Read(const fs::path& path)
{
    AwaitSaves(path);
    const Descriptor file(path, O_RDONLY);
    struct stat status;
    // A folder can be opened for reading too, so the kind is checked.
    if (file.value < 0 || fstat(file.value, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string bytes(status.st_size, '\0');
    std::size_t filled = 0;
    // Ends early if the file shrank after `fstat`; what was read is kept.
    while (filled < bytes.size())
    {
        const ssize_t count = read(file.value, bytes.data() + filled, bytes.size() - filled);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        filled += std::max<ssize_t>(count, 0);
    }
    bytes.resize(filled);
    return bytes;
}

bool Write(const fs::path& file, std::string_view bytes)
{
    // The writer's thread uses the same temporary name for this file, so the two must not overlap.
    AwaitSaves(file);
    const std::optional<std::string> failure = Detail::Replace(file, bytes);
    if (failure)
        Log::Error("{}", *failure);
    return !failure;
}

std::optional<std::string> Detail::Replace(const fs::path& file, std::string_view bytes)
{
    // In the same folder as the target, so that `rename` can swap the name in one step.
    const fs::path temporary = file.string() + ".tmp";
    // Saves come often, and seldom to a folder that is missing.
    const auto writeInNewFolder = [&] {
        MakeFolderOf(file);
        return WriteDurably(temporary, bytes);
    };
    const bool written = WriteDurably(temporary, bytes) || (errno == ENOENT && writeInNewFolder());
    if (written && rename(temporary.c_str(), file.c_str()) == 0)
        return std::nullopt;
    // Taken before `unlink`, which may overwrite `errno`.
    std::string failure = Failure(file);
    unlink(temporary.c_str());
    return failure;
}

bool Move(const fs::path& from, const fs::path& to)
{
    AwaitSaves(from);
    AwaitSaves(to);
    const std::optional<std::string> failure = Detail::Place(from, to);
    if (failure)
        Log::Error("{}", *failure);
    return !failure;
}

std::optional<std::string> Detail::Place(const fs::path& from, const fs::path& to)
{
    MakeFolderOf(to);
    return SyncAndRename(from, to) ? std::nullopt : std::optional(Failure(to));
}

bool Remove(const fs::path& path)
{
    // Waiting on a folder covers the files below it; a late save could otherwise make it again.
    AwaitSaves(path);
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::optional<fs::path> Below(const fs::path& folder, std::string_view relative)
{
    // System calls end a path at a NUL, and would use a shorter path than the one checked here.
    if (relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Normalizing leaves `..` only at the front of a relative path: `a/../b` becomes `b`, while
    // `a/../../b` becomes `../b` and is refused. Without `relative_path`, a leading slash would
    // make the join below drop `folder`.
    const fs::path inner = fs::path(relative).relative_path().lexically_normal();
    if (!inner.empty() && *inner.begin() == "..")
        return std::nullopt;
    return folder / inner;
}

}
