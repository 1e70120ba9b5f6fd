/*
 * Holds the records for presents and rewards that the player can receive, has received or deletes.
 * The entries of the present and reward lists derive from PresentItemBase, so a screen can keep
 * base pointers to entries of several lists and read their kind and dates without knowing the
 * record. Each list owns its entries by value in a vector. Base pointers to them, like the results
 * of the GetBy lookups, therefore last no longer than the record and its unchanged list.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

/// Lets the present box show and sort presents and rewards in one list.
struct PresentItemBase
{
    enum class ItemType
    {
        Present,
        Reward
    };

    // Lets an entry be destroyed through a base pointer. The virtual functions also keep the
    // derived records from being aggregates, so their fields are set one by one, not with a brace
    // list.
    virtual ~PresentItemBase() = default;
    // Presents keep this default. RewardList::Reward overrides it and RewardHistory::Reward
    // inherits that override; a new kind of entry must override it as well.
    virtual ItemType BaseItemType() const { return ItemType::Present; }
    virtual std::int64_t BaseGrantedAt() const = 0;
    // The meaning depends on the record: RewardHistory::Reward gives its received_at, while
    // RewardList::Reward gives 0. Code that sorts a mixed list by this date has to allow for the
    // 0.
    virtual std::int64_t BaseReceivedAt() const = 0;
};

struct PresentMst
{
    struct Present : PresentItemBase
    {
        // StoryCompleteTicket::ItemData::GetItemCd compares its type with the same three texts.
        // Compare these with a std::string, since == between two const char* compares addresses.
        struct TypeCode
        {
            static constexpr const char* Avatar = "avatar";
            static constexpr const char* Card = "card";
            static constexpr const char* Item = "item";
        };

        std::string present_cd;
        std::string item_cd;
        std::string card_cd;
        std::string avatar_item_cd;
        std::int64_t item_count = 0;
        std::string description;
        std::string type;
        std::int64_t start = 0;
        std::int64_t end = 0;

        std::int64_t BaseGrantedAt() const override { return start; }
        std::int64_t BaseReceivedAt() const override { return end; }
    };

    std::vector<Present> present_mst_list;

    /// Logs an error when there is none.
    const Present* GetByPresentItemCd(std::string_view presentCd) const [[clang::lifetimebound]];
};

struct PresentList
{
    struct Present : PresentItemBase
    {
        std::string present_item_cd;
        std::int64_t user_present_id = 0;
        std::int64_t add_present_time = 0;
        std::int64_t accept_limit = 0;

        std::int64_t BaseGrantedAt() const override { return add_present_time; }
        std::int64_t BaseReceivedAt() const override { return accept_limit; }
    };

    std::vector<Present> present_list;

    // Points into present_list, so adding or removing entries can leave the result dangling.
    const Present* GetByPresentItemCd(std::string_view presentItemCd) const [[clang::lifetimebound]];
};

struct PresentHistory
{
    struct Present : PresentItemBase
    {
        std::string present_item_cd;
        std::int64_t user_present_id = 0;
        std::int64_t add_present_time = 0;
        std::int64_t get_present_time = 0;

        std::int64_t BaseGrantedAt() const override { return get_present_time; }
        std::int64_t BaseReceivedAt() const override { return get_present_time; }
    };

    std::vector<Present> present_history_list;

    const Present* GetByPresentItemCd(std::string_view presentItemCd) const [[clang::lifetimebound]];
};

struct PresentReceive
{
    enum class ReceiveStatus
    {
        DidNot,
        Did,
        Remain
    };

    struct PresentReceiveCount
    {
        int item = 0;
        int point = 0;
        int gold = 0;
        int card = 0;
        int rav = 0;
        int mav = 0;
        int pav = 0;
        int closet = 0;
    };

    // DidNot is also the value before anything sets the status, so it does not prove that an
    // answer came.
    ReceiveStatus status = ReceiveStatus::DidNot;
    std::vector<std::string> error_cds;
    Nested<PresentReceiveCount> receive_count;
    std::vector<SynthesisCard> synthesis_card_list;
    std::vector<ConvertGoldCard> convert_gold_card_list;
};

struct PresentDelete
{
    std::int64_t before_gold = 0;
    std::int64_t after_gold = 0;
};

struct RewardList
{
    struct Reward : PresentItemBase
    {
        std::string item_cd;
        int item_count = 0;
        std::int64_t user_reward_id = 0;
        std::int64_t granted_at = 0;

        ItemType BaseItemType() const override { return ItemType::Reward; }
        std::int64_t BaseGrantedAt() const override { return granted_at; }
        // An entry here carries no date of receipt, and 0 stands for none.
        std::int64_t BaseReceivedAt() const override { return 0; }
    };

    std::vector<Reward> reward_list;

    const Reward* GetByRewardId(std::int64_t userRewardId) const [[clang::lifetimebound]];
};

struct RewardHistory
{
    // Takes the fields, kind and granted date from RewardList::Reward. Copying an entry into that
    // base type drops received_at, and the copy then reports 0 as its date of receipt.
    struct Reward : RewardList::Reward
    {
        std::int64_t received_at = 0;

        std::int64_t BaseReceivedAt() const override { return received_at; }
    };

    std::vector<Reward> reward_history_list;

    const Reward* GetByRewardId(std::int64_t userRewardId) const [[clang::lifetimebound]];
};

struct RewardReceive
{
    struct Reward
    {
        std::int64_t user_reward_id = 0;
    };

    std::vector<Reward> receive_result;
};

struct RewardInfo
{
    std::string reward_cd;
    std::int64_t started_at = 0;
    std::int64_t ended_at = 0;
    std::string webview_url;

    // The caller supplies the time, in the same unit as started_at and ended_at.
    bool IsEnable(std::int64_t now) const;
};

}
