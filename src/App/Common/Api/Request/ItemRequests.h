/*
 * Declares the item box and item use requests, which keep no state between calls.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct ItemBoxRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct ItemUseRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& itemCd, int itemCount, Callbacks callbacks = {});
};

}
