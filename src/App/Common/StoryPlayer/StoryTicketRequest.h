#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Routine.h"
#include "Vestra/Story/Corvalis/Models/StoryEffect.h"

#include <vector>

namespace Vestra::Story::Corvalis
{
class StoryTicket;
}

namespace App::Common::StoryPlayer
{

using Vestra::Story::Corvalis::StoryEffect;
using Vestra::Story::Corvalis::StoryTicket;
using TicketPtr = std::shared_ptr<StoryTicket>;

/// Fetches a ticket's record with the character master, and builds the playable ticket from them.
class StoryTicketRequest
{
public:
    /// Does nothing while the request is busy.
    Routine Request(std::string ticketCode);

    bool IsBusy() const { return isBusy; }
    bool IsSucceeded() const { return ticket != nullptr; }
    /// Null when the server refused, or its record makes no ticket.
    const TicketPtr& Ticket() const { return ticket; }
    /// The server has no effect master, so there are never any.
    std::vector<StoryEffect> Effects() const { return {}; }

private:
    TicketPtr BuildTicket() const;

    Inject<ApiRequestManager> apiRequestManager;
    bool isBusy = false;
    TicketPtr ticket;
};

}
