/*
 * Chooses the banners for a screen, creates one cell for each and starts the scroll view over
 * them. Whenever the scroll view reports a new banner number, the caption, deadline, glow and
 * slide time are updated from the stored list. The time passed at the start is used for all period
 * checks, so a banner's state does not change by the clock while the carousel stays open.
 */
#include "App/Banner/BannerListController.h"

#include "App/Banner/BannerController.h"
#include "App/Banner/BannerScrollViewController.h"
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/UI/UI.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Banner
{

namespace UnixTime = Vestra::Utilities::UnixTime;
using BannerInfo = Api::BannerList::BannerInfo;

std::optional<std::vector<BannerInfo>> BannerListController::Pick(FilteringType filteringType,
                                                                  const Api::BannerList& bannerList, std::int64_t now,
                                                                  std::string_view eventCd)
{
    switch (filteringType)
    {
    case FilteringType::Mypage: return bannerList.FilteringMypage(now);
    case FilteringType::EventCarousel: return bannerList.FilteringEventCarousel(now, eventCd);
    case FilteringType::CollectCarousel: return bannerList.FillteringCollectCarousel(now);
    case FilteringType::RookieCarousel: return bannerList.FilteringRookieCarousel(now, eventCd);
    case FilteringType::PartyCarousel: return bannerList.FilteringPartyCarousel(now, eventCd);
    case FilteringType::ArchiveCarousel: return bannerList.FilteringArchiveCarousel(now, eventCd);
    }
    // Reached only by a value outside the enumeration. It differs from an empty list: the caller
    // then returns early and leaves the carousel's object active.
    return std::nullopt;
}

void BannerListController::Initialize(FilteringType filteringType, const Api::BannerList& bannerList, std::int64_t now,
                                      const std::string& eventCd)
{
    timestamp = now;
    bannerInfoObject->SetActive(false);
    bannerLimitAtObject->SetActive(false);
    const std::optional<std::vector<BannerInfo>> picked = Pick(filteringType, bannerList, now, eventCd);
    if (!picked)
        return;
    banners = *picked;
    // The cells must exist before the scroll view is initialized below, because it counts the
    // children of the row to size its loop.
    for (const BannerInfo& info : banners)
        MakeBannerObject(info);
    if (banners.empty())
    {
        Owner()->SetActive(false);
        return;
    }
    ShowBannerInfo(banners.front());
    bannerScrollView->Init({}, {},
                           Guard(this,
                                 [this](int number) {
                                     // The number counts banners from zero, not cells of the
                                     // strip; the check drops any number that has no banner in the
                                     // list.
                                     if (number >= 0 && number < static_cast<int>(banners.size()))
                                         ShowBannerInfo(banners[static_cast<std::size_t>(number)]);
                                 }),
                           bannerFooterPagingIconController);
}

Ref<BannerController> BannerListController::MakeBannerObject(const BannerInfo& info)
{
    const Ref<BannerController> cell = Instantiate(bannerBase, bannerParent);
    cell->Owner()->SetActive(true);
    Common::Actions::ActionRunner::Parameter action;
    action.scene_name = info.action_runner_info.scene_name;
    action.scene_params = info.action_runner_info.scene_params;
    // The parameters are captured by copy, so a later tap does not depend on the banner info
    // passed in here.
    cell->Init(info, Guard(this, [this, action] { Common::Actions::ActionRunner::Run(action, this); }));
    return cell;
}

void BannerListController::ShowBannerInfo(const BannerInfo& info)
{
    bannerScrollView->SetScrollTimerMax(static_cast<float>(info.slide_time));
    // Zero means no end and, for the text, no limit; both bounds are inclusive. At time 1000 a
    // banner with start 900, end 0 and limit 950 is in its period, yet its text and deadline are
    // both hidden. With limit 1000 the deadline still shows.
    const bool inPeriod = timestamp >= info.start && (info.end == 0 || info.end >= timestamp);
    const bool showsText = inPeriod && (info.limit == 0 || info.limit >= timestamp) && !info.text.empty();
    bannerInfoObject->SetActive(showsText);
    if (showsText)
        bannerInfoText->SetText(info.text);
    const bool showsLimit = info.limit >= timestamp;
    bannerLimitAtObject->SetActive(showsLimit);
    if (showsLimit)
        bannerLimitAtText->SetText(languageManager->Format(
            BannerLimitDate, UnixTime::ToDateTimeNoWeekString(UnixTime::FromUnixTime(info.limit))));
    bannerEffectObject->SetActive(info.EffectFlg());
}

}
