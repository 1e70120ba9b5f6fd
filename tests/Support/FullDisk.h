#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, a write that would make a file of this process larger than `room` bytes stops there and fails.
class FullDisk
{
public:
    /// `onRefusal` runs in the middle of such a write.
    explicit FullDisk(rlim_t room, sighandler_t onRefusal = SIG_IGN) : formerHandler(std::signal(SIGXFSZ, onRefusal))
    {
        getrlimit(RLIMIT_FSIZE, &formerLimit);
        const rlimit limit{room, formerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    FullDisk(const FullDisk&) = delete;

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &formerLimit);
        std::signal(SIGXFSZ, formerHandler);
    }

private:
    sighandler_t formerHandler;
    rlimit formerLimit{};
};
