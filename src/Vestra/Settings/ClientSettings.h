#pragma once

#include "Engine/Core/Namespaces.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vestra::Settings
{

/// One named set of server addresses.
struct ConfData
{
    std::string ConfName;
    std::string ApiUrl;
    std::string UserApiUrl;
    std::string MasterApiUrl;
    std::string WebviewSiteUrl;
    std::string UserdataSiteUrl;
    std::string AccessPointCheckUrl;
    std::string ServerListCheckUrl;
    /// 0 none, 1 all, 2 the device identity only.
    int EncryptType = 2;
    int Dri = 1;
    std::string Secret;
};

struct EndpointSets
{
    std::vector<ConfData> ConfDatas;
};

struct AppIdentity
{
    std::string packageName;
    std::string versionName;
    int versionCode = 0;
};

/// Changing a key makes whatever was stored under the old one unreadable.
struct Keys
{
    /// 8 characters: DES key and vector of the framework's preference file.
    std::string preferenceFile;
    /// 16 characters each: the stored device identity.
    std::string identity;
    std::string identityVector;
    /// 16 characters: the app's key at the cross-promotion service.
    std::string cvRoundApp;
    /// 16 characters: values that are sent to the server encrypted.
    std::string text;
    /// 32 and 16 characters: the stored birth year and month.
    std::string minors;
    std::string minorsVector;
};

/// The store product ids that count as the subscription.
struct SubscriptionProducts
{
    std::string ProductNameAppleSubscription;
    std::string ProductNameGooglePlaySubscription;
};

/// What the attribution and the rewarded-video services issue.
struct AdvertisingKeys
{
    std::string attributionAppToken;
    std::string mediationAppKey;
    /// By the event's analytics name.
    std::map<std::string, std::string> eventTokens;
};

/// Every address and key of the client. The defaults are the built-in resource "client-settings.json".
struct ClientSettings
{
    EndpointSets HttpConfRepositoryData;
    std::string contactUrl;
    std::string contactusUrl;
    std::string contactusMinorityUrl;
    std::string contactusDeleteAccountUrl;
    /// The operator's payment page, where the deployment sells gems outside the store.
    std::string webPaymentUrl;
    AppIdentity app;
    Keys keys;
    AdvertisingKeys advertising;
    std::string googleWebClientId;
    /// Addresses under it mean nothing to their owner, and are not shown.
    std::string appleRelayMailDomain;
    SubscriptionProducts SubscriptionTier;
};

/// The settings in force: the defaults until `Use` is called.
const ClientSettings& Current();
void Use(ClientSettings settings);

ClientSettings Defaults();

/// The defaults, overridden key by key (a list is replaced whole) by a JSON file.
/// Throws when the file is unreadable, a key has the wrong length or the endpoint set "production" is missing.
ClientSettings Load(const std::filesystem::path& file);

}
