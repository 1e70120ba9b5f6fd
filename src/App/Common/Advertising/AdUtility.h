#pragma once

#include "App/Common/Api/Response/AdNetwork.h"
#include "Engine/Core/Event.h"
#include "Platform/Analytics.h"

namespace Platform
{
struct Product;
}

namespace Vestra::HTTPCommunication
{
struct EndpointSet;
}

/// The one place that talks to the attribution, analytics and rewarded-video services.
namespace App::Common::Advertising::AdUtility
{

enum class AuthorizationStatus
{
    NotAvailable = -1,
    NotDetermined,
    Restricted,
    Denied,
    Authorized
};

/// Each is raised with the ad unit's id first.
struct RewardedAdEvents
{
    Event<const std::string&> onRewardedAdDisplayedEvent;
    Event<const std::string&> onRewardedAdHiddenEvent;
    Event<const std::string&> onRewardedAdClickedEvent;
    /// With the service's error code.
    Event<const std::string&, int> onRewardedAdFailedToDisplayEvent;
    /// With the reward's name and a description of the advert.
    Event<const std::string&, const std::string&, const std::string&> onRewardedAdReceivedRewardEvent;
};

/// At each game start; the video service is set up only the first time.
void Initialize(const Vestra::HTTPCommunication::EndpointSet& conf);

// Rewarded videos

void LoadRewardedAd(const std::string& adUnitId = {});
bool IsRewardedAdReady();
void ShowRewardedAd();
RewardedAdEvents& RewardedAd();
/// Drops every listener, so that a screen can take the callbacks over.
void ResetOnRewardedAdEvent();

// Measurements

void TrackLaunch();
void TrackSale(const Platform::Product& product);
void TrackLevelStart(const std::string& levelName);
void TrackLevelEnd(const std::string& levelName, const std::string& success);
void TrackLevelUp(int level, const std::string& character);
void TrackEndTutorial();
void TrackTutorialBegin();
void TrackEarnVirtualCurrency(const std::string& virtualCurrencyName, int value);
void TrackSpendVirtualCurrency(const std::string& itemName, const std::string& virtualCurrencyName, int value);
void TrackSelectContent(const std::string& contentType, const std::string& itemId);
void TrackBuyContent(const std::string& contentType, const std::string& itemId);
/// "one" or "ten".
void TrackGacha(const std::string& drawType);
void TrackChangeAvatar();
void TrackChooseChara();
void TrackClickEventPage();
void TrackClickMissionPage();
void TrackStartDownload();
void TrackFinishDownload();
void TrackFinishMainstory();
void TrackLikeAll();
void TrackLoginStamp();
void TrackSetNickName();
void TrackUseStamina();
void TrackUseTicket();
void TrackADStory();
void TrackADStamina();
void TrackADCombinedSale();

// Moments that the screens report, but that are not measured.

inline void TrackCharaSave(const std::string& /*character*/) {}
inline void TrackAgreementTerms() {}
inline void TrackAgreementExplanation() {}
inline void TrackAgreementIdfa(AuthorizationStatus) {}
inline void TrackGameStart() {}
inline void TrackChangeSceneTime(double /*time*/, std::string_view /*sceneName*/, bool /*isBackgroundDownload*/,
                                 int /*tutorialId*/)
{
}
inline void TrackScenarioEventReadOutline(const std::string& /*ticketCd*/) {}
inline void AnalyticsLogEvent(const std::string& /*eventName*/) {}
inline void AnalyticsLogEventWithParameters(const std::string& /*eventName*/,
                                            const decltype(Platform::AnalyticsEvent::parameters)&)
{
}
inline void SetAnalytics(const Api::AnalyticsLog::Analytics&) {}

// This platform has neither a tracking prompt nor an advertising identifier.

/// Never answers.
inline void RequestTrackingAuthorization(const std::function<void(AuthorizationStatus)>&) {}
inline AuthorizationStatus GetAppTrackingAuthorizationStatus()
{
    return AuthorizationStatus::NotAvailable;
}
inline void GetAdId(const std::function<void(const std::string&)>& callback)
{
    Invoke(callback, "NotSupportDevice");
}
inline std::string GetAttributionAdId()
{
    return {};
}

}

namespace App
{
namespace AdUtility = Common::Advertising::AdUtility;
}
