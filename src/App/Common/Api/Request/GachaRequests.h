/*
 * Declares the gacha requests, which add no fields to the shared base, so each call is described
 * by its arguments alone.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct GachaLoadRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct GachaResultRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct GachaExecRequest : AbstractApiRequestBase
{
    /* Unlike its siblings this method is not called Request, so code written against that name
       won't compile with it. */
    Routine GachaRequest(const std::string& gachaCd, const std::string& gachaPlayType,
                         const std::string& gachaPriceType, Callbacks callbacks = {});
};

struct GachaDecideRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& gachaCd, Callbacks callbacks = {});
};

}
