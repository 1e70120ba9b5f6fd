#pragma once

#include "Engine/Scene/Scenes.h"

#include <optional>

namespace Engine
{

/// What is built into the program: files below `Paths::resources`, and templates by name.
/// Reach it with `Service<Resources>()`.
class Resources
{
public:
    /// By a relative path, such as "sprites/index.json".
    std::optional<std::string> ReadFile(std::string_view path) const;

    void RegisterTemplate(std::string name, TemplateBuilder builder);
    bool HasTemplate(std::string_view name) const { return templates.contains(name); }
    /// The template for `Instantiate`, built on first use; empty when the name is unknown.
    Ref<SceneObject> LoadTemplate(std::string_view name);

private:
    struct Template
    {
        TemplateBuilder builder;
        SceneObjectPtr built;
    };

    std::map<std::string, Template, std::less<>> templates;
};

}
