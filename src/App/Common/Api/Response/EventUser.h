/*
 * Holds a user's standing in an event, the story progress, bonuses, epilogue purchases, friends
 * and minigame results as plain records. Flags stay ints and codes stay strings, as they are read;
 * small accessors turn them into answers, and the longer ones are defined in EventUser.cpp. The
 * Event types carry the fields and logic. Rookie and Archive types derive from them, mostly
 * without adding anything, so code that takes an Event record by reference works on all three.
 */
#pragma once

#include "App/Common/Api/Response/CommuAddPoint.h"
#include "App/Common/Api/Response/Minigame.h"
#include "Engine/Data/Record.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct EventUserStatus
{
    enum class Status
    {
        First,
        Normal,
        Mission,
        PreEnding,
        PostEnding
    };

    /// The supporting friend.
    struct FriendInfo
    {
        // EventFriendList::Friend::IsFriend() compares with this constant too, so a change here
        // affects both the supporting friend and the friend list.
        static constexpr const char* FriendStatusFriend = "acp";
        static constexpr const char* FriendStatusGuest = "guest";

        std::string friend_search_code;
        std::string active_skill_avatar_item_cd;
        std::string friend_status;

        bool IsFriend() const { return friend_status == FriendStatusFriend; }
        // Looks only at the search code, so a guest counts as selected too; use IsFriend() to tell
        // the two apart.
        bool IsFriendSelected() const { return !friend_search_code.empty(); }
        bool IsFriendAvatarSkill() const { return !active_skill_avatar_item_cd.empty(); }
    };

    static constexpr const char* RouteTypeA = "a";
    static constexpr const char* RouteTypeB = "b";
    static constexpr const char* RouteTypeC = "c";
    // This and the next two names share the value "0", so a comparison of route_type cannot tell
    // the three cases apart.
    static constexpr const char* RouteTypeStoryNotSelect = "0";
    static constexpr const char* RouteTypeStoryNotProgress = "0";
    static constexpr const char* RouteTypeNormal = "0";
    // Also the starting value of story_status, so a record that has not been filled reads as
    // chapter 1 in IsReadingChapter() and GetReadingChapter().
    static constexpr const char* StoryStatusNotStory = "0";

    int entry_flg = 0;
    std::string chara_cd;
    std::string event_chara_cd;
    std::string event_route_cd;
    Status user_status = Status::First;
    std::string fever_cd;
    std::int64_t fever_time = 0;
    std::int64_t fever_end_time = 0;
    int total_event_p = 0;
    int event_p = 0;
    int partner_event_p = 0;
    int ranking_tally_flg = 0;
    int ranking = 0;
    int rankin_flg = 0;
    int friend_count = 0;
    int friend_count_max = 0;
    int clear_count = 0;
    int max_clear_count = 0;
    std::string route_type;
    int stamina_point = 0;
    int first_mission_clear_flg = 0;
    std::string story_status = StoryStatusNotStory; ///< The current chapter's number.
    Nested<FriendInfo> friend_info;

    bool entryIsImplied = false; ///< A field and not an override, so that a copy into this base keeps it.

    // Just the raw flag, and only exactly 1 is true, as in the other accessors that compare with
    // 1. To learn whether the user takes part, call IsEntry(), which also covers archive events.
    bool EntryFlg() const { return entry_flg == 1; }
    bool RankingTallyFlg() const { return ranking_tally_flg == 1; }
    bool RankinFlg() const { return rankin_flg == 1; }
    bool IsEntry() const { return entryIsImplied || EntryFlg(); }
    // Decided by the code alone. fever_time and fever_end_time are not compared with a clock, so
    // the answer changes only when fever_cd does.
    bool IsInFever() const { return !fever_cd.empty(); }
    bool IsFeverActive() const { return IsInFever(); }
    bool IsBranched() const { return route_type != RouteTypeNormal; }
    bool IsPostEnd() const { return user_status == Status::PostEnding; }
    // True for Normal, Mission and PreEnding. After the ending it is false again, although a
    // partner was chosen before.
    bool DidSelectPartner() const { return user_status != Status::First && !IsPostEnd(); }
    std::string DisplayEventParameter() const;
    std::string DisplayPartnerEventParameter() const;
    std::string DisplayRank() const;
    bool IsReadingChapter(int num) const;
    int GetReadingChapter(int ticketNo) const;
    /// The chapter's number, or in the last chapter the branch.
    std::string GetReadingProgress(int ticketNo) const;
};

struct EventStoryList
{
    // The order is fixed: RouteList() makes the letter from the number, so A, B and C must stay 0,
    // 1 and 2.
    enum class Route
    {
        A,
        B,
        C
    };

    // One cleared route. IsRouteClear() compares route with the lowercase letter from RouteList(),
    // so "B" would not match Route::B.
    struct ClearChara
    {
        std::string event_chara_cd;
        std::string event_route_cd;
        std::string route;
    };

    struct Favorability
    {
        std::string event_chara_cd;
        std::string event_route_cd;
        int total_favorability_p = 0;
    };

    std::string chara_cd;
    int ticket_no = 0;
    std::string chapter_cd;
    std::string ticket_cd;
    std::string mission_cd;
    std::vector<ClearChara> clear_chara_list;
    std::vector<std::string> clear_mission_list;
    int clear_a1_flg = 0;
    int clear_b1_flg = 0;
    int clear_c1_flg = 0;
    int clear_flg = 0;
    std::vector<Favorability> favorability_list;

    bool ClearA1Flg() const { return clear_a1_flg == 1; }
    bool ClearB1Flg() const { return clear_b1_flg == 1; }
    bool ClearC1Flg() const { return clear_c1_flg == 1; }
    bool ClearFlg() const { return clear_flg == 1; }
    /// The route's letter.
    static std::string RouteList(Route route);
    static Route GetRouteKey(std::string_view routeType);
    bool IsRouteClear(Route route, std::string_view eventRouteCd) const;
    bool IsAnyRouteClear(std::string_view eventRouteCd) const;
    // Null when no entry has the code. The pointer leads into favorability_list, so it dies with
    // the record or when the list is changed; the attribute lets Clang warn when it is taken from
    // a temporary. The other lookups that return pointers follow the same rule.
    const Favorability* GetFavorability(std::string_view eventCharaCd) const [[clang::lifetimebound]];
};

struct EventStoryCompleteTicket
{
    // Unlike EventStoryList::Favorability, this one holds the points added as well as the total.
    struct Favorability
    {
        std::string event_chara_cd;
        std::string event_route_cd;
        int add_favorability_p = 0;
        int total_favorability_p = 0;
    };

    using CommuAddPoint = Api::CommuAddPoint;

    int chapter_order_no = 0;
    int ticket_order_no = 0;
    int last_ticket_order_no = 0;
    std::string mission_cd;
    std::string mission_group_cd;
    std::string next_ticket_cd;
    int route_end = 0;
    std::vector<std::string> route_clear_bonus;
    std::vector<std::string> favorability_bonus;
    int first_chara_clear_flg = 0;
    std::vector<Favorability> favorability_list;
    std::vector<CommuAddPoint> commu_add_point_list;

    bool IsRouteEnd() const { return route_end == 1; }
    bool IsFirstCharaClearFlg() const { return first_chara_clear_flg == 1; }
    const Favorability* GetFavorability(std::string_view eventCharaCd) const [[clang::lifetimebound]];
};

struct EventStoryCompleteMission
{
    std::vector<CommuAddPoint> commu_add_point_list;
};

struct EventStoryNextTicket
{
    std::string ticket_cd;
    int ticket_order_no = 0;
    std::string mission_cd;
    std::string mission_group_cd;
    int required_a_parameter = 0;
    int required_b_parameter = 0;
    std::string next_chapter_cd;
    int next_chapter_order_no = 0;
};

struct EventStoryValid
{
    int readable_flg = 0;

    bool ReadableFlg() const { return readable_flg == 1; }
};

struct EventBonusReceive
{
    static constexpr const char* Mypage = "mypage";
    static constexpr const char* Result = "result";
    static constexpr const char* ItemUse = "itemuse";

    std::vector<std::string> bonus_list;
};

struct EventCharaChange
{
    std::vector<std::string> bonus_list;
};

struct EventBonusSpecialitem
{
    struct Item
    {
        std::string special_item_cd;
        int get_flg = 0;
        int is_limit_flg = 0;
        std::int64_t limit_time = 0;

        bool GetFlg() const { return get_flg == 1; }
        bool IsLimitFlg() const { return is_limit_flg == 1; }
        // Reads limit_time as a length in seconds, not as a date: 90 is a minute and a half.
        // is_limit_flg is not consulted, so check IsLimitFlg() separately.
        std::chrono::seconds Duration() const { return std::chrono::seconds(limit_time); }
    };

    std::vector<Item> special_item_list;

    const Item* FindByBonusCode(std::string_view specialItemCd) const [[clang::lifetimebound]];
};

struct EventEpilogueGet
{
    enum class AvatarMaxFlgType
    {
        NotMax,
        Max
    };

    // Ordered from lowest to highest, because GetPurchaseStatuByEventCharaCdList() takes the
    // maximum. A new value must go where it ranks, not simply at the end.
    enum class PurchaseStatusType
    {
        CanNotBuy,
        CanBuy,
        SoldOut
    };

    struct CharaInfo
    {
        std::string epilog_item_cd;
        std::string chara_cd;
        std::string event_chara_cd;
        int letter_limit_time = 0;
        // Starts at the lowest value, so an entry without a status cannot raise the combined
        // result.
        PurchaseStatusType purchase_status = PurchaseStatusType::CanNotBuy;
    };

    AvatarMaxFlgType avatar_max_flg = AvatarMaxFlgType::NotMax;
    std::vector<CharaInfo> chara_list;

    const CharaInfo* GetByEpilogItemCd(std::string_view epilogItemCd) const [[clang::lifetimebound]];
    /// The highest status among these characters.
    PurchaseStatusType GetPurchaseStatuByEventCharaCdList(const std::vector<std::string>& eventCharaCds) const;
};

struct EventFriendList
{
    struct Friend
    {
        struct AvatarSkillInfo
        {
            std::string avatar_item_cd;
            int change_value = 0;
        };

        std::string friend_search_code;
        std::int64_t last_login = 0;
        std::string nickname;
        std::string friend_status;
        Nested<AvatarSkillInfo> avatar_skill_info;
        int add_event_parameter = 0;

        bool IsFriend() const { return friend_status == EventUserStatus::FriendInfo::FriendStatusFriend; }
        int SkillValue() const { return avatar_skill_info.change_value; }
        // Refers to the string inside this Friend; copy it if it must outlive the list.
        const std::string& SkillCd() const { return avatar_skill_info.avatar_item_cd; }
    };

    std::vector<Friend> friend_list;
};

struct EventMinigameExec : MinigameExec
{
    struct FeverInfoData
    {
        int is_active_fever_flg = 0;
        int fever_grant_gold = 0;
        int fever_grant_parameter = 0;

        // Any positive number counts here, not only 1 as with the other flags.
        bool IsActiveFever() const { return is_active_fever_flg > 0; }
        bool IsActiveFeverAnimation() const { return fever_grant_gold >= 0 || fever_grant_parameter >= 0; }
    };

    Nested<FeverInfoData> fever_info;
};

struct EventMinigameStart : MinigameStart
{
};

// Copying this into a plain EventUserStatus drops the five times below; pass it by reference where
// they are needed.
struct RookieUserStatus : EventUserStatus
{
    int started_at = 0;
    int entry_at = 0;
    int entry_ended_at = 0;
    int ended_at = 0;
    int tutorial_ended_at = 0;
};

/// An archive event that has a status is entered.
struct ArchiveUserStatus : EventUserStatus
{
    // Runs after the base has set the field to false. IsEntry() is then true even with entry_flg
    // 0, and stays true in an EventUserStatus copied from this record. EntryFlg() still reports
    // the raw flag.
    ArchiveUserStatus() { entryIsImplied = true; }
};

struct ArchiveEventList
{
    /// The entered event that still runs; its code is empty when there is none.
    struct Active
    {
        std::string event_cd;
        int ended_at = 0;
    };

    struct Event
    {
        std::string event_cd;
        int favorite_flg = 0;

        bool FavoriteFlg() const { return favorite_flg == 1; }
    };

    int gold = 0;
    int item = 0;
    Nested<Active> active_event;
    std::vector<Event> event_list;
};

// The empty records from here on are types of their own so that each can have its own reader.
// Fields, defaults and functions come from the base, so a change to an Event type reaches its
// variants as well.
struct RookieStoryList : EventStoryList
{
};

struct RookieStoryCompleteTicket : EventStoryCompleteTicket
{
};

struct RookieStoryNextTicket : EventStoryNextTicket
{
};

struct RookieStoryValid : EventStoryValid
{
};

struct RookieBonusReceive : EventBonusReceive
{
};

struct RookieBonusSpecialitem : EventBonusSpecialitem
{
};

struct RookieCharaChange : EventCharaChange
{
};

struct RookieEpilogueGet : EventEpilogueGet
{
};

struct RookieMinigameExec : EventMinigameExec
{
};

struct RookieFriendList : EventFriendList
{
};

struct RookieMinigameStart : EventMinigameStart
{
};

struct ArchiveStoryList : EventStoryList
{
};

// Has a writer besides its reader, like its base, so a field added to the base's description
// concerns both directions.
struct ArchiveStoryCompleteTicket : EventStoryCompleteTicket
{
};

struct ArchiveStoryCompleteMission : EventStoryCompleteMission
{
};

struct ArchiveStoryNextTicket : EventStoryNextTicket
{
};

struct ArchiveStoryValid : EventStoryValid
{
};

struct ArchiveBonusReceive : EventBonusReceive
{
};

struct ArchiveBonusSpecialitem : EventBonusSpecialitem
{
};

struct ArchiveCharaChange : EventCharaChange
{
};

struct ArchiveEpilogueGet : EventEpilogueGet
{
};

struct ArchiveMinigameExec : EventMinigameExec
{
};

}
