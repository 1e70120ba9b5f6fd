#pragma once

#include "Engine/Core/SceneObject.h"

#include <optional>

namespace Vestra::Utilities::SceneObjectExtension
{

template <class T>
std::optional<Ref<T>> FindComponent(const Ref<SceneObject>& self)
{
    const Ref<T> component = self->GetComponent<T>();
    return component ? std::optional(component) : std::nullopt;
}

template <class T>
std::optional<Ref<T>> FindComponentInChildren(const Ref<SceneObject>& self)
{
    const Ref<T> component = self->GetComponentInChildren<T>();
    return component ? std::optional(component) : std::nullopt;
}

std::optional<Ref<SceneObject>> InstantiateOption(const Ref<SceneObject>& original);

/// No copy remains when the template lacks the component.
template <class T>
std::optional<Ref<T>> InstantiateComponent(const Ref<SceneObject>& original)
{
    const std::optional<Ref<SceneObject>> copy = InstantiateOption(original);
    if (!copy)
        return std::nullopt;
    std::optional<Ref<T>> component = FindComponent<T>(*copy);
    if (!component)
        Destroy(*copy);
    return component;
}

/// A copy of the named template of `Resources`, at the parent's origin. Throws for an unknown name.
Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, std::string_view templateName, std::string displayName);

/// The children leave at once, the last first, and are gone at the end of the frame.
void DestroyAllChildren(const Ref<SceneObject>& self);

/// Every descendant; an object's children all come before their own.
std::vector<Ref<SceneObject>> EnumChildren(const Ref<SceneObject>& root);

void SetLayer(const Ref<SceneObject>& self, int layer, bool needSetChildrens = true);

}

namespace Vestra::Utilities::TransformExtension
{

void SetParentUnit(const Ref<SceneObject>& self, const Ref<SceneObject>& parent);
void ResetLocal(const Ref<SceneObject>& self);

}
