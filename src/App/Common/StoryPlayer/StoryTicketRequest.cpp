/*
 * Fetches one ticket record together with the character master and turns the two into a playable
 * ticket. `Request` waits its turn at the shared broker, and `BuildTicket` then reads both answers
 * from it.
 */
#include "App/Common/StoryPlayer/StoryTicketRequest.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/StoryTicket.h"
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"

namespace App::Common::StoryPlayer
{

using Api::MasterApi;

Routine StoryTicketRequest::Request(std::string ticketCode)
{
    // A second call ends at once: it neither waits for the first nor replaces its ticket code.
    if (isBusy)
        co_return;
    // Cleared before the waits, because `IsSucceeded` only tests for null and would otherwise
    // report the previous ticket.
    ticket = nullptr;
    isBusy = true;
    const ScopeExit done([this] { isBusy = false; });

    // A busy broker would send nothing, and its answer would be somebody else's.
    while (apiRequestManager->IsBusy())
        co_await NextFrame();
    co_await apiRequestManager->Request(
        {.master = ApiRequestManager::CreateMasterRequestData(
             {{MasterApi::StoryTicket, {{"ticket_cd", ticketCode}}}, MasterApi::Chara})});
    if (apiRequestManager->IsSucceeded())
        ticket = BuildTicket();
}

TicketPtr StoryTicketRequest::BuildTicket() const
{
    const Api::SharedJson data = apiRequestManager->GetData(MasterApi::StoryTicket);
    if (!data || !data->is_object())
        return nullptr;
    return StoryTicket::Create(apiRequestManager->Get<Api::StoryTicketMst>(), data->get_object(),
                               apiRequestManager->Get<Api::CharaMst>());
}

}
