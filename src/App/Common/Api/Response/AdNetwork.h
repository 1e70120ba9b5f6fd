/*
 * Carries the advert data that the server sends: ad units and tips as tables, the offers open to
 * the player, and what an advert would give or gave. Ad units and offers both carry a `type`
 * string, and the reward types use the same add_ names for the same kinds of reward.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct AdNetworkAppLovinMst
{
    struct Type
    {
        static constexpr const char* Story = "story";
        static constexpr const char* Minigame = "minigame";
        static constexpr const char* PartyMinigame = "party_minigame";
        static constexpr const char* GemRoulette = "gem_roulette";
        static constexpr const char* SpeedUp = "speedup";
    };

    struct AdNetwork
    {
        std::string type;
        std::string debug_adunit_id;
        std::string release_adunit_id;

        // The release id is returned in every case. It is a reference into this entry, so copy it
        // if the entry may go first.
        const std::string& GetAdUnitId() const { return release_adunit_id; }
    };

    std::vector<AdNetwork> adnetwork_applovin_mst_list;
};

struct AdNetworkTipsMst
{
    struct AdNetworkTips
    {
        struct AdNetworkTipsDetail
        {
            std::string image_cd;
            std::string text;
        };

        std::int64_t started_at = 0;
        std::int64_t ended_at = 0;
        std::vector<AdNetworkTipsDetail> tips_detail_list;
    };

    std::vector<AdNetworkTips> adnetwork_tips_list;

    const AdNetworkTips* GetAdTips(std::int64_t now) const [[clang::lifetimebound]];
};

/// What watching an advert would give.
struct AdNetworkGet
{
    std::string adnetwork_cd;
    int add_tickets = 0;
    int add_stamina_p = 0;
    int add_party_stamina_p = 0;
    std::string present_item_cd;
    std::string add_speedup;
    // Both this and used_count are text; convert them before comparing, since as strings "10"
    // sorts before "9".
    std::string limit_count;
    std::string used_count;
};

struct AdNetworkList
{
    struct AdNetwork
    {
        std::string type;
        std::string adnetwork_cd;
        int add_tickets = 0;
        int add_stamina_p = 0;
        int add_party_stamina_p = 0;
        std::string present_item_cd;
        int savable_count = 0;
        int savable_flg = 0;

        // Tells only of the flag; AdNetworkList::IsSavableFlg also requires a savable_count of at
        // least 1.
        bool SavableFlg() const { return savable_flg == 1; }
    };

    std::vector<AdNetwork> adnetwork_list;

    const AdNetwork* GetAdNetworkByType(std::string_view type) const [[clang::lifetimebound]];
    bool IsSavableFlg() const;
};

/// What watching an advert gave. An add_ field of -1, or an absent one, is a kind that was not granted.
struct AdNetworkSave
{
    // Kept apart from 0, and must be tested for before adding: a total of 5 plus an ungranted kind
    // would otherwise become 4.
    static constexpr int NotGranted = -1;

    int add_tickets = NotGranted;
    int remain_tickets = 0;
    int add_stamina_p = NotGranted;
    int stamina_p = 0;
    int add_party_stamina_p = NotGranted;
    int party_stamina_p = 0;
    std::string present_item_cd;
    std::string add_speedup;
};

struct AnalyticsLog
{
    struct Analytics
    {
        std::string event_name;
        std::string adjust_token;
    };

    std::vector<Analytics> analytics_log_list;
};

}
