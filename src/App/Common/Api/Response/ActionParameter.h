#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

/// A server-driven action, as banners, deep links and web pages send it.
struct ActionParameter
{
    struct Params
    {
        struct Storages
        {
            std::string _key;
            std::string _value;
        };

        struct UserApi
        {
            struct Param
            {
                std::string param_name;
                std::string param_value;
            };

            std::string api_name;
            std::vector<Param> param_list;
            std::string callback;
        };

        std::string code;
        std::string sheet;
        int loop = 0;
        int back_id = 0;
        std::string title;
        int end_id = 0;
        std::int64_t tab = 0;
        std::string name;
        std::string url;
        Nested<Storages> storage;
        std::string gacha_cd;
        int param_exists = 0;
        std::int64_t tab_index = 0;
        std::string chara_cd;
        std::string panelmission_cd;
        int gl_id = 0;
        int app_id = 0;
        std::string event_cd;
        std::vector<UserApi> user_api_list;
        std::string item_cd;
        std::string callback;
    };

    std::string scene_name;
    Nested<Params> scene_params;
    int visible = 0; ///< 1 keeps the web view that sent the action visible.
    bool IsBirthday = false;

    /// True when the action names this event, or none.
    bool IsViewEvent(std::string_view eventCd) const;
};

}
