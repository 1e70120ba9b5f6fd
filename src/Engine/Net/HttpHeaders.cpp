#include "Engine/Net/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace Engine
{

std::optional<std::string> HttpHeaders::Find(std::string_view name) const
{
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [fieldName, value] : fields)
    {
        if (std::ranges::equal(fieldName, name, sameLetter))
            return value;
    }
    return std::nullopt;
}

}
