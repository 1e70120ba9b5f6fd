/*
 * Declares the records around a minigame: its events, the top screen with decks and a rental
 * friend, the start with its possible results, the outcome, and the history. Names in snake_case
 * hold the data as read, while the camelCase members are derived or set locally, mostly by
 * OnAfterDeserialize, and keep their defaults until then. The small methods turn number flags into
 * bools or work out a balance before a play. Pointers and references that are returned refer into
 * the record, so it must outlive them.
 */
#pragma once

#include "App/Common/Api/Response/CommuAddPoint.h"
#include "App/Common/Api/Response/Deck.h"
#include "App/Common/Api/Response/MinigameType.h"
#include "Engine/Data/DateTime.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

// The values are used as indexes into the word table in Minigame.cpp, so they must run from 0
// without gaps. Inserting or moving an enumerator means changing that table in the same way.
enum class MapPosition
{
    Pos1,
    Pos2,
    Pos3,
    Pos4,
    Pos5,
    Pos6,
    Center
};

namespace MapPositionHelper
{
/// Anything unknown is the first position, in both directions.
MapPosition FromString(std::string_view text);
// Gives the word that FromString reads back to the same position, as "center" for Center.
std::string ToApiString(MapPosition position);
}

struct EventMinigameMst
{
    struct Location
    {
        std::string location_cd;
        std::string location_name;
        std::string map_position;

        // Parsed from map_position by OnAfterDeserialize. A later change to the text does not
        // carry over by itself.
        MapPosition mapPosition = MapPosition::Pos1;

        void OnAfterDeserialize();
    };

    std::string event_cd;
    std::string minigame_cd;
    std::string background_effect;
    std::string minichara_cd;
    std::string location_cd;
    std::string location_name;
    std::string map_position;
    std::int64_t started_at = 0;
    std::int64_t ended_at = 0;

    // Built from the event's own location fields by OnAfterDeserialize, after which it holds
    // exactly one entry.
    std::vector<Location> locationList;
    MapPosition mapPosition = MapPosition::Pos1;

    void OnAfterDeserialize();
};

struct EventMinigameList
{
    std::vector<EventMinigameMst> event_minigame_mst_list;

    const EventMinigameMst* GetEventByEventCd(std::string_view eventCd) const [[clang::lifetimebound]];
};

// Adds nothing to its base but is a type of its own, so it has its own reader and still offers
// GetEventByEventCd.
struct RookieMinigameList : EventMinigameList
{
};

struct MinigameTop
{
    // The enumerators are spelled like the words that AppealMessageInfo::Type accepts, but the
    // match is made by a written list there, not by these names.
    enum class AppealMessageType
    {
        parameter_mission,
        scenario_parameter_mission,
        collect,
        fever,
        rookie_parameter_mission,
        archive_parameter_mission
    };

    struct RentaledBonusInfo
    {
        int rentaled_count = 0;
        int get_gold = 0;
        std::string title;
        std::string message;
    };

    // Extends the general deck with the points expected from a play; the deck's number is
    // inherited.
    struct Deck : DeckGet::Deck
    {
        static constexpr int MemberGuest = 5;

        int expect_get_minigame_p = 0;
        int expect_get_event_minigame_p = 0;
        int expect_get_party_point = 0;
    };

    struct RentalFriendInfo : OtherUserStatus
    {
        int is_guest_flg = 0;

        // Only 1 means guest here, while MinigameExec::RentaledFriendInfo::IsGuest accepts any
        // number above 0.
        bool IsGuest() const { return is_guest_flg == 1; }
    };

    struct AppealMessageInfo
    {
        std::string type; ///< The name of an `AppealMessageType`.
        int bind_parameter = 0;

        /// In any letter case; none for a name that is no type.
        std::optional<AppealMessageType> Type() const;
    };

    Nested<RentaledBonusInfo> rentaled_bonus;
    int minigame_p = 0;
    int event_minigame_p = 0;
    int partner_minigame_p = 0;
    int total_party_point = 0;
    int avatar_p = 0;
    std::vector<Deck> deck_list;
    Nested<RentalFriendInfo> rental_friend;
    std::vector<AppealMessageInfo> appeal_message_list;
    int require_stamina_p = 0;
    int require_party_stamina_point = 0;

    // Null when no deck has this number, so check before use.
    const Deck* GetDeckByDeckNo(int deckNo) const [[clang::lifetimebound]];
};

struct MinigameStart
{
    struct EffectInfo
    {
        int order_no = 0;
        std::string chara_image_cd;
        std::string background_image_cd;
        std::string serif;
        std::string voice_sheet;
        std::string voice_cd;
    };

    struct ResultInfo
    {
        int probability = 0;
        int add_gold = 0;
        int add_minigame_p = 0;
        int add_experience_p = 0;
        int add_tension = 0;
        std::string status;

        // Not among the described fields, so it stays at 2 unless code sets it.
        float specialTimeRate = 2;
        bool isGood = false;
        bool isExcellent = false;

        // Rebuilt from isGood, not taken from the raw status. It is meaningful only after
        // OnAfterDeserialize; before that it says "excellent" whatever was read.
        std::string Status() const { return isGood ? "good" : "excellent"; }
        void OnAfterDeserialize();
    };

    std::string minigame_effect_cd;
    std::string effect_name;
    int effect_type = 0;
    std::vector<EffectInfo> effect_info;
    std::vector<ResultInfo> result_info;
    int require_stamina = 0;
    int special_time_disable_flg = 0;
    std::int64_t special_time_remaining_count = 0;

    bool SpecialTimeDisableFlg() const { return special_time_disable_flg == 1; }
    // Looks at the remaining count alone. It can be true while SpecialTimeDisableFlg is true as
    // well, so code that must respect the flag has to check both.
    bool IsSpecialTime() const { return special_time_remaining_count > 0; }
};

struct MinigameExec
{
    struct RentaledFriendInfo
    {
        std::string friend_search_code;
        int is_guest_flg = 0;
        Nested<OtherUserStatus::CardInfo> leader_card_info;

        bool IsGuest() const { return is_guest_flg > 0; }
    };

    struct TreasurePresentInfo
    {
        std::string present_item_cd;
        int hit_flg = 0;

        bool IsHit() const { return hit_flg > 0; }
    };

    struct CollectItemData
    {
        int total_count = 0;
        int get_minigame_count = 0;
        int get_fever_count = 0;
        int get_skill_bonus_count = 0;
    };

    using CommuAddPoint = Api::CommuAddPoint;

    std::int64_t add_gold = 0;
    std::int64_t after_gold = 0;
    std::int64_t add_minigame_p = 0;
    std::int64_t after_minigame_p = 0;
    std::int64_t stamina_p = 0;
    std::string chara_cd;
    int after_partner_minigame_p = 0;
    int result_status = 0;
    Nested<RentaledFriendInfo> rentaled_friend;
    std::vector<TreasurePresentInfo> bonus_present_list;
    Nested<CollectItemData> collect_item_info;
    std::vector<CommuAddPoint> commu_add_point_list;

    // Works backwards from the balance after the play: 1200 after a gain of 200 means 1000 before.
    // Both numbers must come from the same play.
    std::int64_t BeforeGold() const { return after_gold - add_gold; }
    std::int64_t BeforeMinigamePoint() const { return after_minigame_p - add_minigame_p; }
    // Any status above 0 counts as high, so different positive values are not told apart.
    bool IsResultHigh() const { return result_status > 0; }
};

struct MinigameHistory
{
    /// One play.
    struct History
    {
        std::int64_t timestamp = 0;
        std::string chara_cd;
        std::string event_chara_cd;
        std::int64_t add_gold = 0;
        std::int64_t after_gold = 0;
        std::int64_t add_minigame_p = 0;
        std::int64_t add_event_minigame_p = 0;
        std::int64_t after_minigame_p = 0;
        std::int64_t after_event_minigame_p = 0;
        std::int64_t after_partner_minigame_p = 0;
        std::int64_t after_stamina_p = 0;
        std::int64_t consumed_stamina_p = 0;
        std::string bonus_present_item_cd;
        std::int64_t add_party_point = 0;
        std::int64_t after_party_point = 0;
        std::int64_t after_party_stamina_point = 0;
        std::int64_t consumed_party_stamina_point = 0;

        DateTime Timestamp() const;
        std::int64_t BeforeGold() const { return after_gold - add_gold; }
        std::int64_t BeforeMinigameP() const { return after_minigame_p - add_minigame_p; }
        std::int64_t BeforeEventMinigameP() const { return after_event_minigame_p - add_event_minigame_p; }
        // Adds where the gold and point methods subtract, because stamina is spent: 30 left after
        // consuming 10 means 40 before. The party stamina method does the same.
        std::int64_t BeforeStaminaP() const { return after_stamina_p + consumed_stamina_p; }
        std::int64_t BeforePartyMinigamePoint() const { return after_party_point - add_party_point; }
        std::int64_t BeforePartyStaminaPoint() const
        {
            return after_party_stamina_point + consumed_party_stamina_point;
        }
    };

    /// One day, its plays newest first.
    struct HistoryInfo
    {
        std::int64_t date = 0;
        std::vector<History> histories;

        DateTime Date() const;
        // Puts histories in order, newest first. Code that takes the first entry as the latest
        // play relies on this having run.
        void OnAfterDeserialize();
    };

    std::vector<HistoryInfo> minigame_history_list;
    std::vector<HistoryInfo> event_minigame_history_list;
    std::vector<HistoryInfo> rookie_minigame_history_list;
    std::vector<HistoryInfo> party_minigame_history_list;

    // Returns the list itself, not a copy. It may be empty, but there is one for every type, as
    // unknown types get the ordinary list.
    const std::vector<HistoryInfo>& GetHistoryInfoList(MinigameType type) const [[clang::lifetimebound]];
};

struct MinigameGuestList
{
    std::vector<OtherUserStatus> guest_list;
};

}
