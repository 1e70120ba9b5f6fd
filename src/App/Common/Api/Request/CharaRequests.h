/*
 * Declares the partner and announcement requests, which hold no state and take their callbacks as
 * an option.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

namespace App::Common::Api
{

struct ChangePartnerTopRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct ChangePartnerCharaSaveRequest : AbstractApiRequestBase
{
    /* `resetFlg` is an int and goes out as a number, not as true or false. */
    Routine Request(const std::string& charaCd, int resetFlg, Callbacks callbacks = {});
};

struct CharaListSelectedRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct CharaAnnounceRequest : AbstractApiRequestBase
{
    /* Pass an empty `announceCd` to make the call without that parameter. */
    Routine Request(const std::string& announceCd, Callbacks callbacks = {});
};

struct CharaAnnounceSaveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& announceCd, const std::string& announcePanelCd, Callbacks callbacks = {});
};

}
