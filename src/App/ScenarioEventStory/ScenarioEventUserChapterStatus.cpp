/*
 * Works out where one chapter stands for the player: locked, readable, current or cleared, and how
 * far its tickets have been read. The constructor picks the partner rules or the general ones and
 * sets the flags once. The mission queries then combine the chapter's missions with the story list
 * and with the progression found there.
 */
#include "App/ScenarioEventStory/ScenarioEventUserChapterStatus.h"

#include "App/CommonUI/StoryWidgets/RouteType.h"
#include "Engine/Data/Numbers.h"

#include <algorithm>
#include <ranges>

namespace App::ScenarioEventStory
{

namespace
{

using Mission = ScenarioEventUserChapterStatus::Chapter::Mission;
using EventType = Api::EventMst::ScenarioEvent::EventType;
namespace RouteType = CommonUI::RouteType;

bool IsOfType(const Mission& mission, std::string_view type)
{
    return mission.mission_type == type;
}

}

// Only addresses are kept, so all four objects have to outlive this one. Partner events ignore
// isRouteSelecting.
ScenarioEventUserChapterStatus::ScenarioEventUserChapterStatus(const Api::EventMst::ScenarioEvent& master,
                                                               const Chapter& chapter,
                                                               const Api::EventUserStatus& status,
                                                               const Api::EventStoryList& storyList,
                                                               bool isRouteSelecting)
    : master(&master), chapter(&chapter), status(&status), storyList(&storyList)
{
    if (master.EventTypeCd() == EventType::Partner)
        SetupPartner();
    else
        Setup(isRouteSelecting);
}

void ScenarioEventUserChapterStatus::SetupPartner()
{
    // A status that is no number reads as none read yet.
    const int reached = ParseInt(status->story_status).value_or(0) + 1;
    // With a story_status of 2, reached is 3: chapters 1 and 2 are cleared, 3 is current and 4 is
    // locked. Once the story is cleared, all are enabled and cleared and none is current.
    const bool storyCleared = storyList->ClearFlg();
    const int number = chapter->story_num;
    if (number < reached)
        isEnabled = isCleared = true;
    else if (number == reached)
    {
        isCurrent = isNew = !storyCleared;
        isEnabled = true;
        isCleared = storyCleared;
    }
    else
        isEnabled = isCleared = storyCleared;
    // True when the player has enough points. It is independent of isEnabled, so a locked chapter
    // can have it too.
    isRequirePoint = status->partner_event_p >= chapter->require_point;
}

void ScenarioEventUserChapterStatus::Setup(bool isRouteSelecting)
{
    // An empty status, or one that is no number, is the first chapter.
    const std::optional<int> parsed = status->story_status.empty() ? 1 : ParseInt(status->story_status);
    // Only a real number of 0 or less counts as not started. Unreadable text also gives chapter 1
    // but goes through the later cases.
    const bool notStarted = parsed && *parsed <= 0;
    const int reached = notStarted ? 1 : parsed.value_or(1);
    const int ticketNo = storyList->ticket_no;
    const std::string& route = status->route_type;
    const std::string& chapterRoute = chapter->route_type;
    const bool isCommon = RouteType::IsCommon(chapterRoute);
    const int number = chapter->story_num;

    // The order of the cases matters: a player who has not started may also have ticket 1, and
    // would otherwise be sent to chapter 2.
    bool startsAnew = false;
    if (notStarted)
        isCurrent = number == 1;
    else if (ticketNo == 1 && isCommon)
    {
        // With story_status 2 and ticket 1, common chapter 3 is current.
        isCurrent = number == reached + 1;
        startsAnew = true;
    }
    else if (isRouteSelecting)
    {
        // Until a route is chosen, the chapters of every route are open to choose from.
        isCurrent = !isCommon;
        startsAnew = true;
    }
    else if (route == chapterRoute)
        isCurrent = number >= reached;
    else
        isCurrent = RouteType::IsCommon(route) && number == reached;

    if (isCurrent)
    {
        isEnabled = isNew = true;
        // While a route is being chosen the ticket number does not belong to the new chapter, so
        // counting starts at 1.
        progression = startsAnew ? 1 : ticketNo;
        return;
    }
    // Chapters of a route the player did not take stay locked even when their number has been
    // passed.
    isEnabled = number <= reached && (isCommon || chapterRoute == route);
    isCleared = number < reached;
    progression = isEnabled ? ReadThrough : 0;
}

const Api::StoryListMst::Chapter::Need& ScenarioEventUserChapterStatus::Cost() const
{
    // Static, so the returned reference stays valid. Chapters here cost nothing.
    static const Api::StoryListMst::Chapter::Need none;
    return none;
}

bool ScenarioEventUserChapterStatus::IsMissionExist() const
{
    return std::ranges::any_of(chapter->mission, [](const Mission& mission) {
        return IsOfType(mission, MissionGroupCodeLoveMission) || IsOfType(mission, MissionGroupCodeSelectRouteMission);
    });
}

bool ScenarioEventUserChapterStatus::IsMissionOccurred() const
{
    // A route selection mission never counts here, even if its code matches.
    return IsMissionExist() && std::ranges::any_of(chapter->mission, [this](const Mission& mission) {
               return IsOfType(mission, MissionGroupCodeLoveMission) && mission.mission_cd == storyList->mission_cd;
           });
}

bool ScenarioEventUserChapterStatus::IsLastParameterMissionCleared() const
{
    // Sorted as a copy, since the chapter is shared and read-only.
    std::vector<Mission> missions = chapter->mission;
    std::ranges::stable_sort(missions, {}, &Mission::order_no);
    const auto last = std::ranges::find_if(missions | std::views::reverse, [](const Mission& mission) {
        return IsOfType(mission, MissionGroupCodeLoveMission);
    });
    // The comparison is strict: a last mission of order 3 is cleared from progression 4 on.
    // Without a love mission the answer is true.
    return last == std::ranges::end(missions | std::views::reverse) || last->order_no < progression;
}

std::optional<std::vector<int>> ScenarioEventUserChapterStatus::IsMissionOrderNoList() const
{
    // No value means no mission at all; an empty list means that there is only a route selection.
    if (!IsMissionExist())
        return std::nullopt;
    std::vector<int> orderNos;
    for (const Mission& mission : chapter->mission)
        if (IsOfType(mission, MissionGroupCodeLoveMission))
            orderNos.push_back(mission.order_no);
    return orderNos;
}

}
