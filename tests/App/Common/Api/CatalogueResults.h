#pragma once

#include "App/Common/Api/ApiCatalogue.h"
#include "Engine/Data/Json.h"

#include <map>
#include <stdexcept>
#include <string>

namespace App::Common::Api
{

/// The empty result of each user action that holds a list by the catalogue: an object with that list, empty. Any
/// other empty result is an empty object.
inline std::map<std::string, Engine::Json> EmptyListResults()
{
    std::map<std::string, Engine::Json> results;
    for (int member = 0; member <= static_cast<int>(UserApi::OauthAppleLogout); ++member)
    {
        try
        {
            const ApiInfo& info = GetApiInfo(static_cast<UserApi>(member));
            if (info.listKey && !info.listKey->empty())
                results[std::string(info.actionName)] = Engine::JsonObject{{*info.listKey, Engine::JsonArray{}}};
        }
        catch (const std::invalid_argument&)
        {
            // A number that names no action.
        }
    }
    return results;
}

}
