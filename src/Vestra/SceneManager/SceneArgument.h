#pragma once

#include "Engine/Core/Namespaces.h"

#include <concepts>
#include <memory>
#include <typeinfo>

namespace Vestra::SceneManager
{

/// The parameter record that a scene is opened with, of any type, or none. Copies share the record, so what a scene
/// writes into it is there again when the history reopens that scene.
class SceneArgument
{
public:
    SceneArgument() = default;
    SceneArgument(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<T, SceneArgument>)
    SceneArgument(T record) : SceneArgument(std::make_shared<T>(std::move(record)))
    {
    }

    template <class T>
    SceneArgument(std::shared_ptr<T> record) : record(std::move(record)), type(&typeid(T))
    {
    }

    explicit operator bool() const { return record != nullptr; }

    /// Null when there is no record, or one of another type.
    template <class T>
    std::shared_ptr<T> As() const
    {
        return record && *type == typeid(T) ? std::static_pointer_cast<T>(record) : nullptr;
    }

private:
    std::shared_ptr<void> record;
    const std::type_info* type = nullptr;
};

}
