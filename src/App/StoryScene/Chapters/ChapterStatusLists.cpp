/*
 * Works out where the player stands in each chapter and builds one UserChapterStatus from it. A
 * flag in the context picks the main list, for the story in progress, or the collection list,
 * which weighs past readings too. Both compare a chapter's number with that of the player's
 * current chapter to get a ChapterStanding, then pass it on with a context whose clear_count may
 * have been lowered first. The context is taken by value, so such changes stay inside the call.
 */
#include "App/StoryScene/Chapters/ChapterStatusLists.h"

#include "App/Common/Api/Response/Lookup.h"

namespace App::StoryScene
{
namespace
{

using StoryStage = Api::UserStatus::StoryStatusType;
constexpr int ReadThrough = UserChapterStatus::ReadThrough;

/// 0 when the master lacks the player's chapter.
int CurrentNumber(const Chapters& chapters, const Api::UserStoryList& list)
{
    const Chapter* current = Api::FindBy(chapters, &Chapter::main_chapter_cd, list.chapter_cd);
    return current ? current->story_num : 0;
}

bool IsOnRoute(const Chapter& chapter, std::string_view route)
{
    return RouteType::IsCommon(chapter.route_type) || chapter.route_type == route;
}

/// A pending choice opens the chapters that it leads to.
void OpenForChoice(ChapterStanding& standing, const Chapter& chapter, MissionGroupCd pending, int currentNumber)
{
    // A premier choice opens the epilogues and marks the other route chapters cleared. A route
    // choice opens ordinary chapters up to one past the current number: at 5, route chapter 6
    // opens with progression 1, while 7 and the epilogues stay as they were.
    const bool opens = chapter.EpilogueFlg()
                           ? pending == MissionGroupCd::Choice_Premier_Route
                           : pending == MissionGroupCd::Route && chapter.story_num <= currentNumber + 1;
    if (opens)
    {
        standing.isEnabled = true;
        standing.progression = 1;
    }
    else if (pending == MissionGroupCd::Choice_Premier_Route)
        standing.isCleared = true;
}

// With common chapter 3 current, chapter 2 is enabled, cleared and at ReadThrough, chapter 3 has
// the ticket number and is new, and chapter 4 is disabled at 0. A route chapter must also match
// the chosen route to be enabled, and a pending choice may then change its result.
ChapterStanding MainStanding(const Chapter& chapter, const ChapterContext& context, int currentNumber)
{
    const Api::UserStoryList& list = context.userStoryList;
    const bool isCurrent = list.IsCurrentChapter(chapter);
    const bool isEnabled = IsOnRoute(chapter, list.route) && chapter.story_num <= currentNumber;
    ChapterStanding standing{.progression = isCurrent ? list.ticket_no : (isEnabled ? ReadThrough : 0),
                             .isCurrent = isCurrent,
                             .isEnabled = isEnabled,
                             .isCleared = chapter.story_num < currentNumber,
                             .isNew = isCurrent};
    if (!RouteType::IsCommon(chapter.route_type))
        OpenForChoice(standing, chapter, context.PendingMissionType(), currentNumber);
    return standing;
}

/// A character's readings so far.
struct Record
{
    // Refers to the list inside CreateList's own context, so a Record must not outlive that call.
    const Api::UserStoryList& list;
    int currentNumber;
    // Copied before CreateList lowers list.clear_count, so the two can differ by one.
    int clearCount;
    bool hasEpilogueA;
    bool hasEpilogueB;
};

// One complete reading opens every common chapter, but clears those from the current number on
// only at the second. With clearCount 1 and current number 3, chapter 5 is enabled at ReadThrough
// yet not cleared; with clearCount 2 it is cleared. The ticket number counts only during the first
// reading.
ChapterStanding CommonStanding(const Chapter& chapter, const Record& record, bool isCurrent)
{
    const bool isReached = RouteType::IsCommon(chapter.route_type) && chapter.story_num <= record.currentNumber;
    const bool isEnabled = isReached || record.clearCount > 0;
    return {.progression = record.clearCount < 1 && isCurrent ? record.list.ticket_no : (isEnabled ? ReadThrough : 0),
            .isEnabled = isEnabled,
            .isCleared = record.clearCount >= 2 || chapter.story_num < record.currentNumber};
}

// Progression is 1 whether the epilogue was read or not; only the two flags tell.
ChapterStanding EpilogueStanding(bool wasRead)
{
    return {.progression = 1, .isEnabled = wasRead, .isCleared = wasRead};
}

// A cleared route is tested first, so reading it again does not set its chapters back. On an
// uncleared route with chapter 7 current, 6 is read through, 7 has the ticket number without being
// cleared, and 8 keeps the defaults.
ChapterStanding RouteStanding(const Chapter& chapter, const Record& record)
{
    const bool isBeingRead = chapter.route_type == record.list.route;
    if (record.list.IsClearedRoute(chapter.route_type) || (isBeingRead && chapter.story_num < record.currentNumber))
        return {.progression = ReadThrough, .isEnabled = true, .isCleared = true};
    if (isBeingRead && chapter.story_num == record.currentNumber)
        return {.progression = record.list.ticket_no, .isEnabled = true};
    return {};
}

ChapterStanding CollectionStanding(const Chapter& chapter, const Record& record, bool isCurrent)
{
    const RouteType::Route route = RouteType::GetRoute(chapter.route_type);
    // Comes before the route test because this epilogue needs both endings, whatever its own route
    // type.
    if (chapter.EpilogueCompFlg())
        return EpilogueStanding(record.hasEpilogueA && record.hasEpilogueB);
    if (route == RouteType::Route::Common)
        return CommonStanding(chapter, record, isCurrent);
    if (chapter.EpilogueFlg())
        return EpilogueStanding(route == RouteType::Route::RouteA ? record.hasEpilogueA : record.hasEpilogueB);
    return RouteStanding(chapter, record);
}

/// Once the partner's route has ended, the server already counts this reading, which the point-of-view rule must not.
bool HasLeftTheRoute(const Api::UserStatus* userStatus, const Api::UserStoryList& list)
{
    return userStatus && userStatus->chara_cd == list.chara_cd && userStatus->story_status != StoryStage::Nml;
}

}

Chapters MainChapterStatus::FilterChapters(const Chapters& chapters, std::string_view currentRoute, bool listAll)
{
    // Filtering by a common route would drop the chapters of every route, so the list stays whole
    // until one is chosen.
    if (listAll || RouteType::IsCommon(currentRoute))
        return chapters;
    return Api::Filter(chapters, [&](const Chapter& chapter) { return IsOnRoute(chapter, currentRoute); });
}

ChapterStatuses MainChapterStatus::CreateList(const Chapters& chapters, ChapterContext context, bool listAll,
                                              const Api::UserStatus* userStatus)
{
    context.isCollectionMode = false;
    Api::UserStoryList& list = context.userStoryList;
    const Chapters listed = FilterChapters(chapters, list.route, listAll);
    const int currentNumber = CurrentNumber(listed, list);
    // Looked up in the full list, not in the filtered one.
    const std::string previousCd = list.GetBeforeChapterCd(chapters);
    // Has to happen before the loop: each status reads clear_count through the context, and
    // GetPovStatus adds one for a cleared chapter, which would count the same reading twice.
    if (HasLeftTheRoute(userStatus, list))
        --list.clear_count;

    ChapterStatuses statuses;
    for (const Chapter& chapter : listed)
    {
        ChapterStanding standing = MainStanding(chapter, context, currentNumber);
        standing.isReread = chapter.main_chapter_cd == previousCd;
        statuses.emplace_back(chapter, context, standing);
    }
    return statuses;
}

ChapterStatuses CollectionChapterStatus::CreateList(const Chapters& chapters, ChapterContext context,
                                                    const Api::StoryStatus::CharaInfo* charaInfo,
                                                    const Api::UserStatus* userStatus)
{
    context.isCollectionMode = true;
    Api::UserStoryList& list = context.userStoryList;
    const Record record{list, CurrentNumber(chapters, list), list.clear_count, charaInfo && charaInfo->ClearAMaxFlg(),
                        charaInfo && charaInfo->ClearBMaxFlg()};
    // Only the context's count is lowered; the standings go by record.clearCount, which keeps the
    // full one. In the Nss stage the count stays as it came.
    if (HasLeftTheRoute(userStatus, list) && userStatus->story_status != StoryStage::Nss)
        --list.clear_count;

    ChapterStatuses statuses;
    for (const Chapter& chapter : chapters)
    {
        // If the player's chapter is not among the chapters, number 1 is treated as the current
        // one.
        const bool isCurrent = (record.currentNumber == 0 && chapter.story_num == 1) || list.IsCurrentChapter(chapter);
        ChapterStanding standing = CollectionStanding(chapter, record, isCurrent);
        standing.isCurrent = isCurrent;
        standing.isNew = isCurrent && record.clearCount == 0;
        statuses.emplace_back(chapter, context, standing);
    }
    return statuses;
}

ChapterStatuses CreateUserChapterStatusListService::CreateList(const Chapters& chapters, ChapterContext context,
                                                               const Api::StoryStatus::CharaInfo* charaInfo,
                                                               const Api::UserStatus* userStatus)
{
    if (context.isCollectionMode)
        return CollectionChapterStatus::CreateList(chapters, std::move(context), charaInfo, userStatus);
    return MainChapterStatus::CreateList(chapters, std::move(context), /*listAll=*/false, userStatus);
}

}
