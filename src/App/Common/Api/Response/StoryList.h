/*
 * Holds the chapters of the stories, the player's progress through one of them, and the clear
 * status of the characters. StoryListMst is the fixed side and UserStoryList the changing side;
 * the latter's methods take parts of a chapter and find the matching progress entry by code.
 * StoryStatus stands apart and is searched by character. Flags arrive as integers, and the methods
 * accept exactly 1 as set, so any other value reads as not set. Text and numbers start empty or
 * zero, which makes a default record read as hidden, locked by nothing and not cleared.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <string>
#include <vector>

namespace App::Common::Api
{

struct StoryListMst
{
    struct Chapter
    {
        struct Voice
        {
            std::string sheet;
            std::string voice_cd;
        };

        struct Mission
        {
            int visible = 0;
            std::string type;
            std::string mission_cd;

            bool Visible() const { return visible == 1; }
            // A hidden mission equals no code, not even its own, so callers need no separate
            // visibility test.
            bool EqualsTo(std::string_view missionCode) const { return Visible() && mission_cd == missionCode; }
        };

        struct Letter
        {
            int visible = 0;
            std::string letter_cd;
            int need_param = 0;

            bool Visible() const { return visible == 1; }
        };

        struct Card
        {
            int visible = 0;
            std::string card_cd;
            int need_param = 0;

            bool Visible() const { return visible == 1; }
        };

        struct Bonus
        {
            int visible = 0;
            std::string mission_cd;

            bool Visible() const { return visible == 1; }
        };

        struct PointOfView
        {
            int visible = 0;
            int need_count = 0; ///< Clears of the story needed before it opens.
            int open_ticket_num = 0;

            bool Visible() const { return visible == 1; }
            // The bound itself opens the story: with need_count = 2, one clear is locked and two
            // are not. A need_count of 0 locks nobody who has zero or more clears.
            bool IsLocked(int clearCount) const { return clearCount < need_count; }
        };

        struct Need
        {
            struct Ticket
            {
                int count = 0;
                // A price for the tickets as a whole, unlike the key price below, which is
                // multiplied by the count.
                int point = 0; ///< Gems in place of the tickets.
            };

            struct Key
            {
                int count = 0;
                int point = 0; ///< Gems in place of each key.

                // The full price when every key is replaced: count = 3 and point = 50 give 150.
                // Keys the player already holds are not deducted here.
                int RequiredPoint() const { return count * point; }
            };

            Nested<Ticket> ticket;
            Nested<Key> key;
        };

        /// The chapter's other story: point-of-view or premium.
        struct Sub
        {
            std::string chapter_cd;
            std::string ticket_cd;

            // There is no flag for this part, so an empty chapter code is what marks it as absent.
            bool IsVisible() const { return !chapter_cd.empty(); }
        };

        struct Ticket
        {
            std::string ticket_cd;
        };

        int story_num = 0;
        // The code that progress is matched against: UserStoryList::chapter_cd is compared with
        // this one, not with the Sub's chapter_cd.
        std::string main_chapter_cd;
        std::string chara_cd;
        std::string title;
        std::string preview;
        // "a" and "b" name the two routes; an empty text or "0" marks a chapter common to both.
        // Route() turns it into a number.
        std::string route_type;
        int epilog_flg = 0;
        int epilog_comp_flg = 0;
        Nested<Voice> voice;
        Nested<Mission> mission;
        Nested<Letter> letter;
        Nested<Card> card;
        Nested<Bonus> bonus;
        Nested<PointOfView> pov;
        Nested<Need> need;
        Nested<Sub> sub;
        std::vector<Ticket> ticket_list;

        bool EpilogueFlg() const { return epilog_flg == 1; }
        bool EpilogueCompFlg() const { return epilog_comp_flg == 1; }
        // The same Sub serves two kinds of story, and pov decides which. With a pov record present
        // but hidden, a filled Sub is the premium story; with pov visible it is the point-of-view
        // story. Without a pov record the answer is false.
        bool HasPremiumStory() const { return pov && !pov.Visible() && sub.IsVisible(); }
        /// 0 common, 1 route a, 2 route b, 3 completed.
        int Route() const;
    };

    std::vector<Chapter> story_list_list;

    /// Epilogues do not count; 0 without chapters.
    int GetMaxStoryNum() const;
};

/// The player's progress in one character's story.
struct UserStoryList
{
    struct ClearChara
    {
        // Part of the match in IsClearedRoute, since the list is not limited to the character of
        // the surrounding record.
        std::string chara_cd;
        std::string route;
    };

    struct ClearMission
    {
        std::string mission_cd;
        std::string type;
        std::string clear_type;

        // Not the opposite of IsClearNormal(): a clear_type other than "p" and "n" makes both
        // false, so test the one that is meant.
        bool IsClearPremium() const { return clear_type == "p"; }
        bool IsClearNormal() const { return clear_type == "n"; }
    };

    struct CompleteTicketBonus
    {
        std::string mission_cd;
        int receive_flg = 0;

        bool ReceiveFlg() const { return receive_flg == 1; }
    };

    struct RereadAnswer
    {
        std::string ticket_cd;
        std::string scene_cd;
        // 0 is also what the lookup returns for an unknown ticket, so a stored 0 cannot be told
        // apart from no answer.
        int answer_no = 0;
    };

    std::string chara_cd;
    int ticket_no = 0;
    std::string chapter_cd;
    std::string ticket_cd;
    std::string mission_cd;
    int love_p1 = 0;
    int need_love_p1 = 0;
    int love_p2 = 0;
    int need_love_p2 = 0;
    int clear_count = 0;
    // Compared as text with a chapter's route_type when the previous chapter is looked for, so
    // both must use the same spelling.
    std::string route;
    int selection_id = 0;
    int ticket_free = 0;
    int ticket_limited = 0;
    int ticket = 0;
    int point = 0;
    int key = 0;
    std::vector<ClearChara> clear_chara_list;
    std::vector<ClearMission> clear_mission_list;
    // Holds chapter codes of Sub stories, as IsPurchased looks up sub.chapter_cd here and not the
    // main chapter code.
    std::vector<std::string> buy_chapter_cd_list;
    std::vector<CompleteTicketBonus> complete_ticket_bonus_list;
    std::vector<RereadAnswer> reread_answer_list;

    bool ExistsMission() const { return !mission_cd.empty(); }
    // Adds the two unrestricted-by-name counts only: ticket = 2, ticket_free = 1 and
    // ticket_limited = 4 give 3.
    int AnyTicketCount() const { return ticket + ticket_free; }
    void Change(std::string chapterCode, std::string ticketCode, int ticketNo);
    bool IsPurchased(const StoryListMst::Chapter::Sub& sub) const;
    bool IsCurrentChapter(const StoryListMst::Chapter& chapter) const;
    // The pointer leads into clear_mission_list, so it must not be kept past a change to that list
    // or the life of this record. It is null for a hidden mission as well as for one without an
    // entry.
    const ClearMission* FindClearMission(const StoryListMst::Chapter::Mission& mission) const [[clang::lifetimebound]];
    bool IsClearedRoute(std::string_view routeType) const;
    // Follows the same rules as FindClearMission, with complete_ticket_bonus_list as the list
    // searched.
    const CompleteTicketBonus* FindBonus(const StoryListMst::Chapter::Bonus& bonus) const [[clang::lifetimebound]];
    /// Empty when there is no chapter before the current one.
    std::string GetBeforeChapterCd(const std::vector<StoryListMst::Chapter>& chapters) const;
    /// 0 when the ticket has no earlier answer.
    int GetRereadAndserNoByTicketCd(std::string_view ticketCd) const;
};

struct StoryInit
{
    int initialized_flg = 0;

    // A default record answers false, because only an explicit 1 counts.
    bool InitializedFlg() const { return initialized_flg == 1; }
};

struct StoryStatus
{
    struct HinstoryInfo
    {
        std::string route;
        int chapter_no = 0;
    };

    struct CurrentInfo
    {
        std::string route;
        int chapter_no = 0;
        int clear_flg = 0;

        bool ClearFlg() const { return clear_flg == 1; }
    };

    struct CharaInfo
    {
        std::string chara_cd;
        int select_flg = 0;
        int clear_a_flg = 0;
        int clear_b_flg = 0;
        int clear_a_max_flg = 0;
        int clear_b_max_flg = 0;
        int clear_count = 0;
        std::vector<HinstoryInfo> history;
        Nested<CurrentInfo> current;
        std::string partner_card_present_cd;

        bool SelectFlg() const { return select_flg == 1; }
        bool ClearAFlg() const { return clear_a_flg == 1; }
        bool ClearBFlg() const { return clear_b_flg == 1; }
        bool ClearAMaxFlg() const { return clear_a_max_flg == 1; }
        bool ClearBMaxFlg() const { return clear_b_max_flg == 1; }
    };

    std::vector<CharaInfo> chara_list;

    // Null when the character has no entry; otherwise valid while chara_list is unchanged.
    const CharaInfo* GetByCharaCd(std::string_view charaCd) const [[clang::lifetimebound]];
    // A character cleared on both routes is counted once.
    int GetClearCharaCount() const;
};

}
