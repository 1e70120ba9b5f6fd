/*
 * Lists the members of ActionParameter and its nested types for Boost.Describe, which lets generic
 * code walk them by name. A member left out of its list still compiles but is not described, so
 * each new field must be added here too.
 */
#pragma once

// The field lists that other records' readers need too. For source files only.

#include "App/Common/Api/Response/ActionParameter.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

BOOST_DESCRIBE_STRUCT(ActionParameter::Params::Storages, (), (_key, _value))
BOOST_DESCRIBE_STRUCT(ActionParameter::Params::UserApi::Param, (), (param_name, param_value))
BOOST_DESCRIBE_STRUCT(ActionParameter::Params::UserApi, (), (api_name, param_list, callback))
BOOST_DESCRIBE_STRUCT(ActionParameter::Params, (),
                      (code, sheet, loop, back_id, title, end_id, tab, name, url, storage, gacha_cd, param_exists,
                       tab_index, chara_cd, panelmission_cd, gl_id, app_id, event_cd, user_api_list, item_cd, callback))
BOOST_DESCRIBE_STRUCT(ActionParameter, (), (scene_name, scene_params, visible, IsBirthday))

}
