#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Bench
{

/// A child process, which is ended with this object. Its input stays open until then.
class Process
{
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    /// The next line of its output. Throws when it has ended instead.
    std::string ReadLine();
    void WaitForEnd();

    /// Of all its threads.
    double CpuSeconds() const;
    pid_t Id() const { return id; }

private:
    using Pipe = std::unique_ptr<FILE, int (*)(FILE*)>;

    std::string name;
    pid_t id = 0;
    Pipe input{nullptr, std::fclose};
    Pipe output{nullptr, std::fclose};
};

/// A program that was built together with this one.
std::string Sibling(std::string_view program);
/// What this process keeps resident, in megabytes, by kind of mapping.
struct ResidentShares
{
    /// Allocated and not yet freed, wherever the allocator placed it.
    double heapInUse = 0;
    /// The main heap's resident pages: blocks in use and the free pages among them.
    double heap = 0;
    /// Other anonymous memory: the threads' heaps, large blocks mapped alone, the graphics driver's.
    double anonymous = 0;
    /// The program's own code and constants.
    double program = 0;
    /// Other mapped files: libraries, fonts, packs.
    double files = 0;
};

ResidentShares ResidentSharesOfThis();

/// A field of a process's status, such as "VmRSS".
double Megabytes(pid_t process, std::string_view field);
double SecondsOn(clockid_t clock);
/// The value below which that share of the samples lies.
double Percentile(std::vector<double> samples, double share);

}
