/*
 * Ties objects to the counted identities that handles hold, so a handle can still tell that its
 * target is gone. A CopyScope prepares the identity of each copy in advance, which lets handles be
 * redirected before that copy exists.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Ref.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Engine
{

namespace
{
thread_local int openCopyScopes = 0;
}

Object::Object() : identity(new Detail::Identity{.object = this}) {}

Object::Object(const Object& other)
    : enable_shared_from_this(other),
      identity(other.identity->copy ? Detail::Retain(other.identity->copy) : new Detail::Identity)
{
    identity->object = this;
}

Object::~Object()
{
    Expire();
    Detail::Release(identity);
}

namespace Detail
{

void Release(Identity* identity)
{
    if (identity && --identity->uses == 0)
        delete identity;
}

bool IsInstantiating()
{
    return openCopyScopes > 0;
}

void ThrowBadRef(bool wasSet, std::string_view type)
{
    throw std::logic_error(fmt::format("use of {} Ref<{}>", wasSet ? "a destroyed" : "an empty", type));
}

CopyScope::CopyScope()
{
    ++openCopyScopes;
}

CopyScope::~CopyScope()
{
    // Drops the scope's own share; an identity whose copy was never made is freed here unless a
    // Ref holds it.
    for (Identity* original : originals)
        Release(std::exchange(original->copy, nullptr));
    --openCopyScopes;
}

void CopyScope::Add(const Object& original)
{
    originals.push_back(original.identity);
    original.identity->copy = new Identity;
}

}

}
