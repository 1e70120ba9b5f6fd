/*
 * Runs child programs over a pair of pipes and reads processor time and memory from the kernel's
 * accounts. A Process spawns its child on construction and waits for it in the destructor at the
 * latest; its `id` is zero once that is done. The free functions read clocks and /proc, and pick
 * percentiles.
 */
#include "tools/bench/Process.h"

#include <fstream>

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench
{

Process::Process(const std::vector<std::string>& command) : name(command.at(0))
{
    int toChild[2], fromChild[2];
    // Close-on-exec keeps these descriptors out of every child; only the copies that dup2 makes
    // for standard input and output survive the exec.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    input.reset(fdopen(toChild[1], "w"));
    output.reset(fdopen(fromChild[0], "r"));

    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, fromChild[1], STDOUT_FILENO);
    const int error = posix_spawnp(&id, name.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(toChild[0]);
    // If the parent kept this write end, ReadLine would wait for ever after the child's exit
    // instead of seeing the end of its output.
    close(fromChild[1]);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), name);
}

Process::~Process()
{
    // A zero must not reach kill, which would then signal this whole process group. The signal
    // comes before the wait because the child's input is still open, so a child that reads until
    // its end would not leave by itself.
    if (id != 0)
        kill(id, SIGTERM);
    WaitForEnd();
}

std::string Process::ReadLine()
{
    std::array<char, 4096> line;
    if (!std::fgets(line.data(), line.size(), output.get()))
        throw std::runtime_error(name + " ended without an answer");
    return std::string(line.data(), std::strcspn(line.data(), "\n"));
}

void Process::WaitForEnd()
{
    // Clearing `id` makes a second call, such as the destructor's, do nothing.
    if (id != 0)
        waitpid(std::exchange(id, 0), nullptr, 0);
}

double Process::CpuSeconds() const
{
    clockid_t clock;
    if (clock_getcpuclockid(id, &clock) != 0)
        throw std::runtime_error(name + " has ended");
    return SecondsOn(clock);
}

std::string Sibling(std::string_view program)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

ResidentShares ResidentSharesOfThis()
{
    constexpr double Megabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are counted in `hblkhd` and not in `uordblks`.
    ResidentShares shares{.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte};
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::ifstream maps("/proc/self/smaps");
    double* share = nullptr;
    for (std::string line; std::getline(maps, line);)
    {
        // The Rss line follows its mapping's first line, so `share` still points to the sum chosen
        // there. It is in kilobytes: 2048 adds 2.
        if (line.starts_with("Rss:") && share)
            *share += std::stod(line.substr(4)) / 1024;
        else if (const std::size_t dash = line.find('-'); dash != std::string::npos && dash < line.find(' '))
        {
            // A mapping's first line: addresses, rights, offset, device, inode and the path, if any.
            const std::size_t path = line.find_first_of("/[", 25);
            const std::string_view name = path == std::string::npos ? "" : std::string_view(line).substr(path);
            // The program's own path also starts with a slash, so it has to be tested before the
            // other files. Names like [stack] give null, and their pages are left out.
            share = name == "[heap]"        ? &shares.heap
                    : name.empty()          ? &shares.anonymous
                    : name == program       ? &shares.program
                    : name.starts_with("/") ? &shares.files
                                            : nullptr;
        }
    }
    return shares;
}

double Megabytes(pid_t process, std::string_view field)
{
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
    {
        // The extra character skipped is the colon: "VmHWM: 5120 kB" gives 5.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("process {} has no {}", process, field));
}

double SecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // Five samples at 0.5 give index 2, the third smallest. The share must stay below 1, or `at`
    // throws, as it does without samples.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size())));
}

}
