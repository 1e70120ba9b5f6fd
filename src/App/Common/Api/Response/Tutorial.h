/*
 * Holds the key names of first-use tutorials and the items presented on saving one, with each
 * amount before and after.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct TutorialGetFirstUse
{
    std::vector<std::string> key_name_list;
};

struct TutorialSaveFirstUse
{
    struct PresentInfo
    {
        std::string key;
        std::string item_cd;
        std::int64_t before = 0;
        std::int64_t after = 0;
    };

    std::vector<PresentInfo> present_list;
};

}
