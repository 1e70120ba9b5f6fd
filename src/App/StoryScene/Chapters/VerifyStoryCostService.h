#pragma once

#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Framework/Framework.h"

namespace App::StoryScene
{

using Chapter = Api::StoryListMst::Chapter;

/// What the player can pay with.
struct StoryHoldings
{
    static StoryHoldings Of(const Api::UserStoryList& list)
    {
        return {list.ticket_free, list.ticket_limited, list.ticket, list.point, list.key};
    }

    int freeTicket = 0;
    int limitedTicket = 0;
    int ticket = 0;
    /// Gems.
    int point = 0;
    int key = 0;
};

/// How a story will be paid for. The server checks the payment again.
namespace VerifyStoryCostService
{

/// It also names the dialogs that are no matter of cost.
enum class Result
{
    NotEnough,
    FreeTicket,
    Ticket,
    Key,
    ReplayPov,
    NotEnoughPointForPov,
    PremiumResume,
    Point,
    PointSubstitutionForKey,
    Premium,
    Mission,
    EventRouteMission,
    Epilogue,
    LimitedTicket
};

/// Each kind of ticket is tried on its own, before gems.
Result VerifyForNormalStory(const Chapter::Need& cost, const StoryHoldings& holdings);
Result VerifyForPovStory(const Chapter& chapter, const Api::UserStoryList& userStoryList);

}

using CostResult = VerifyStoryCostService::Result;

}
