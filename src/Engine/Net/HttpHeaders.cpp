/*
 * Looks header fields up by walking the list in order, so of several with one name the first wins.
 */
#include "Engine/Net/HttpHeaders.h"

#include "Engine/Data/Strings.h"

namespace Engine
{

std::optional<std::string> HttpHeaders::Find(std::string_view name) const
{
    for (const auto& [fieldName, value] : fields)
    {
        if (Strings::EqualsIgnoringAsciiCase(fieldName, name))
            return value;
    }
    return std::nullopt;
}

}
