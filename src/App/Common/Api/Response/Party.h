/*
 * Holds everything about party events: the master data with its fevers, levels and bonuses, the
 * player's own standing, and the answers to receiving bonuses and playing the party minigame.
 * Events and bonuses are tied together by codes, so a record that carries only party_bonus_cds has
 * to be resolved against the BonusList of the event concerned. Flags arrive as integers and are
 * read through small test methods. Pointers returned by the lookups stay valid only while the
 * master data lives unchanged.
 */
#pragma once

#include "App/Common/Api/Response/EventReward.h"
#include "App/Common/Api/Response/Minigame.h"
#include "Engine/Data/Record.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct PartyMst
{
    struct PartyEvent
    {
        using ItemBase = EventReward;

        struct MypageCharaData
        {
            struct Voice
            {
                std::string voice_cd;
                std::string voice_sheet;
                // Bounds of the party level at which the voice applies.
                int from = 0;
                int to = 0;
            };

            std::string chara_image_cd;
            std::string bg_cd;
            std::vector<Voice> voice_list;

            /// A voice whose range is 0 to 0 plays at every level.
            std::vector<Voice> GetVoiceListCdByLevel(int level) const;
        };

        struct Fever
        {
            enum class FeverType
            {
                None,
                All,
                Level,
                Item,
                Join
            };

            std::string fever_cd;
            // Raw text from the record; Type turns it into the enumeration.
            std::string fever_type;
            int required_party_level = 0;
            std::int64_t coefficient_party_point = 0;
            std::string fever_text;
            std::int64_t fever_started_at = 0;
            std::int64_t fever_ended_at = 0;
            std::int64_t fever_time = 0;

            std::string eventCd; ///< The owning event's.

            // Computed from fever_type at each call, so it follows any change to that text.
            FeverType Type() const;
        };

        struct Level
        {
            int party_level = 0;
            int required_party_point = 0;
        };

        struct BonusList
        {
            struct Bonus : EventRewardLists
            {
                // Values of bonus_type. The lookups compare them as text, so they must stay
                // exactly as the data spells them.
                struct Type
                {
                    static constexpr const char* JoinedEventBonus = "jeb";
                    static constexpr const char* LoginMypageBonus = "lmb";
                    static constexpr const char* PartyLevelBonus = "plb";
                    static constexpr const char* PartyPointBonus = "ppb";
                    static constexpr const char* EarlyPpartyLevelBonus = "eplb";
                };

                std::string party_bonus_cd;
                std::string bonus_type;
                // GetNextPartyLevelBonusByLevel looks at this only in rows of type
                // PartyLevelBonus.
                int party_level = 0;
                int party_point = 0;
                int img_disp_flg = 0;
                std::string title;
                std::string description;

                bool ImgDispFlg() const { return img_disp_flg == 1; }
            };

            // Applies to a span of ranks, and shares its reward lists with Bonus through the
            // common base.
            struct RankingBonus : EventRewardLists
            {
                int from = 0;
                int to = 0;
                std::string collect_vote_chara_cd;
            };

            std::vector<Bonus> bonus;
            std::vector<RankingBonus> ranking_bonus;

            const Bonus* GetBonusByBonsuCd(std::string_view partyBonusCd) const [[clang::lifetimebound]];
            /// The bonuses that the codes name, in their order; a code that names no bonus of this party is left out.
            std::vector<Bonus> FindBonusesByBonusCodes(const std::vector<std::string>& partyBonusCds) const;
            // Several bonuses can share a type, so this suits types that occur once in the list;
            // for the level bonuses use GetNextPartyLevelBonusByLevel.
            const Bonus* GetBonusByBonsuType(std::string_view bonusType) const [[clang::lifetimebound]];
            std::vector<Bonus> FindAllBonusItems(std::string_view code) const;
            const Bonus* GetPartyPointBonus() const [[clang::lifetimebound]];
            const Bonus* GetNextPartyLevelBonusByLevel(int level) const [[clang::lifetimebound]];
            // Static, so items can be ordered without a BonusList at hand; it just passes on the
            // item's own priority.
            static int GetPriority(const ItemBase& item) { return item.Priority(); }
        };

        Nested<MypageCharaData> mypage_chara;
        std::string event_cd;
        std::string title;
        std::string chara_cd;
        std::int64_t started_at = 0;
        std::int64_t ended_at = 0;
        std::int64_t ranking_started_at = 0;
        std::int64_t ranking_ended_at = 0;
        std::string combinedsale_cd;
        std::string exchange_cd;
        std::string prologue_ticket_cd;
        std::vector<Fever> fever_list;
        // Each row ties a level to the points it requires. GetRequiredPoint goes from level to
        // row, and GetLevelByPartyPoint from points to level.
        std::vector<Level> level_list;
        Nested<BonusList> bonus_list;

        bool IsActive(std::int64_t now) const;
        bool IsRankingActive(std::int64_t now) const;
        // Returns the whole row, not the number; the points are in its required_party_point.
        const Level* GetRequiredPoint(int partyLevel) const [[clang::lifetimebound]];
        int GetLevelByPartyPoint(int partyPoint) const;
        // Gives 1 when there are no rows, the same floor that GetLevelByPartyPoint uses.
        int GetMaxLevel() const;
        // Has to run after the fields are filled; until then the eventCd of each fever is empty.
        void OnAfterDeserialize();
    };

    std::vector<PartyEvent> party_mst_list;

    const PartyEvent* GetPartyEventByEventCd(std::string_view eventCd) const [[clang::lifetimebound]];
    // The events are copies, so changing one doesn't affect the master data, and they may outlive
    // it.
    std::vector<PartyEvent> ActiveEventList(std::int64_t now) const;
    std::vector<PartyEvent> GetActiveEventRankingList(std::int64_t now) const;
};

struct PartyUserStatus
{
    int joined_flg = 0;
    std::int64_t joined_time = 0;
    int party_stamina_point = 0;
    int total_party_point = 0;
    int party_level = 0;
    std::string fever_cd;
    std::int64_t fever_time = 0;
    std::int64_t fever_end_time = 0;
    int ranking_tally_flg = 0;
    int ranking = 0;
    int rankin_flg = 0;

    bool JoinedFlg() const { return joined_flg == 1; }
    bool RankingTallyFlg() const { return ranking_tally_flg == 1; }
    bool RankinFlg() const { return rankin_flg == 1; }
    // Depends on fever_cd alone: the method doesn't compare fever_end_time with the clock, so a
    // fever lasts here until the code is emptied or the record is replaced.
    bool IsInFever() const { return !fever_cd.empty(); }
};

struct PartyBonusEarlylist
{
    struct EarlyBonus
    {
        std::string party_bonus_cd;
        int get_flg = 0;
        // In seconds, as Duration shows. Zero or less keeps the bonus out of GetNotGetEaryBonus.
        int limit_time = 0;

        bool GetFlg() const { return get_flg == 1; }
        // Wraps the stored number as it stands; it doesn't count down by itself.
        std::chrono::seconds Duration() const { return std::chrono::seconds(limit_time); }
    };

    std::vector<EarlyBonus> early_bonus_list;

    const EarlyBonus* FindByBonusCode(std::string_view partyBonusCd) const [[clang::lifetimebound]];
    /// The first bonus that can still be earned.
    const EarlyBonus* GetNotGetEaryBonus() const [[clang::lifetimebound]];
};

struct PartyBonusReceive
{
    static constexpr const char* Mypage = "mypage";
    static constexpr const char* Minigame = "minigame";
    static constexpr const char* ItemUse = "item_use";

    // Codes only; BonusList::FindBonusesByBonusCodes turns them into bonuses.
    std::vector<std::string> party_bonus_cds;
};

struct PartyUserMypage
{
    std::vector<std::string> party_bonus_cds;
};

// Extends the ordinary minigame result with the party points won, the totals afterwards and the
// state of the fever.
struct PartyMinigameExec : MinigameExec
{
    struct Fever
    {
        int is_active_fever_flg = 0;
        int coefficient_party_point = 0;

        // Accepts any positive value, unlike the other flags here, which must be exactly 1.
        bool IsActiveFever() const { return is_active_fever_flg > 0; }
        bool IsActiveFeverAnimation() const { return coefficient_party_point >= 0; }
    };

    // 64 bits wide, whereas PartyUserStatus keeps its points as int, so carrying a total over
    // there narrows it.
    std::int64_t add_party_point = 0;
    std::int64_t after_party_point = 0;
    std::int64_t after_party_stamina_point = 0;
    Nested<Fever> fever_info;
    std::int64_t add_fever_party_point = 0;
};

// Adds nothing to its base but is a type of its own, which lets it have its own record reader.
struct PartyDeckRental : DeckRental
{
};

}
