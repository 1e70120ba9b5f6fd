/*
 * Holds the banner lists and the entry flash list as plain records, with const methods that select
 * the current banners. The data nests three deep, from a placement such as event_top to its
 * categories and then to their banners. The current time and the event code come in as arguments,
 * so the records keep no clock or selection state of their own.
 */
#pragma once

#include "App/Common/Api/Response/ActionParameter.h"
#include "Engine/Data/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App::Common::Api
{

struct BannerList
{
    struct BannerInfo
    {
        std::string banner_cd;
        std::string title;
        std::string description;
        int order = 0;
        int start = 0;
        int end = 0;
        int limit = 0;
        std::string text;
        int slide_time = 0;
        int effect_flg = 0;
        std::string image_filename;
        // The carousels that take an event code match it against this action, not against
        // banner_cd.
        Nested<ActionParameter> action_runner_info;

        // Only the value 1 counts as set; 0 and 2 both read as false.
        bool EffectFlg() const { return effect_flg == 1; }
        bool IsActive(std::int64_t now) const;
    };

    struct BannerCategory
    {
        std::string banner_category_cd;
        std::vector<BannerInfo> banner_list;
    };

    // The selecting methods treat the categories of a placement differently: the event top uses
    // the last one, the buttons the first, and the carousels merge all of them.
    std::vector<BannerCategory> event_top;
    std::vector<BannerCategory> mypage_lower;
    std::vector<BannerCategory> event_carousel;
    std::vector<BannerCategory> collect_carousel;
    std::vector<BannerCategory> rookie_carousel;
    std::vector<BannerCategory> party_carousel;
    std::vector<BannerCategory> archive_carousel;
    std::vector<BannerCategory> mypage_button;
    std::vector<BannerCategory> event_mypage_button;
    std::vector<BannerCategory> mybirthdaycombinedsale_top;
    std::vector<BannerCategory> menu_link;
    std::string round_api_url;
    int enable_tavrell_flg = 0;

    bool EnableTavrellFlg() const { return enable_tavrell_flg == 1; }
    /// Only the last category counts.
    std::vector<BannerInfo> FilteringEventTop(std::int64_t now) const;
    /// None when the home page has no banner category.
    std::optional<std::vector<BannerInfo>> FilteringMypage(std::int64_t now) const;
    std::vector<BannerInfo> FilteringEventCarousel(std::int64_t now, std::string_view eventCd) const;
    std::vector<BannerInfo> FilteringRookieCarousel(std::int64_t now, std::string_view eventCd) const;
    std::vector<BannerInfo> FilteringPartyCarousel(std::int64_t now, std::string_view eventCd) const;
    std::vector<BannerInfo> FilteringArchiveCarousel(std::int64_t now, std::string_view eventCd) const;
    std::vector<BannerInfo> FillteringCollectCarousel(std::int64_t now) const;
    // Null when there is no category or the first one has no active banner. The attribute lets
    // Clang warn when the pointer would outlive a temporary BannerList.
    const BannerInfo* GetMypageButton(std::int64_t now) const [[clang::lifetimebound]];
    const BannerInfo* GetEventMypageButton(std::int64_t now) const [[clang::lifetimebound]];
    const BannerInfo* GetMenuLinkButton(std::int64_t now) const [[clang::lifetimebound]];
};

struct EntryflashGet
{
    struct Entryflash
    {
        std::string entryflash_cd;
        std::string story_ticket_cd;
        Nested<ActionParameter> action_runner_info;
    };

    std::vector<Entryflash> entryflash_list;
};

}
