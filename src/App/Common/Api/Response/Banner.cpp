/*
 * Selects the banners to show at a given time and lists the record fields that the readers fill.
 * The public methods pick one category list and hand it to a local helper: ActiveIn filters a
 * single category, Carousel merges several and sorts them, Button finds one banner. The helpers
 * judge time through BannerInfo::IsActive, so a change there reaches each selection. Filtered
 * lists are copies, while the button getters return pointers into the BannerList itself.
 */
#include "App/Common/Api/Response/Banner.h"

#include "App/Common/Api/Response/ActionParameterFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{
namespace
{

using Banners = std::vector<BannerList::BannerInfo>;

using Categories = std::vector<BannerList::BannerCategory>;

Banners ActiveIn(const BannerList::BannerCategory& category, std::int64_t now)
{
    return Filter(category.banner_list, [&](const auto& banner) { return banner.IsActive(now); });
}

// Merges the banners of all categories before sorting, so order ranks them across categories and
// not within each one. With orders 1 and 3 in one category and 2 in the next, the banner with 2
// ends up between the other two. An absent eventCd skips the event test; a given one must match
// the banner's action.
Banners Carousel(const Categories& categories, std::int64_t now, std::optional<std::string_view> eventCd)
{
    Banners banners;
    for (const auto& category : categories)
        for (const auto& banner : category.banner_list)
            if (banner.IsActive(now) && (!eventCd || banner.action_runner_info.IsViewEvent(*eventCd)))
                banners.push_back(banner);
    SortBy(banners, &BannerList::BannerInfo::order);
    return banners;
}

// Looks in the first category only: if none of its banners is active the result is null, even when
// a later category has one. The pointer refers into categories, so it holds only while that list
// stays unchanged.
const BannerList::BannerInfo* Button(const Categories& categories, std::int64_t now)
{
    // front() on an empty vector is undefined behaviour, so this check has to come first.
    if (categories.empty())
        return nullptr;
    return FindIf(categories.front().banner_list, [&](const auto& banner) { return banner.IsActive(now); });
}

}

bool BannerList::BannerInfo::IsActive(std::int64_t now) const
{
    return InWindow(now, start, end);
}

std::vector<BannerList::BannerInfo> BannerList::FilteringEventTop(std::int64_t now) const
{
    // back() needs a non-empty vector, hence the test. Unlike the carousels, this list is not
    // sorted by order.
    return event_top.empty() ? Banners() : ActiveIn(event_top.back(), now);
}

std::optional<std::vector<BannerList::BannerInfo>> BannerList::FilteringMypage(std::int64_t now) const
{
    const BannerCategory* category = FindBy(mypage_lower, &BannerCategory::banner_category_cd, "mypage");
    if (!category)
        return std::nullopt;
    // From here on the answer is a list, possibly an empty one: a category whose banners are all
    // inactive gives an empty list, not nullopt.
    Banners banners = ActiveIn(*category, now);
    SortBy(banners, &BannerInfo::order);
    return banners;
}

std::vector<BannerList::BannerInfo> BannerList::FilteringEventCarousel(std::int64_t now, std::string_view eventCd) const
{
    return Carousel(event_carousel, now, eventCd);
}

std::vector<BannerList::BannerInfo> BannerList::FilteringRookieCarousel(std::int64_t now,
                                                                        std::string_view eventCd) const
{
    return Carousel(rookie_carousel, now, eventCd);
}

std::vector<BannerList::BannerInfo> BannerList::FilteringPartyCarousel(std::int64_t now, std::string_view eventCd) const
{
    return Carousel(party_carousel, now, eventCd);
}

std::vector<BannerList::BannerInfo> BannerList::FilteringArchiveCarousel(std::int64_t now,
                                                                         std::string_view eventCd) const
{
    return Carousel(archive_carousel, now, eventCd);
}

std::vector<BannerList::BannerInfo> BannerList::FillteringCollectCarousel(std::int64_t now) const
{
    // nullopt switches off the event test, so banners of any action are kept.
    return Carousel(collect_carousel, now, std::nullopt);
}

const BannerList::BannerInfo* BannerList::GetMypageButton(std::int64_t now) const
{
    return Button(mypage_button, now);
}

const BannerList::BannerInfo* BannerList::GetEventMypageButton(std::int64_t now) const
{
    return Button(event_mypage_button, now);
}

const BannerList::BannerInfo* BannerList::GetMenuLinkButton(std::int64_t now) const
{
    return Button(menu_link, now);
}

BOOST_DESCRIBE_STRUCT(BannerList::BannerInfo, (),
                      (banner_cd, title, description, order, start, end, limit, text, slide_time, effect_flg,
                       image_filename, action_runner_info))
BOOST_DESCRIBE_STRUCT(BannerList::BannerCategory, (), (banner_category_cd, banner_list))
BOOST_DESCRIBE_STRUCT(BannerList, (),
                      (event_top, mypage_lower, event_carousel, collect_carousel, rookie_carousel, party_carousel,
                       archive_carousel, mypage_button, event_mypage_button, mybirthdaycombinedsale_top, menu_link,
                       round_api_url, enable_tavrell_flg))
BOOST_DESCRIBE_STRUCT(EntryflashGet::Entryflash, (), (entryflash_cd, story_ticket_cd, action_runner_info))
BOOST_DESCRIBE_STRUCT(EntryflashGet, (), (entryflash_list))

}

RECORD_READER(App::Common::Api::BannerList);
RECORD_READER(App::Common::Api::EntryflashGet);
