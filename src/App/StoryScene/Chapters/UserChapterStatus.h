#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/CommonUI/Letter/Letter.h"
#include "App/CommonUI/StoryWidgets/RouteType.h"
#include "App/StoryScene/Chapters/VerifyStoryCostService.h"
#include "Vestra/Missions/MissionInfo.h"

namespace App::StoryScene
{

using Vestra::Missions::IMissionInfo;
using Vestra::Missions::MissionGroupCd;

enum class PovStatus
{
    None,
    Inactive,
    Locked,
    CanBuy,
    Readable,
    ReadableByPastPurchasement,
    CommuNotRecieved
};

enum class ItemStatus
{
    None,
    LetterInactive,
    LetterLocked,
    LetterReadable,
    LetterReadableByPastReceived,
    CardActive,
    CardLocked
};

/// Everything about the player that the chapters' states depend on.
struct ChapterContext
{
    /// Null when none is pending, or the master lacks it.
    const IMissionInfo* PendingMission() const;
    MissionGroupCd PendingMissionType() const;

    Api::UserStoryList userStoryList;
    std::vector<Letter> letters;
    Api::CardList cardList;
    std::vector<IMissionInfo> missionInfoList;
    int lovePMax = 0;
    /// The point-of-view tickets that wait in the commu room.
    std::vector<std::string> notReceivedCommuTickets;
    bool isCollectionMode = false;
};

/// A chapter's place in the player's reading.
struct ChapterStanding
{
    /// The ticket that the gauge points at; 0 before the chapter, and one past the last when it is read through.
    int progression = 0;
    bool isCurrent = false;
    /// It can be tapped.
    bool isEnabled = false;
    bool isCleared = false;
    bool isNew = false;
    bool isReread = false;
};

/// What the dialogs need of a chapter, be it an event's.
class IUserChapterStatus
{
public:
    virtual ~IUserChapterStatus() = default;

    virtual int Progression() const = 0;
    virtual int StoryNum() const = 0;
    virtual const Chapter::Need& Cost() const = 0;
    virtual const std::string& ChapterRouteType() const = 0;
};

class UserChapterStatus : public IUserChapterStatus, public ChapterStanding
{
public:
    static constexpr int LastTicketNoInChapter = 5;
    static constexpr int ReadThrough = LastTicketNoInChapter + 1;

    UserChapterStatus() = default;
    UserChapterStatus(Chapter chapter, const ChapterContext& context, ChapterStanding standing);

    static bool GetPremiumStoryAvailability(const Chapter& chapter, const Api::UserStoryList& userStoryList);

    int Progression() const override { return progression; }
    int StoryNum() const override { return master.story_num; }
    const Chapter::Need& Cost() const override { return master.need; }
    const std::string& ChapterRouteType() const override { return master.route_type; }

    const std::string& ChapterCode() const { return master.main_chapter_cd; }
    const std::string& PreviewText() const { return master.preview; }
    RouteType::Route ChapterRoute() const { return static_cast<RouteType::Route>(master.Route()); }
    bool IsCommon() const { return RouteType::IsCommon(master.route_type); }
    bool IsEpilogue() const { return master.EpilogueFlg(); }
    bool IsCompEpilogue() const { return master.EpilogueCompFlg(); }
    bool IsChapterCompleted() const { return progression == LastTicketNoInChapter; }
    bool IsLetterAvailable() const { return lovePoint >= master.letter.need_param; }
    bool IsCardAvailable() const { return lovePoint >= master.card.need_param; }
    bool ExistsPremiumStory() const { return !master.pov.Visible() && master.sub.IsVisible(); }

    bool IsVisibleCompleteBonus() const { return master.bonus.Visible(); }
    bool IsOccurrenceCompleteBonus() const { return completeTicketBonusData.has_value(); }
    bool IsReceiveCompleteBonus() const { return completeTicketBonusData && completeTicketBonusData->ReceiveFlg(); }
    void CompleteBonusReflesh(const Api::UserStoryList& userStoryList);

    Chapter master;
    std::optional<Api::UserStoryList::ClearMission> clearMission;
    std::optional<Api::UserStoryList::CompleteTicketBonus> completeTicketBonusData;
    /// The chapter's own mission is the pending one.
    bool isMissionActive = false;
    bool isPremiumStoryAvailable = false;
    bool isCollectionMode = false;
    /// Both routes' together.
    int lovePoint = 0;
    int lovePMax = 0;
    PovStatus pov = PovStatus::None;
    ItemStatus item = ItemStatus::None;
};

PovStatus GetPovStatus(const Chapter& chapter, const ChapterContext& context, bool isEnabled, bool isCleared);
ItemStatus GetItemStatus(const Chapter& chapter, const ChapterContext& context, bool isEnabled, bool isCleared);

/// Whether the pending mission announces a chapter's letter or card. Pass the master's announcements of that kind.
namespace DetectItemMissionService
{
using Missions = std::vector<IMissionInfo>;

bool OccuredMission(const Api::UserStoryList& userStoryList, const Missions& missions);
bool IsMissionOccured(const Api::UserStoryList& userStoryList, const Chapter& chapter, const Missions& missions);
bool IsCardMissionOccured(const Api::UserStoryList& userStoryList, const Chapter& chapter, const Missions& missions);
}

namespace StoryListUtility
{
std::string GetChapterToggleText(int chapterNumber, bool isEpilogue = false, bool isCompEpilogue = false);
std::string GetChapterToggleText(const UserChapterStatus& status);
std::string GetChapterNumber(int chapterNumber, std::string_view routeType);
}

}
