/*
 * Drives the advert and tracking layer against the desktop ad service and an event recorder, both
 * resolved from the platform fixture. Time passes as the tests step frames, so waits of a minute
 * are measured on the game clock. The tests cover the retry delay of loads, a repeated start, and
 * what is sent to the attribution and analytics services.
 */
#include "App/Common/Advertising/AdUtility.h"

#include "Platform/Desktop/DesktopRewardedAds.h"
#include "Platform/Desktop/Recorder.h"
#include "Support/PlatformTest.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"

using namespace App;
using namespace Platform::Desktop;

namespace
{

struct AdUtilityTest : PlatformTest
{
    // The references below are bound before this body runs, so they are ready when the start asks
    // for the first load.
    AdUtilityTest() { AdUtility::Initialize({.uuid = "device"}); }

    /// Whole seconds until the next load is asked for.
    long SecondsToNextLoad()
    {
        // The limit of 100 seconds ends the loop if no load is ever asked for; the result is then
        // about 100 and the comparison fails. Rounding absorbs the part of a frame by which a step
        // passes the whole second.
        const double start = Time::Now();
        for (const int before = ads.loadCount; ads.loadCount == before && Time::Now() < start + 100;)
            Step();
        return std::lround(Time::Now() - start);
    }

    Recorder& recorder = Resolve<Recorder>();
    DesktopRewardedAds& ads = Resolve<DesktopRewardedAds>();
};

}

TEST_F(AdUtilityTest, FailedLoadsBackOffUntilOneSucceeds)
{
    // The error stays set, so one load after another fails and the wait doubles from 2 up to a
    // ceiling of 64, which the seventh wait repeats.
    ads.loadError = 1;
    for (const long expected : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_EQ(SecondsToNextLoad(), expected);

    // A load has just been asked for when the last wait ends, and two seconds let it succeed. The
    // failure raised by hand then waits 2 seconds again, not 64, because the success reset the
    // delay.
    ads.loadError.reset();
    Step(2);
    EXPECT_TRUE(AdUtility::IsRewardedAdReady());
    ads.loadFailed.Raise(1);
    EXPECT_EQ(SecondsToNextLoad(), 2);
}

TEST_F(AdUtilityTest, ASecondStartOnlyReportsTheLaunch)
{
    AdUtility::Initialize({});
    EXPECT_EQ(recorder.analyticsEvents.size(), 2);
    EXPECT_EQ(ads.initializeCount, 1);

    std::vector<std::string> heard;
    // The first listener must be gone after the reset. The service's own handling must survive it,
    // or no new advert would be ready at the end.
    AdUtility::RewardedAd().onRewardedAdHiddenEvent.Add([&](auto&) { heard.emplace_back("earlier screen"); });
    AdUtility::ResetOnRewardedAdEvent();
    AdUtility::RewardedAd().onRewardedAdHiddenEvent.Add([&](auto&) { heard.emplace_back("hidden"); });
    AdUtility::RewardedAd().onRewardedAdReceivedRewardEvent.Add([&](auto&&...) { heard.emplace_back("reward"); });
    Step(2);
    // The answer to the advert's sheet is queued before the advert is shown.
    Sheets().AnswerNext("FinishAdvert");
    AdUtility::ShowRewardedAd();
    Step(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "hidden"}));
    EXPECT_TRUE(AdUtility::IsRewardedAdReady());
}

TEST_F(AdUtilityTest, TheTwoServicesGetTheirOwnParameters)
{
    using Parameters = decltype(Platform::AttributionEvent::callbackParameters);
    const std::pair<std::string, std::string> user{"opensocial_user_id", Recorder::Masked};

    AdUtility::TrackLevelUp(12, "3");
    EXPECT_EQ(recorder.attributionEvents.back().eventToken.size(), 6);
    EXPECT_EQ(recorder.attributionEvents.back().callbackParameters,
              (Parameters{user, {"level", "12"}, {"character", "3"}}));
    // The level goes to attribution as the text "12" but to analytics as an integer.
    EXPECT_EQ(std::get<std::int64_t>(recorder.analyticsEvents.back().parameters[0].second), 12);

    // A free draw is sent to attribution without a Type and not to analytics at all, so the last
    // analytics event is still the level up.
    AdUtility::TrackGacha("free");
    EXPECT_EQ(recorder.attributionEvents.back().callbackParameters, Parameters{user});
    EXPECT_EQ(recorder.analyticsEvents.back().name, "level_up");
    AdUtility::TrackGacha("ten");
    EXPECT_EQ(recorder.attributionEvents.back().callbackParameters, (Parameters{user, {"Type", "Ten"}}));
    EXPECT_EQ(recorder.analyticsEvents.back().name, "FA_gacha");
}
