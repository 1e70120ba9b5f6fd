/*
 * Chooses the code for a failure, from the answer's header or else from the HTTP status, and
 * passes it to the bound notices.
 */
#include "Vestra/HTTPCommunication/WWWErrorModal.h"

#include "Engine/Core/Container.h"
#include "Vestra/HTTPCommunication/INetworkNotices.h"
#include "Vestra/HTTPCommunication/Response.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"

namespace Vestra::HTTPCommunication
{

WWWErrorModal& WWWErrorModal::InstallBindings()
{
    return Service<WWWErrorModal>();
}

std::string WWWErrorModal::GetErrorCode(const WebRequest* failed)
{
    if (!failed)
        return UnknownError;
    // An answer that says it succeeded failed as one that does not read.
    const std::string status = WWWRecoverableError::FromAnswer(failed->Text()).status;
    return status.empty() || status == Response::ApiSuccessCode ? GetErrorCodeByHttpStatus(*failed) : status;
}

std::string WWWErrorModal::GetErrorCodeByHttpStatus(const WebRequest& failed)
{
    // HTTP 503 gives "-503", which cannot be mistaken for the fixed codes "-1" to "-3".
    return std::to_string(-failed.Status());
}

void WWWErrorModal::ShowCode(const std::string& code)
{
    // With no notices bound, the code is dropped silently.
    if (const auto notices = TryResolve<INetworkNotices>())
        notices->ShowUncachedNetworkErrorNotice(code);
}

}
