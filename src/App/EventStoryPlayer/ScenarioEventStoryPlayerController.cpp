/*
 * Plays the next story of an event and reports it to the server once it has been read. Play fades
 * out and leads to PlayStory, which asks for the next ticket, checks that it is readable and
 * starts the player. The player later calls GoToFinishReadingScene, which completes the ticket,
 * reloads the event and opens the next scene. The two routines share the ticket through
 * eventStoryNextticket. The kind of event decides only which requests are sent, where their
 * results are read and which setter stores the next ticket number.
 */
#include "App/EventStoryPlayer/ScenarioEventStoryPlayerController.h"

#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Api/Request/RookieEventRequests.h"
#include "App/Common/Api/Request/ScenarioEventRequests.h"
#include "App/Common/Events/ScenarioEventSaveCompleteTicketResult.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Navigation/ScenarioEventStory.h"

namespace App::EventStoryPlayer
{

namespace
{

namespace UserConfig = Common::User::UserConfig;
using Api::UserApi;

constexpr std::string_view MissionGroupCodeLoveMission = "119";

/// One server action of one kind of event.
template <class... Args>
struct Step
{
    // A plain function pointer, so that requests of different types fit in one table. The routine
    // it returns has to be awaited before `outcome` is read.
    Routine (*send)(Api::AbstractApiRequestBase& outcome, Args... args);
    // Where the answer is found after `send` has succeeded. The three kinds have separate slots,
    // but callers read them as the same response type.
    UserApi result;
};

/// Copies of a request share its outcome, so `outcome` need not know the kind.
template <class Request, class... Args>
Routine Send(Api::AbstractApiRequestBase& outcome, Args... args)
{
    Request request;
    outcome = request;
    return request.Request(args...);
}

struct StoryActions
{
    Step<std::string> nextTicket;
    Step<std::string, std::string> valid;
    Step<std::string, std::string> complete;
    void (*storeNextTicketNo)(int);
};

// Returns null for a kind without a row, and callers then stop before sending a request. The table
// is static, so the pointer stays valid while a routine is suspended.
const StoryActions* ActionsOf(EventKind kind)
{
    // The rows are found by the numeric value of EventKind, so their order has to match the enum,
    // and a new kind needs its row at the matching place. The first two kinds store the next
    // ticket number with the same setter.
    static const StoryActions byKind[] = {
        {{Send<Api::EventStoryNextTicketRequest>, UserApi::EventStoryNextTicket},
         {Send<Api::EventStoryValidRequest>, UserApi::EventStoryValid},
         {Send<Api::EventStoryCompleteTicketRequest>, UserApi::EventStoryCompleteTicket},
         UserConfig::SetScenarioEventNextTicketNo},
        {{Send<Api::RookieStoryNextTicketRequest>, UserApi::RookieStoryNextTicket},
         {Send<Api::RookieStoryValidRequest>, UserApi::RookieStoryValid},
         {Send<Api::RookieStoryCompleteTicketRequest>, UserApi::RookieStoryCompleteTicket},
         UserConfig::SetScenarioEventNextTicketNo},
        {{Send<Api::ArchiveStoryNextTicketRequest>, UserApi::ArchiveStoryNextTicket},
         {Send<Api::ArchiveStoryValidRequest>, UserApi::ArchiveStoryValid},
         {Send<Api::ArchiveStoryCompleteTicketRequest>, UserApi::ArchiveStoryCompleteTicket},
         UserConfig::SetArchiveEventNextTicketNo}};
    // A negative value would turn into a very large index here, so the single upper bound check
    // below covers it too.
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(byKind) ? &byKind[index] : nullptr;
}

}

// Gives the number of the ticket that follows, starting again at 1 after the last one, or -1 when
// the route has ended.
int NextTicketNo(const Api::EventStoryCompleteTicket& completed)
{
    if (completed.IsRouteEnd())
        return -1;
    const int last = completed.last_ticket_order_no;
    // With a last number of 5, ticket 4 gives 4 % 5 + 1 = 5 and ticket 5 gives 5 % 5 + 1 = 1. A
    // last number of 0 means no wrapping, so ticket 3 gives 4; it is also kept away from the
    // modulo, which would divide by zero.
    return (last == 0 ? completed.ticket_order_no : completed.ticket_order_no % last) + 1;
}

Node ScenarioEventStoryPlayerController::Make()
{
    return Build<ScenarioEventStoryPlayerController>([](ScenarioEventStoryPlayerController& c) {
        return Node().Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
    });
}

void ScenarioEventStoryPlayerController::Play(Ref<SceneObject> objectToHide)
{
    ui->FadeOut(Bind(this, &ScenarioEventStoryPlayerController::PlayStory, std::move(objectToHide)));
}

Routine ScenarioEventStoryPlayerController::PlayStory(Ref<SceneObject> objectToHide)
{
    const StoryActions* actions = ActionsOf(events->eventKind);
    if (!actions)
        co_return;
    if (!events->ScenarioEvent())
        co_return events->OnEventEndedError();
    // A copy, so the code stays the same for both requests even if the event data changes while
    // the routine is suspended.
    const std::string eventCd = events->ScenarioEvent()->event_cd;

    // Used for both requests in turn: each send overwrites it, so the outcome has to be checked
    // before the next one is sent.
    Api::AbstractApiRequestBase request;
    co_await actions->nextTicket.send(request, eventCd);
    if (!CanGoOn(request))
        co_return;
    // Kept in a member because GoToFinishReadingScene needs the ticket code after this routine has
    // ended.
    eventStoryNextticket = api->Get<Api::EventStoryNextTicket>(actions->nextTicket.result);

    co_await actions->valid.send(request, eventCd, eventStoryNextticket.ticket_cd);
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.
    if (api->Get<Api::EventStoryValid>(actions->valid.result).ReadableFlg())
        StartPlayer(objectToHide);
    else
        ShowNotReadable();
}

void ScenarioEventStoryPlayerController::StartPlayer(Ref<SceneObject> objectToHide)
{
    // The player's settings are made before Play, which gets two continuations:
    // GoToFinishReadingScene to complete the ticket, and ChangeSceneMypage to leave without
    // completing it.
    const auto player = Instantiate(commonStoryPlayer);
    player->SetRequestAnswer(events->IsLovePoint());
    player->SetSkipButtonType(SkipButtonType::EventMypage);
    player->Play(eventStoryNextticket.ticket_cd, std::move(objectToHide),
                 Bind(this, &ScenarioEventStoryPlayerController::GoToFinishReadingScene),
                 Bind(events.Get(), &CommonEventManager::ChangeSceneMypage));
}

void ScenarioEventStoryPlayerController::ShowNotReadable()
{
    textModal->ShowMessageOneButton(ModalSize::Small, language->LocalizeText("STORY_EVENT_NOT_READABLE_TITLE"),
                                    language->LocalizeText("STORY_EVENT_NOT_READABLE_MESSAGE"),
                                    language->LocalizeText("OK"),
                                    Bind(events.Get(), &CommonEventManager::ChangeSceneMypage));
}

Routine ScenarioEventStoryPlayerController::GoToFinishReadingScene()
{
    // Looked up again, since the player starts this routine separately and PlayStory's local
    // pointer is gone by then.
    const StoryActions* actions = ActionsOf(events->eventKind);
    if (!actions)
        co_return;

    Api::AbstractApiRequestBase request;
    co_await actions->complete.send(request, events->eventCd, eventStoryNextticket.ticket_cd);
    if (!CanGoOn(request))
        co_return;
    // Copied before the event is requested again, as the result is still needed for the ticket
    // number and the next scene.
    const auto completed = api->Get<Api::EventStoryCompleteTicket>(actions->complete.result);

    // Reloads the event after the ticket is completed, so the checks below and the user status in
    // OpenNextScene work on the new state.
    co_await events->Request(events->eventCd, events->eventKind);
    if (!events->IsSucceeded())
        co_return;
    if (!events->ScenarioEvent())
        co_return events->OnEventEndedError(); // The master no longer has the event.

    // A ticket that brings a mission leaves the stored number as it was. This looks at mission_cd,
    // while OpenNextScene chooses the scene by mission_group_cd.
    if (completed.mission_cd.empty())
        actions->storeNextTicketNo(NextTicketNo(completed));
    OpenNextScene(completed);
}

void ScenarioEventStoryPlayerController::OpenNextScene(const Api::EventStoryCompleteTicket& completed) const
{
    const auto status = events->EventUserStatus();
    // The user may have no status for the event, and the route code is then empty.
    const std::string routeCd = status ? status->event_route_cd : "";
    if (completed.mission_group_cd != MissionGroupCodeLoveMission)
        return Navigation::ScenarioEventStoryComplete::ChangeScene({routeCd, completed});

    // Saved before the scene changes, because the parameters of the mission scene carry no ticket
    // result. The completion scene above gets it directly.
    Common::Events::ScenarioEventSaveCompleteTicketResult::Save(routeCd, completed, events->eventKind);
    Navigation::ScenarioEventMission::ChangeScene(
        {.eventCd = events->eventCd, .eventKind = events->eventKind, .isShowStartScreen = true});
}

// Answers whether the caller may continue and deals with the error itself, so callers only have to
// return on false. A successful request is not enough: the event may have ended in the meantime,
// and that goes to OnEventEndedError.
bool ScenarioEventStoryPlayerController::CanGoOn(const Api::AbstractApiRequestBase& request) const
{
    if (!request.IsSucceeded())
    {
        // Only a recoverable error is passed on to the event manager; for other failures this just
        // returns false.
        if (request.IsRecoverable())
            events->OnRecoverableError(request.RecoverableError());
        return false;
    }
    if (events->IsEventActive())
        return true;
    events->OnEventEndedError();
    return false;
}

}
