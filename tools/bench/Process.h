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
/// A field of a process's status, such as "VmRSS".
double Megabytes(pid_t process, std::string_view field);
double SecondsOn(clockid_t clock);
/// The value below which that share of the samples lies.
double Percentile(std::vector<double> samples, double share);

}
