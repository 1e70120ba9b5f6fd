#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct ActionParameter;

/// Sends the user actions that a web page or banner names. A list that is empty, names an unknown action, or gives
/// an action or a parameter twice is refused whole.
struct AnyUserApiRequest : AbstractApiRequestBase
{
    Routine Request(const ActionParameter& parameter, Callbacks callbacks = {});
};

}
