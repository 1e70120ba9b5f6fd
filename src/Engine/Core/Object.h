#pragma once

#include "Engine/Core/Namespaces.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine
{

class Object;

namespace Detail
{

/// What a `Ref` really points to. It outlives its object for as long as a `Ref` mentions it.
struct Identity
{
    Object* object = nullptr;
    /// While `Instantiate` copies the object: the identity of the copy.
    Identity* copy = nullptr;
    int uses = 1;
};

inline Identity* Retain(Identity* identity)
{
    if (identity)
        ++identity->uses;
    return identity;
}

void Release(Identity* identity);

class CopyScope;

/// Whether the copy being constructed belongs to an `Instantiate`.
bool IsInstantiating();

template <class T>
constexpr std::string_view TypeName()
{
    const std::string_view name = __PRETTY_FUNCTION__;
    const auto start = name.find("T = ") + 4;
    return name.substr(start, name.size() - start - 1);
}

}

/// Anything that a `Ref` can point to, and so anything that can own a callback, stream or tween.
/// Plain classes may derive from it too, wherever they are stored.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// False once destroyed, though a routine may still be keeping the memory.
    bool IsAlive() const { return identity->object != nullptr; }

protected:
    /// Makes every `Ref` to this object false.
    void Expire() { identity->object = nullptr; }

private:
    template <class T>
    friend class Ref;
    friend class Detail::CopyScope;

    Detail::Identity* identity;
};

namespace Detail
{

/// While it lasts, a copy of a `Ref` to one of its objects points to that object's copy.
class CopyScope
{
public:
    CopyScope();
    CopyScope(const CopyScope&) = delete;
    ~CopyScope();

    void Add(const Object& original);

private:
    std::vector<Identity*> originals;
};

}

}
