/*
 * Sorts the runtime's revision into ambient, slow and self-paced shares, kept in one
 * `AmbientChanges` service. A scope notes on entry the revision less its share, and on exit sets
 * the share so that this difference is the same again, which books what changed in between. Until
 * the scope closes, its changes still show in the reduced revisions.
 */
#include "Engine/Core/Ambient.h"

#include "Engine/Core/Runtime.h"

namespace Engine
{

namespace
{

struct AmbientChanges
{
    std::uint64_t count = 0;
    std::uint64_t slowCount = 0;
    /// Of changes made in a `SelfPacedScope`, but for ambient ones.
    std::uint64_t pacedCount = 0;
    int openScopes = 0;
    int openSlowScopes = 0;
    int openPacedScopes = 0;
    bool isFrameAsked = false;
};

}

AmbientScope::AmbientScope(bool isAmbient, Pace pace)
    : isAmbient(isAmbient), isSlow(isAmbient && pace == Pace::Slow), before(isAmbient ? RevisionOfTheRest() : 0),
      beforeSlow(isSlow ? RevisionOfTheLively() : 0)
{
    if (isAmbient)
        ++Service<AmbientChanges>().openScopes;
    if (isSlow)
        ++Service<AmbientChanges>().openSlowScopes;
}

AmbientScope::~AmbientScope()
{
    const std::uint64_t revision = Runtime::Current().Revision();
    if (isAmbient)
    {
        // With revision 100 and count 30, `before` is 70; five changes later the count becomes 105
        // - 70 = 35. As it is set and not added to, nested scopes do not count a change twice.
        Service<AmbientChanges>().count = revision - before;
        --Service<AmbientChanges>().openScopes;
    }
    if (isSlow)
    {
        Service<AmbientChanges>().slowCount = revision - beforeSlow;
        --Service<AmbientChanges>().openSlowScopes;
    }
}

std::uint64_t AmbientScope::RevisionOfTheRest()
{
    return Runtime::Current().Revision() - Service<AmbientChanges>().count;
}

std::uint64_t AmbientScope::RevisionOfTheLively()
{
    return Runtime::Current().Revision() - Service<AmbientChanges>().slowCount;
}

// True within a lively scope too, if a slow one is open around it.
bool AmbientScope::IsSlow()
{
    return Service<AmbientChanges>().openSlowScopes > 0;
}

// Inside an ambient scope, whose count takes in all that changes within it, counting the changes again would take them
// off the unpaced revision twice.
SelfPacedScope::SelfPacedScope()
    : isPaced(Service<AmbientChanges>().openScopes == 0), before(isPaced ? RevisionOfTheUnpaced() : 0)
{
    if (isPaced)
        ++Service<AmbientChanges>().openPacedScopes;
}

SelfPacedScope::~SelfPacedScope()
{
    if (isPaced)
    {
        AmbientChanges& changes = Service<AmbientChanges>();
        // Subtracting the current ambient count leaves out ambient scopes opened inside this one:
        // if 3 of 8 changes were ambient, `pacedCount` grows by 5.
        changes.pacedCount = Runtime::Current().Revision() - changes.count - before;
        --changes.openPacedScopes;
    }
}

std::uint64_t SelfPacedScope::RevisionOfTheUnpaced()
{
    const AmbientChanges& changes = Service<AmbientChanges>();
    return Runtime::Current().Revision() - changes.count - changes.pacedCount;
}

void SelfPacedScope::AskForNextFrame()
{
    Service<AmbientChanges>().isFrameAsked = true;
}

bool SelfPacedScope::TakeAskedFrame()
{
    // Reading clears the request, so several requests before one call yield a single frame.
    return std::exchange(Service<AmbientChanges>().isFrameAsked, false);
}

bool SelfPacedScope::IsOpen()
{
    return Service<AmbientChanges>().openPacedScopes > 0;
}

}
