/*
 * Passes rewarded adverts and measurements between the game and the platform services. State holds
 * the user's id, the listeners and the retry count for the whole run. Service callbacks arrive in
 * the local On... functions, which keep an advert loading and raise the matching event of
 * RewardedAd for the screens. Most measurements go through Track, which sends one event to
 * attribution and to analytics under the same name. Initialize must come before them, as it stores
 * the id that SendAttribution adds.
 */
#include "App/Common/Advertising/AdUtility.h"

#include "Engine/Core/Container.h"
#include "Engine/Core/Stream.h"
#include "Platform/Attribution.h"
#include "Platform/RewardedAds.h"
#include "Platform/Store.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/Settings/ClientSettings.h"

namespace App::Common::Advertising::AdUtility
{

namespace
{

using Platform::AdInfo;
using Platform::AnalyticsEvent;
using Platform::AttributionEvent;

// Caps the retry delay at 1 << 6, which is 64.
constexpr int MaxRetryExponent = 6;

struct State : Object
{
    std::string uuid;
    RewardedAdEvents events;
    int rewardedRetryAttempt = 0;
    bool isRewardedAdInitialized = false;
};

// The delay doubles with each failure in a row: 2, 4, 8 and so on, reaching 64 at the sixth and
// staying there. The count itself goes on rising until an advert is ready, which sets it back to
// 0.
void OnLoadFailed()
{
    State& state = Service<State>();
    const int delay = 1 << std::min(MaxRetryExponent, ++state.rewardedRetryAttempt);
    Timer(delay).Subscribe(&state, [] { LoadRewardedAd(); });
}

// The next advert is requested before the listeners run, so loading goes on whatever they do.
// OnClosed keeps the same order.
void OnShowFailed(const AdInfo& ad, int errorCode)
{
    LoadRewardedAd();
    RewardedAd().onRewardedAdFailedToDisplayEvent.Raise(ad.adUnit, errorCode);
}

void OnOpened(const AdInfo& ad)
{
    RewardedAd().onRewardedAdDisplayedEvent.Raise(ad.adUnit);
    Log::Info("OnRewardedAdDisplayedEventLocal : {}", ad.adUnit);
}

void OnClicked(const AdInfo& ad)
{
    RewardedAd().onRewardedAdClickedEvent.Raise(ad.adUnit);
    Log::Info("OnRewardedAdClickedEventLocal : {}", ad.adUnit);
}

void OnClosed(const AdInfo& ad)
{
    LoadRewardedAd();
    RewardedAd().onRewardedAdHiddenEvent.Raise(ad.adUnit);
    Log::Info("OnRewardedAdHiddenEventLocal : {}", ad.adUnit);
}

// Listeners get the advert's details as one line of text, in which the creativeId part is filled
// from auctionId.
void OnRewarded(const AdInfo& ad, const std::string& rewardName)
{
    const std::string adInfo =
        fmt::format("adUnitId: {}, network: {}, creativeId: {}", ad.adUnit, ad.adNetwork, ad.auctionId);
    RewardedAd().onRewardedAdReceivedRewardEvent.Raise(ad.adUnit, rewardName, adInfo);
    Log::Info("OnRewardedAdReceivedRewardEventLocal : {} : {} : {}", ad.adUnit, rewardName, ad.Description());
}

// Must run once only: the handlers are added, not replaced, so a second run would raise each event
// twice. They look State up when called and capture nothing.
void InitializeRewardedAds()
{
    auto& ads = Resolve<Platform::IRewardedAds>();
    ads.Initialize(Vestra::Settings::Current().advertising.mediationAppKey);
    ads.ready.Add([](const AdInfo&) { Service<State>().rewardedRetryAttempt = 0; });
    ads.loadFailed.Add([](int) { OnLoadFailed(); });
    ads.showFailed.Add(OnShowFailed);
    ads.opened.Add(OnOpened);
    ads.clicked.Add(OnClicked);
    ads.closed.Add(OnClosed);
    ads.rewarded.Add(OnRewarded);
}

/// The settings hold each attribution event's token under the name of its analytics twin.
void SendAttribution(const std::string& name, AttributionEvent event)
{
    // An event whose name has no token in the settings is still sent, with its token left as it
    // was.
    const auto& tokens = Vestra::Settings::Current().advertising.eventTokens;
    if (const auto token = tokens.find(name); token != tokens.end())
        event.eventToken = token->second;
    // The user's id goes in front of the event's own parameters, so a level start sends the id
    // first and then level_name.
    event.callbackParameters.emplace(event.callbackParameters.begin(), AttributionEvent::UserIdParameter,
                                     Service<State>().uuid);
    Resolve<Platform::IAttribution>().TrackEvent(event);
}

// The analytics name also serves as the key for the attribution token, so the two events cannot
// drift apart in name.
void Track(const AnalyticsEvent& analytics, AttributionEvent attribution = {})
{
    SendAttribution(analytics.name, std::move(attribution));
    Resolve<Platform::IAnalytics>().LogEvent(analytics);
}

}

// The id is stored and attribution started before TrackLaunch, which needs both. Every call
// refreshes the id and reports a launch, while the exchanged flag lets the advert setup through
// only the first time.
void Initialize(const Vestra::HTTPCommunication::EndpointSet& conf)
{
    State& state = Service<State>();
    state.uuid = conf.uuid;
    Resolve<Platform::IAttribution>().Start({.appToken = Vestra::Settings::Current().advertising.attributionAppToken,
                                             .isProduction = true,
                                             .suppressesLog = true});
    TrackLaunch();
    if (!std::exchange(state.isRewardedAdInitialized, true))
        InitializeRewardedAds();
}

// The ad unit's id is ignored: whichever is passed, the service is given the same request.
void LoadRewardedAd(const std::string&)
{
    Resolve<Platform::IRewardedAds>().Load();
}

bool IsRewardedAdReady()
{
    return Resolve<Platform::IRewardedAds>().IsReady();
}

// Does not ask IsRewardedAdReady itself. What becomes of the advert is reported through the events
// of RewardedAd.
void ShowRewardedAd()
{
    Resolve<Platform::IRewardedAds>().Show();
}

// The events belong to the shared State, so a listener stays on after its screen has closed unless
// it is removed.
RewardedAdEvents& RewardedAd()
{
    return Service<State>().events;
}

// Clears only the screens' listeners. The handlers on the advert service stay, so reloading and
// retries go on. An event added to RewardedAdEvents has to be cleared here as well.
void ResetOnRewardedAdEvent()
{
    RewardedAdEvents& events = RewardedAd();
    events.onRewardedAdDisplayedEvent.Clear();
    events.onRewardedAdHiddenEvent.Clear();
    events.onRewardedAdClickedEvent.Clear();
    events.onRewardedAdFailedToDisplayEvent.Clear();
    events.onRewardedAdReceivedRewardEvent.Clear();
}

void TrackLaunch()
{
    Track({"app_open"});
}

// Analytics takes the price and currency as plain parameters, attribution as a Revenue value.
void TrackSale(const Platform::Product& product)
{
    Track({"purchase", {{"currency", product.isoCurrencyCode}, {"value", product.localizedPrice}}},
          {.revenue = Platform::Revenue{product.localizedPrice, product.isoCurrencyCode}});
}

void TrackLevelStart(const std::string& levelName)
{
    Track({"level_start", {{"level_name", levelName}}}, {.callbackParameters = {{"level_name", levelName}}});
}

void TrackLevelEnd(const std::string& levelName, const std::string& success)
{
    Track({"level_end", {{"level_name", levelName}, {"success", success}}},
          {.callbackParameters = {{"level_name", levelName}, {"success", success}}});
}

// Analytics gets the level as a number and attribution gets it as text, since its parameters are
// strings: level 12 is sent as 12 and as "12".
void TrackLevelUp(int level, const std::string& character)
{
    Track({"level_up", {{"level", level}, {"character", character}}},
          {.callbackParameters = {{"level", std::to_string(level)}, {"character", character}}});
}

void TrackEarnVirtualCurrency(const std::string& virtualCurrencyName, int value)
{
    Track({"earn_virtual_currency", {{"virtual_currency_name", virtualCurrencyName}, {"value", value}}},
          {.callbackParameters = {{"virtual_currency_name", virtualCurrencyName}, {"value", std::to_string(value)}}});
}

// The parameter names differ between the services: analytics gets item_name where attribution gets
// itemName. Reports depend on these spellings, so neither list can be built from the other.
void TrackSpendVirtualCurrency(const std::string& itemName, const std::string& virtualCurrencyName, int value)
{
    Track({"spend_virtual_currency",
           {{"item_name", itemName}, {"virtual_currency_name", virtualCurrencyName}, {"value", value}}},
          {.callbackParameters = {{"itemName", itemName},
                                  {"virtualCurrencyName", virtualCurrencyName},
                                  {"value", std::to_string(value)}}});
}

void TrackSelectContent(const std::string& contentType, const std::string& itemId)
{
    Track({"select_content", {{"content_type", contentType}, {"item_id", itemId}}},
          {.callbackParameters = {{"contentType", contentType}, {"itemId", itemId}}});
}

void TrackBuyContent(const std::string& contentType, const std::string& itemId)
{
    Track({"FA_BuyContent", {{"contentType", contentType}, {"itemId", itemId}}},
          {.callbackParameters = {{"contentType", contentType}, {"itemId", itemId}}});
}

// "one" is sent as Type "One" and "ten" as "Ten". For any other draw type analytics gets nothing,
// while attribution still gets the event, without a Type. That is why this does not go through
// Track.
void TrackGacha(const std::string& drawType)
{
    const std::string name = "FA_gacha";
    AttributionEvent attribution;
    if (drawType == "one" || drawType == "ten")
    {
        const std::string type = drawType == "one" ? "One" : "Ten";
        Resolve<Platform::IAnalytics>().LogEvent({name, {{"Type", type}}});
        attribution.callbackParameters.emplace_back("Type", type);
    }
    SendAttribution(name, std::move(attribution));
}

// An event given by name alone still carries the user's id to attribution, because SendAttribution
// adds it.
void TrackEndTutorial()
{
    Track({"tutorial_complete"});
}

void TrackTutorialBegin()
{
    Track({"tutorial_begin"});
}

// The FA_ names here and below are also keys into the token settings. Renaming one in the code
// alone would send its attribution event without the token.
void TrackChangeAvatar()
{
    Track({"FA_changeAvatar"});
}

void TrackChooseChara()
{
    Track({"FA_chooseChara"});
}

void TrackClickEventPage()
{
    Track({"FA_clickEventPage"});
}

void TrackClickMissionPage()
{
    Track({"FA_clickMissionPage"});
}

void TrackStartDownload()
{
    Track({"FA_startDownload"});
}

void TrackFinishDownload()
{
    Track({"FA_finishDownload"});
}

void TrackFinishMainstory()
{
    Track({"FA_finishMainstory"});
}

void TrackLikeAll()
{
    Track({"FA_likeAll"});
}

void TrackLoginStamp()
{
    Track({"FA_loginStamp"});
}

void TrackSetNickName()
{
    Track({"FA_setNickName"});
}

void TrackUseStamina()
{
    Track({"FA_useStamina"});
}

void TrackUseTicket()
{
    Track({"FA_useTicket"});
}

void TrackADStory()
{
    Track({"FA_ADStory"});
}

void TrackADStamina()
{
    Track({"FA_ADStamina"});
}

void TrackADCombinedSale()
{
    Track({"FA_ADCombinedSale"});
}

}
