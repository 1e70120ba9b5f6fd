/*
 * Simulates rewarded adverts with a sheet. `Load` and `Show` post their work, so their events come
 * after the call has returned. A load fills `loaded`, a show takes it out, and the sheet's answer
 * decides which events follow.
 */
#include "Platform/Desktop/DesktopRewardedAds.h"

#include "Engine/Core/Runtime.h"
#include "Platform/Desktop/SystemSheets.h"

namespace Platform::Desktop
{

void DesktopRewardedAds::Initialize(const std::string& /*appKey*/)
{
    ++initializeCount;
    Load();
}

void DesktopRewardedAds::Load()
{
    ++loadCount;
    Runtime::Current().Post(Bind(this, &DesktopRewardedAds::FinishLoading));
}

void DesktopRewardedAds::FinishLoading()
{
    // The error is read when the load finishes, so one set after `Load` but before then still
    // counts. A failure also discards an advert loaded earlier.
    if (loadError)
    {
        loaded.reset();
        return loadFailed.Raise(*loadError);
    }
    const AdInfo advert{.adUnit = "rewarded_video", .adNetwork = "sandbox", .auctionId = std::to_string(loadCount)};
    loaded = advert;
    ready.Raise(advert);
}

void DesktopRewardedAds::Show()
{
    // The advert is taken at once: `IsReady` is false as soon as this returns, and a second `Show`
    // without a new load fails with `NoAdsToShow`.
    Runtime::Current().Post(Bind(this, &DesktopRewardedAds::Present, std::exchange(loaded, std::nullopt)));
}

void DesktopRewardedAds::Present(const std::optional<AdInfo>& advert)
{
    // A set `showError` takes precedence over `NoAdsToShow`. The advert is used up even when
    // showing it fails.
    if (!advert || showError)
        return showFailed.Raise(advert.value_or(AdInfo()), showError.value_or(AdError::NoAdsToShow));

    using Style = SheetChoice::Style;
    opened.Raise(*advert);
    Service<SystemSheets>().Show({.name = "RewardedAdvert",
                                  .source = "沙盒廣告",
                                  .title = "港邊麵包坊・清晨出爐",
                                  .message = "這是一則示範廣告。\n看完即可獲得獎勵，略過則沒有獎勵。",
                                  .spriteName = "system_advert",
                                  .choices = {{"FinishAdvert", "看完廣告", Style::Primary},
                                              {"ClickAdvert", "點擊廣告並看完"},
                                              {"SkipAdvert", "略過", Style::Cancel}}},
                                 Bind(this, &DesktopRewardedAds::OnSheetAnswered, *advert));
}

// Listeners hear of a click first, then the reward, and of the closing last. A skipped advert only
// closes.
void DesktopRewardedAds::OnSheetAnswered(const AdInfo& advert, const std::string& choice)
{
    if (choice == "ClickAdvert")
        clicked.Raise(advert);
    if (choice != "SkipAdvert")
        rewarded.Raise(advert, "reward");
    closed.Raise(advert);
}

}
