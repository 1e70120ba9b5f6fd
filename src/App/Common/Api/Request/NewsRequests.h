/*
 * Declares the list and read requests for public and private news.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct NewsPopupRequest : AbstractApiRequestBase
{
    Routine Request(int limit, int page, Callbacks callbacks = {});
};

struct NewsReadRequest : AbstractApiRequestBase
{
    /* Public news is identified by a number, private news by a string code, so the two read
       requests are not interchangeable. */
    Routine Request(int newsId, Callbacks callbacks = {});
};

struct PrivateNewsPopupRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct PrivateNewsReadRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& privateNewsCd, Callbacks callbacks = {});
};

}
