#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

/// Header fields in the order given. Names match whatever their case.
struct HttpHeaders
{
    std::vector<std::pair<std::string, std::string>> fields;

    std::optional<std::string> Find(std::string_view name) const;
    /// Empty when absent.
    std::string Get(std::string_view name) const { return Find(name).value_or(""); }
};

}
