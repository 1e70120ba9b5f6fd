#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/StoryScene/Chapters/UserChapterStatus.h"

#include <optional>
#include <vector>

namespace App::ScenarioEventStory
{

/// Where the player stands in one chapter of an event's story, computed once from the records, which it does not own.
class ScenarioEventUserChapterStatus : public StoryScene::IUserChapterStatus
{
public:
    using Chapter = Api::EventMst::ScenarioEvent::Story::Chapter;

    static constexpr int LastTicketNoInChapter = 5;
    /// One past the last ticket: the chapter is read to its end.
    static constexpr int ReadThrough = LastTicketNoInChapter + 1;
    static constexpr const char* MissionGroupCodeLoveMission = Chapter::Mission::MissionTypeParameterMission;
    static constexpr const char* MissionGroupCodeSelectRouteMission = Chapter::Mission::MissionTypeRouteSelectMission;

    /// `isRouteSelecting`: the player's next step is the route-select mission.
    ScenarioEventUserChapterStatus(const Api::EventMst::ScenarioEvent& master, const Chapter& chapter,
                                   const Api::EventUserStatus& status, const Api::EventStoryList& storyList,
                                   bool isRouteSelecting);

    int Progression() const override { return progression; }
    int StoryNum() const override { return chapter->story_num; }
    /// Event chapters cost nothing to read.
    const Api::StoryListMst::Chapter::Need& Cost() const override;
    const std::string& ChapterRouteType() const override { return chapter->route_type; }
    const std::string& ChapterTitle() const { return chapter->title; }
    const std::string& ChapterGetSituation() const { return chapter->get_situation; }
    const std::string& PreviewText() const { return chapter->preview; }

    bool IsCurrent() const { return isCurrent; }
    bool IsEnabled() const { return isEnabled; }
    bool IsNew() const { return isNew; }
    bool IsCleared() const { return isCleared; }
    bool IsRequirePoint() const { return isRequirePoint; }

    bool IsMissionCleared() const { return isCleared; }
    bool IsMissionExist() const;
    /// The player stands at this chapter's parameter mission.
    bool IsMissionOccurred() const;
    bool IsLastParameterMissionCleared() const;
    /// The tickets at which the chapter's parameter missions stand; none without missions.
    std::optional<std::vector<int>> IsMissionOrderNoList() const;

    const Api::EventMst::ScenarioEvent& Master() const { return *master; }
    const Chapter& ChapterRecord() const { return *chapter; }
    const Api::EventUserStatus& Status() const { return *status; }
    const Api::EventStoryList& StoryList() const { return *storyList; }

private:
    void SetupPartner();
    void Setup(bool isRouteSelecting);

    const Api::EventMst::ScenarioEvent* master;
    const Chapter* chapter;
    const Api::EventUserStatus* status;
    const Api::EventStoryList* storyList;
    bool isCurrent = false;
    bool isEnabled = false;
    bool isNew = false;
    bool isCleared = false;
    bool isRequirePoint = false;
    int progression = 0;
};

}
