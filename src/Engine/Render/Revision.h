#pragma once

#include "Engine/Core/Component.h"

#include <cstdint>

namespace Engine
{

/// A number that no texture or material has had before.
std::uint64_t NextVersion();

/// Tells the running engine, if there is one, that the picture may have changed.
void RequestRedraw();

/// Tells the running engine, if there is one, that the values of a material may have changed.
void RequestRecolour();

/// Tells the running engine, if there is one, that what lies on and below a component's object may have changed colour,
/// or a drawable there its triangles alone, but nothing else.
void RequestRepaint(const Component& component);

namespace Detail
{

/// Sets a field, and tells whether that changed what a running component shows.
template <class T>
bool Change(const Component& component, T& field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return component.IsActiveAndEnabled();
}

}

/// Sets a field that decides how a component looks.
template <class T>
void SetLook(const Component& component, T& field, std::type_identity_t<T> value)
{
    if (Detail::Change(component, field, std::move(value)))
        RequestRedraw();
}

/// Sets a field that decides only the colours of what lies on and below a component's object.
template <class T>
void SetPaint(const Component& component, T& field, std::type_identity_t<T> value)
{
    if (Detail::Change(component, field, std::move(value)))
        RequestRepaint(component);
}

}
