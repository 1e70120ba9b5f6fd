/*
 * Declares the requests that save tutorial progress and read or mark first-use keys; the nested
 * `Key` structs hold the wire names that the matching `Request` puts beside its arguments.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct TutorialSaveRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* TutorialId = "tutorial_id";
        static constexpr const char* AdjustId = "adjust_id";
    };

    Routine Request(int tutorialId, Callbacks callbacks = {});
};

struct TutorialGetFirstUseRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct TutorialSaveFirstUseRequest : AbstractApiRequestBase
{
    struct Key
    {
        static constexpr const char* KeyName = "key_name";
    };

    Routine Request(const std::string& keyName, Callbacks callbacks = {});
};

}
