/*
 * Holds the special stories on offer and the player's own entries for them, joined by
 * special_story_cd. Stories form two levels: a SpecialStory may have sub-stories, which are read
 * as BaseSpecialStory and then converted, so that both levels can be handed out as the same type.
 * The lookups return pointers into these vectors, which stay valid only while the vectors are
 * unchanged.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct StorySpecialMst
{
    // These are plain character pointers. Comparing one with a std::string compares the text, but
    // comparing two pointers with == compares addresses.
    struct StoryType
    {
        static constexpr const char* PRL = "prl";
        static constexpr const char* HIS = "his";
        static constexpr const char* NML = "nml";
        static constexpr const char* PRM = "prm";
        static constexpr const char* EVT = "evt";
        static constexpr const char* SPE = "spe";
        static constexpr const char* EXTRA = "extra";
        static constexpr const char* CARD = "card";
        static constexpr const char* MNGSPE = "mngspe";
        static constexpr const char* MNGEVT = "mngevt";
        static constexpr const char* MNGLIV = "mngliv";
        static constexpr const char* ENDING = "ending";
        static constexpr const char* EPI = "epi";
        static constexpr const char* EPICMP = "epicmp";
        static constexpr const char* COMMU = "commu";
    };

    struct Present
    {
        std::string present_cd;
    };

    struct VoiceInfo
    {
        std::int64_t visible = 0;
        std::string sheet;
        std::string voice_cd;
        std::string voice_text;

        std::string SoundName() const;
    };

    // Has no list of children, which is what limits the nesting to two levels.
    struct BaseSpecialStory
    {
        std::string special_story_cd;
        std::string chapter_cd;
        std::string route;
        std::string ticket_cd;
        std::string chara_cd;
        std::vector<Present> present_list;
        std::string type;
        std::string title;
        std::int64_t order_no = 0;
        std::string get_situation;
        std::string how_to_get;
        Nested<VoiceInfo> voice;
        std::string time_type;
        std::string location_cd;
        std::string location_name;
        std::int64_t started_at = 0;
        std::int64_t ended_at = 0;
    };

    struct SpecialStory : BaseSpecialStory
    {
        std::vector<BaseSpecialStory> special_story_list; ///< Emptied into the list below after reading.

        // Holding SpecialStory inside itself works because std::vector accepts an element type
        // that is still incomplete. Empty until OnAfterDeserialize has run.
        std::vector<SpecialStory> special_story_list2;

        const std::vector<SpecialStory>& SubSpecialStoryList() const { return special_story_list2; }
        void OnAfterDeserialize();
    };

    std::vector<SpecialStory> story_special_list;

    /// A top-level story wins over a sub-story.
    const SpecialStory* GetBySpecialStoryCd(std::string_view specialStoryCd) const [[clang::lifetimebound]];
    // Searches in the same order as GetBySpecialStoryCd and is null when no story at either level
    // has the ticket.
    const SpecialStory* GetByTicketCd(std::string_view ticketCd) const [[clang::lifetimebound]];
    bool IsRelease(std::string_view specialStoryCd, std::int64_t now) const;
};

struct StoryListSpecial
{
    struct SpecialInfo
    {
        std::string parent_special_story_cd;
        std::string special_story_cd;
        int read_flg = 0;
        std::string story_type;
        std::int64_t opened_at = 0;

        bool ReadFlg() const { return read_flg == 1; }
        // Stores the number as given; ReadFlg() then accepts only 1, so any other value marks the
        // entry as unread.
        void SetReadFlg(int readFlg) { read_flg = readFlg; }
    };

    std::vector<SpecialInfo> story_list;

    // Changes the entry held here and does nothing when the code has no entry.
    void SetReadFlg(std::string_view specialStoryCd, int readFlg);
};

}
