/*
 * Gives mission screens their shared close notice and their access to the completed ticket's
 * result. The result is taken from the local save if there is one and otherwise requested from the
 * server; the mission's clear is then merged in before the action receives it.
 */
#include "App/MissionScene/MissionController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/StoryScene/SaveCompleteTicketResult.h"

namespace App::MissionScene
{

using Common::Api::StoryCompleteMission;
using Common::Api::StoryCompleteTicket;

void MissionController::NotifyClose() const
{
    // The callback is optional; a screen without one closes silently.
    if (closeCallback)
        closeCallback();
}

Routine MissionController::GetCompleteTicketResult(Ref<MissionSceneContext> context, CompleteTicketAction action)
{
    // Copied up front, so the request and its wait work on values of their own.
    const std::string chapterCode = context->ChapterCode;
    const int ticketNo = context->TicketNo;
    std::optional<StoryCompleteTicket> result = StoryScene::SaveCompleteTicketResult::Load(chapterCode, ticketNo);
    if (!result)
    {
        // A failure is reported by the request layer's own notice.
        Api::StoryCompleteTicketHistoryRequest request;
        co_await request.Request(chapterCode, ticketNo);
        if (request.IsSucceeded())
            result = api->GetClassData<StoryCompleteTicket>(Api::UserApi::StoryCompleteTicketHistory);
    }
    if (result && context)
        ResultUpdate(*result, context->CompleteMissionResult);
    action(std::move(result));
}

// Changes the ticket in place and returns the same object, not a copy.
StoryCompleteTicket& MissionController::ResultUpdate(StoryCompleteTicket& ticket, const StoryCompleteMission& mission)
{
    ticket.Merge(mission);
    return ticket;
}

void MissionController::RemoveCompleteTicketResult(const MissionSceneContext& context)
{
    StoryScene::SaveCompleteTicketResult::Remove(context.ChapterCode, context.TicketNo);
}

}
