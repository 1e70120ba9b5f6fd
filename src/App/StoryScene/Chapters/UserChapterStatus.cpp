/*
 * Completes a chapter's standing with what the player can do there: the state of its point of
 * view, its card or letter, its mission, premium story and bonus. The constructor takes the
 * standing from the list builders, corrects it for a pending choice, and hands isEnabled and an
 * adjusted cleared flag to GetPovStatus and GetItemStatus. In both of these the first matching
 * case wins, so the order of their tests is part of the rule. The remaining functions detect
 * pending item missions and choose label texts.
 */
#include "App/StoryScene/Chapters/UserChapterStatus.h"

#include "App/Common/Api/Response/Lookup.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::StoryScene
{
namespace
{

// The finished statuses outlive the context that CreateList works on, so they hold copies instead
// of pointers. Null becomes an empty optional.
template <class T>
std::optional<T> CopyOf(const T* record)
{
    return record ? std::optional(*record) : std::nullopt;
}

bool IsRouteKnown(const Chapter& chapter, const Api::UserStoryList& list)
{
    return RouteType::IsCommon(chapter.route_type) || list.IsClearedRoute(chapter.route_type);
}

}

// Null when no mission is pending and also when its code is not in missionInfoList.
// PendingMissionType turns both into None, so its callers need no null check.
const IMissionInfo* ChapterContext::PendingMission() const
{
    return userStoryList.ExistsMission()
               ? Api::FindBy(missionInfoList, &IMissionInfo::mission_cd, userStoryList.mission_cd)
               : nullptr;
}

MissionGroupCd ChapterContext::PendingMissionType() const
{
    const IMissionInfo* mission = PendingMission();
    return mission ? mission->type : MissionGroupCd::None;
}

UserChapterStatus::UserChapterStatus(Chapter chapter, const ChapterContext& context, ChapterStanding standing)
    : ChapterStanding(standing), master(std::move(chapter))
{
    // From here on the chapter is read through master, as the parameter has been moved from.
    const Api::UserStoryList& list = context.userStoryList;
    isCollectionMode = context.isCollectionMode;
    clearMission = CopyOf(list.FindClearMission(master.mission));
    lovePoint = list.love_p1 + list.love_p2;
    lovePMax = context.lovePMax;

    // While a choice is pending, the current chapter has been read to its end.
    const MissionGroupCd pending = context.PendingMissionType();
    // Replaces the mark set by CreateList: it moves from the chapter before the current one to the
    // current one itself.
    if (pending == MissionGroupCd::Route || pending == MissionGroupCd::Choice_Premier_Route)
        isReread = isCurrent && !isCollectionMode;
    // This makes the epilogues just opened by the choice the new ones, in place of the current
    // chapter.
    if (pending == MissionGroupCd::Choice_Premier_Route)
        isNew = !isCurrent && !isCleared && isEnabled;
    // isCleared itself stays unchanged; only the two calls below see the current chapter as
    // cleared.
    const bool countsAsCleared = isCleared || (pending == MissionGroupCd::Route && isCurrent);

    pov = GetPovStatus(master, context, isEnabled, countsAsCleared);
    item = GetItemStatus(master, context, isEnabled, countsAsCleared);
    isMissionActive = master.mission.EqualsTo(list.mission_cd);
    isPremiumStoryAvailable = GetPremiumStoryAvailability(master, list);
    CompleteBonusReflesh(list);
}

bool UserChapterStatus::GetPremiumStoryAvailability(const Chapter& chapter, const Api::UserStoryList& userStoryList)
{
    const auto* clear = userStoryList.FindClearMission(chapter.mission);
    return chapter.HasPremiumStory() && clear && clear->IsClearPremium();
}

// Uses just master and the list passed in, so the bonus can be renewed without rebuilding the
// status.
void UserChapterStatus::CompleteBonusReflesh(const Api::UserStoryList& userStoryList)
{
    completeTicketBonusData = CopyOf(userStoryList.FindBonus(master.bonus));
}

PovStatus GetPovStatus(const Chapter& chapter, const ChapterContext& context, bool isEnabled, bool isCleared)
{
    const Api::UserStoryList& list = context.userStoryList;
    if (!chapter.pov.Visible())
        return PovStatus::None;
    // Tested before the lock, so a purchased point of view stays readable whatever the clear
    // count.
    if (list.IsPurchased(chapter.sub))
        return isEnabled ? PovStatus::Readable : PovStatus::ReadableByPastPurchasement;
    if (Api::Contains(context.notReceivedCommuTickets, chapter.sub.ticket_cd))
        return PovStatus::CommuNotRecieved;
    // A cleared chapter counts as one more reading: with clear_count 1, IsLocked is asked about 2.
    if (chapter.pov.IsLocked(list.clear_count + (isCleared ? 1 : 0)))
        return chapter.pov.need_count >= 2 ? PovStatus::Locked : PovStatus::Inactive;

    // In the main list an enabled, uncleared chapter must be past open_ticket_num: with 3, ticket
    // 3 is still Inactive and ticket 4 gives CanBuy.
    const bool isOffered = context.isCollectionMode
                               ? IsRouteKnown(chapter, list)
                               : isCleared || (isEnabled && list.ticket_no > chapter.pov.open_ticket_num);
    return isOffered ? PovStatus::CanBuy : PovStatus::Inactive;
}

ItemStatus GetItemStatus(const Chapter& chapter, const ChapterContext& context, bool isEnabled, bool isCleared)
{
    // A visible card decides the result alone, so a letter on the same chapter is not looked at.
    if (chapter.card.Visible())
        return Api::FindBy(context.cardList.cards, &Api::CardList::UserCard::card_cd, chapter.card.card_cd)
                   ? ItemStatus::CardActive
                   : ItemStatus::CardLocked;
    if (!chapter.letter.Visible())
        return ItemStatus::None;
    if (Api::FindBy(context.letters, &Letter::LetterCd, chapter.letter.letter_cd))
        return isEnabled ? ItemStatus::LetterReadable : ItemStatus::LetterReadableByPastReceived;
    // A letter not received is locked once the chapter is behind the player, and inactive while it
    // lies ahead.
    const bool wasMissed = isCleared || (context.isCollectionMode && IsRouteKnown(chapter, context.userStoryList));
    return wasMissed ? ItemStatus::LetterLocked : ItemStatus::LetterInactive;
}

namespace DetectItemMissionService
{

// The pending mission must also be among the given missions, so the caller's selection decides
// which ones count.
bool OccuredMission(const Api::UserStoryList& userStoryList, const Missions& missions)
{
    return userStoryList.ExistsMission() && Api::FindBy(missions, &IMissionInfo::mission_cd, userStoryList.mission_cd);
}

bool IsMissionOccured(const Api::UserStoryList& userStoryList, const Chapter& chapter, const Missions& missions)
{
    return chapter.letter.Visible() && OccuredMission(userStoryList, missions);
}

bool IsCardMissionOccured(const Api::UserStoryList& userStoryList, const Chapter& chapter, const Missions& missions)
{
    return chapter.card.Visible() && OccuredMission(userStoryList, missions);
}

}

namespace StoryListUtility
{

std::string GetChapterToggleText(int chapterNumber, bool isEpilogue, bool isCompEpilogue)
{
    // The complete epilogue is tested first, so it wins when both flags are set.
    const char* key = isCompEpilogue ? "STORY_LIST_CHAPTER_VIEW_COMP"
                      : isEpilogue   ? "STORY_LIST_CHAPTER_VIEW_EPILOGUE"
                                     : "CHAPTER_NO";
    return LanguageManager::Instance().Format(key, chapterNumber);
}

std::string GetChapterToggleText(const UserChapterStatus& status)
{
    return GetChapterToggleText(status.StoryNum(), status.IsEpilogue(), status.IsCompEpilogue());
}

std::string GetChapterNumber(int chapterNumber, std::string_view routeType)
{
    // Routes other than A and B fall back to the plain chapter text; number 7 on A is formatted
    // with ROUTE_A.
    const char* key = Api::ValueOf(routeType, {{RouteType::A, "ROUTE_A"}, {RouteType::B, "ROUTE_B"}},
                                   static_cast<const char*>("CHAPTER_NO"));
    return LanguageManager::Instance().Format(key, chapterNumber);
}

}

}
