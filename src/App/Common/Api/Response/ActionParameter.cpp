/*
 * Decides whether an action concerns a given event, and declares the readers and writers that
 * carry actions and their parameters in both directions.
 */
#include "App/Common/Api/Response/ActionParameter.h"

#include "App/Common/Api/Response/ActionParameterFields.h"

namespace App::Common::Api
{

bool ActionParameter::IsViewEvent(std::string_view eventCd) const
{
    return scene_params.event_cd.empty() || scene_params.event_cd == eventCd;
}

}

RECORD_READER(App::Common::Api::ActionParameter::Params);
RECORD_READER(App::Common::Api::ActionParameter);
RECORD_WRITER(App::Common::Api::ActionParameter);
RECORD_WRITER(App::Common::Api::ActionParameter::Params);
