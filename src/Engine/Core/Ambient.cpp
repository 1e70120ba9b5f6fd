#include "Engine/Core/Ambient.h"

#include "Engine/Core/Runtime.h"

namespace Engine
{

namespace
{

struct AmbientChanges
{
    std::uint64_t count = 0;
};

}

AmbientScope::AmbientScope(bool isAmbient) : isAmbient(isAmbient), before(isAmbient ? RevisionOfTheRest() : 0) {}

AmbientScope::~AmbientScope()
{
    if (isAmbient)
        Service<AmbientChanges>().count = Runtime::Current().Revision() - before;
}

std::uint64_t AmbientScope::RevisionOfTheRest()
{
    return Runtime::Current().Revision() - Service<AmbientChanges>().count;
}

}
