#pragma once

#include "Engine/Core/Namespaces.h"

#include <functional>

/// Pictures and master tables come and go by the megabyte, and fetching their memory from the system a small page at
/// a time can cost more than decoding them.
namespace Engine::Heap
{

/// Makes the process keep the blocks that it frees, and grow by huge pages. The earlier it is called, the better.
void Prepare();
/// Hands the free pages back to the system, and what each `Keeper` keeps.
void Trim();
/// `Trim`, but only where the heap holds more free memory than the next few pictures take again as they are read and
/// made ready, such as the next characters after a new backdrop: memory handed back comes back as fresh pages, each
/// cleared by the system as it is first touched.
void TrimExcess();

/// Memory kept for reuse beside the heap's free blocks, such as a graphics device's textures let go: for as long as
/// it lives, `Trim` hands that back too.
class Keeper
{
public:
    explicit Keeper(std::function<void()> letGo);
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;
    ~Keeper();

private:
    friend void Trim();

    std::function<void()> letGo;
};
/// Lets go of the libraries' code pages; those that are still needed come back from the file cache. Most of a
/// graphics driver's run only once, while it starts.
void ReleaseStartUpCode();
/// Lets go of the program's own code pages, which come back from the file cache as they run: the code that a
/// feature's first visit ran would otherwise stay for good, though the next screen runs little of it.
/// Neither lets go while a debugger is attached.
void ReleaseProgramCode();

}
