/*
 * Hands out version numbers from one atomic counter, starting at 1, and passes requests to draw
 * again on to the current `Runtime`, or drops them without one.
 */
#include "Engine/Render/Revision.h"

#include "Engine/Core/Runtime.h"

#include <atomic>

namespace Engine
{

std::uint64_t NextVersion()
{
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void RequestRedraw()
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->MarkChanged();
}

void RequestRecolour()
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->MarkRecoloured();
}

void RequestRepaint(const Component& component)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->MarkRestyled(*component.Owner());
}

}
