/*
 * Builds the client's settings by laying JSON texts over a `ClientSettings` record: first the
 * built-in resource, then, in `Load`, a file. `Load` only returns the checked result; it takes
 * effect when passed to `Use`, which stores it in the service container for `Current` to hand out.
 * Failures are reported as exceptions that name the source or the setting.
 */
#include "Vestra/Settings/ClientSettings.h"

#include "Engine/Core/Container.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/RecordFields.h"
#include "Engine/Scene/Resources.h"

namespace Vestra::Settings
{

// These lists name the fields for reading by reflection, so a new field has to be added here as
// well as to its struct.
BOOST_DESCRIBE_STRUCT(ConfData, (),
                      (ConfName, ApiUrl, UserApiUrl, MasterApiUrl, WebviewSiteUrl, UserdataSiteUrl, AccessPointCheckUrl,
                       ServerListCheckUrl, EncryptType, Dri, Secret))
BOOST_DESCRIBE_STRUCT(EndpointSets, (), (ConfDatas))
BOOST_DESCRIBE_STRUCT(AppIdentity, (), (packageName, versionName, versionCode))
BOOST_DESCRIBE_STRUCT(Keys, (), (preferenceFile, identity, identityVector, cvRoundApp, text, minors, minorsVector))
BOOST_DESCRIBE_STRUCT(SubscriptionProducts, (), (ProductNameAppleSubscription, ProductNameGooglePlaySubscription))
BOOST_DESCRIBE_STRUCT(AdvertisingKeys, (), (attributionAppToken, mediationAppKey, eventTokens))
BOOST_DESCRIBE_STRUCT(ClientSettings, (),
                      (HttpConfRepositoryData, contactUrl, contactusUrl, contactusMinorityUrl,
                       contactusDeleteAccountUrl, webPaymentUrl, app, keys, advertising, googleWebClientId,
                       appleRelayMailDomain, SubscriptionTier))

namespace
{

constexpr char DefaultsFile[] = "client-settings.json";

/// Only the keys that the text has are changed.
void Apply(const std::optional<std::string>& text, const std::string& source, ClientSettings& settings)
{
    if (!text)
        throw std::runtime_error(fmt::format("cannot read the settings file {}", source));
    const std::optional<Json> json = ParseJson(*text);
    if (!json || !RecordFields::Read(*json, settings))
        throw std::runtime_error(fmt::format("the settings file {} is not a JSON object", source));
}

void CheckLengths(const Keys& keys)
{
    const auto check = [](const char* name, const std::string& key, std::size_t length) {
        // The size counts bytes, so a character outside ASCII counts as more than one in UTF-8.
        if (key.size() != length)
            throw std::runtime_error(fmt::format("the setting keys.{} must have {} characters", name, length));
    };
    check("preferenceFile", keys.preferenceFile, 8);
    check("identity", keys.identity, 16);
    check("identityVector", keys.identityVector, 16);
    check("cvRoundApp", keys.cvRoundApp, 16);
    check("text", keys.text, 16);
    check("minors", keys.minors, 32);
    check("minorsVector", keys.minorsVector, 16);
}

}

const ClientSettings& Current()
{
    // The first call without an earlier `Use` reads the built-in file, and can therefore throw.
    if (!TryResolve<ClientSettings>())
        Use(Defaults());
    return Resolve<ClientSettings>();
}

void Use(ClientSettings settings)
{
    // Replaces the whole record without merging or checking. It assigns into the stored object, so
    // references to that object see the new values.
    Service<ClientSettings>() = std::move(settings);
}

ClientSettings Defaults()
{
    ClientSettings settings;
    Apply(Service<Resources>().ReadFile(DefaultsFile), DefaultsFile, settings);
    return settings;
}

ClientSettings Load(const std::filesystem::path& file)
{
    ClientSettings settings = Defaults();
    Apply(Files::Read(file), file.string(), settings);
    // Checked after the override, so a key fails whether it came from the file or from the
    // defaults.
    CheckLengths(settings.keys);
    // Two sets of that name are refused as well as none. A file that lists endpoint sets replaces
    // the default list, so it must include production itself.
    if (std::ranges::count(settings.HttpConfRepositoryData.ConfDatas, "production", &ConfData::ConfName) != 1)
        throw std::runtime_error("the settings must have one endpoint set named production");
    return settings;
}

}
