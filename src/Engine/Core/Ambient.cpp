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
    int openSlowScopes = 0;
};

}

AmbientScope::AmbientScope(bool isAmbient, Pace pace)
    : isAmbient(isAmbient), isSlow(isAmbient && pace == Pace::Slow), before(isAmbient ? RevisionOfTheRest() : 0),
      beforeSlow(isSlow ? RevisionOfTheLively() : 0)
{
    if (isSlow)
        ++Service<AmbientChanges>().openSlowScopes;
}

AmbientScope::~AmbientScope()
{
    const std::uint64_t revision = Runtime::Current().Revision();
    if (isAmbient)
        Service<AmbientChanges>().count = revision - before;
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

bool AmbientScope::IsSlow()
{
    return Service<AmbientChanges>().openSlowScopes > 0;
}

}
