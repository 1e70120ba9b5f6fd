/*
 * Asks up to two services for server addresses and installs the answer as the client's endpoint
 * set. Each check copies the current set, starts a routine on the host, changes the copy and hands
 * it to WWWClientConf::SetConf only when it is complete. The access-point check has to run before
 * the server-list check, since its success clears the address that the latter depends on. Control
 * goes on through onEnd, or to a notice when no usable answer came.
 */
#include "App/Common/Endpoint/EndpointCheckers.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/DateTime.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Data/Strings.h"
#include "Engine/Net/Http.h"
#include "Vestra/HTTPCommunication/INetworkNotices.h"
#include "Vestra/HTTPCommunication/WWWClient.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/Native/AndroidVersion.h"
#include "Vestra/Utilities/DictExtension.h"

namespace App::Common::Endpoint
{

using namespace Vestra::HTTPCommunication;
using namespace Vestra::Utilities::DictExtension;
using Vestra::Native::AndroidVersion::GetAppVersion;

namespace
{

// The query is appended with a question mark, so the base must not already have one.
std::string CheckUrl(const std::string& base, std::string_view platform)
{
    // The cast drops fractions of a second, and the time sent is the device's local time.
    const DateTime now = DateTime::FromUnixSeconds(static_cast<std::int64_t>(Time::UnixSeconds())).ToLocalTime();
    return fmt::format("{}?pf={}&ver={}&time={}", base, platform, GetAppVersion(), now.ToString());
}

/// Bounded in time and size as an API request is, however its answer trickles.
HttpRequest CheckRequest(std::string url, HttpHeaders headers = {})
{
    // The limits come from WWWClient, so a change there applies to these checks too.
    return {.url = std::move(url),
            .headers = std::move(headers),
            .timeLimit = std::chrono::seconds(static_cast<int>(WWWClient::TimeoutSec)),
            .answerLimit = WWWClient::MostAnswerBytes};
}

/// None when the request failed or its answer is no JSON object, such as a hotspot's sign-in page.
std::optional<JsonObject> AnswerOf(const WebRequest& request)
{
    const std::optional<Json> answer =
        request.IsSucceeded() ? ParseJson(request.Text(), WWWClient::AnswerBudget) : std::nullopt;
    // Valid JSON is not enough: an array or a bare string counts as a failure as well, because the
    // callers look up keys.
    if (answer && answer->is_object())
    {
        Log::Info("{}", request.Text());
        return answer->get_object();
    }
    Log::Warning("{}", request.IsSucceeded() ? "The answer is not a JSON object" : request.Error());
    Log::Warning("{}", request.Url());
    return std::nullopt;
}

/// False, and no change, when the answer lacks an address to post to.
bool ApplyAccessPoint(const JsonObject& body, EndpointSet conf)
{
    // The set is a private copy, so fields can be overwritten before the answer is known to be
    // complete. What is not assigned here, such as the access-point address, keeps its value.
    conf.apiUrl = GetAsString(body, "api");
    conf.userApiUrl = GetAsString(body, "usr");
    conf.masterApiUrl = GetAsString(body, "mst");
    conf.webviewSiteUrl = GetAsString(body, "web");
    conf.userdataSiteUrl = GetAsString(body, "res");
    // An access point settles the addresses, and an empty address is what makes
    // ServerListChecker::Check go straight to onEnd.
    conf.serverListCheckUrl.clear();
    Log::Info("response.Body.Api:{}", conf.apiUrl);
    Log::Info("response.Body.Web:{}", conf.webviewSiteUrl);
    Log::Info("response.Body.Res:{}", conf.userdataSiteUrl);
    // Only the user and master addresses are required; the other three may come back empty and are
    // still installed.
    if (conf.userApiUrl.empty() || conf.masterApiUrl.empty())
        return false;
    WWWClientConf::SetConf(std::move(conf));
    return true;
}

// Installs the addresses of one server entry. The web-view site and both check addresses stay as
// they were, so the server list is asked again at the next pass.
void ApplyServer(const JsonObject& entry, EndpointSet conf)
{
    const std::string version = GetAsString(entry, "version");
    const bool is3dedur = Strings::Contains(version, "3dedur");
    conf.apiUrl = GetAsString(entry, "apiUrl");
    // Joined without a separator, so apiUrl must end in a slash: "x/" gives "x/user/api/", but "x"
    // would give "xuser/api/".
    conf.userApiUrl = conf.apiUrl + "user/api/";
    conf.masterApiUrl = conf.apiUrl + "master/api/";
    conf.userdataSiteUrl = GetAsString(entry, "userdataUrl");
    Log::Info("Version = {}", version);
    Log::Info("ApiUrl = {}", conf.apiUrl);
    Log::Info("UserdataUrl = {}", conf.userdataSiteUrl);
    Log::Info("3dedur = {}", is3dedur);
    // Written as 0 too, so that a 1 left by an earlier version does not persist.
    Resolve<Preferences>().SetInt(ServerListChecker::Is3dedurKey, is3dedur ? 1 : 0);
    WWWClientConf::SetConf(std::move(conf));
}

// Takes the set by value, because the routine outlives the call to Check and the shared set may be
// replaced while it waits.
Routine AskAccessPoint(EndpointSet conf, Action onEnd)
{
    const WebRequest request(CheckRequest(CheckUrl(conf.accessPointCheckUrl, "gl")));
    co_await request;
    const std::optional<JsonObject> answer = AnswerOf(request);
    // An answer without the required addresses is handled like a failed request. The notice is not
    // given onEnd, so this routine does not continue the flow in that case.
    if (answer && ApplyAccessPoint(GetAsDictionary(*answer, "body"), conf))
        Invoke(onEnd);
    else
        Resolve<INetworkNotices>().ShowNetworkRetryLimitNotice();
}

Routine AskServerList(EndpointSet conf, Action onEnd)
{
    const WebRequest request(CheckRequest(CheckUrl(conf.serverListCheckUrl, "google"),
                                          {{{"Content-Type", "application/json; charset=UTF-8"}}}));
    co_await request;
    const std::optional<JsonObject> answer = AnswerOf(request);
    // Unlike the access-point notice, this one receives onEnd.
    if (!answer)
        co_return Resolve<INetworkNotices>().ShowServerListRetryNotice(onEnd);

    // The loop does not stop at a match. Each match starts from the same unchanged conf, so with
    // two entries for this version the later one replaces the earlier.
    for (const JsonObject& entry : GetAsArray<JsonObject>(*answer, "google"))
    {
        if (GetAsString(entry, "version") == GetAppVersion())
            ApplyServer(entry, conf);
    }
    // Also reached when no entry has this version; the addresses and the preference then stay as
    // they were.
    Invoke(onEnd);
}

}

void AccessPointChecker::Check(Component& host, Action onEnd)
{
    const EndpointSet& conf = WWWClientConf::InstallBindings();
    if (conf.accessPointCheckUrl.empty())
        Invoke(onEnd);
    else
        host.StartRoutine(AskAccessPoint(conf, std::move(onEnd)));
}

void ServerListChecker::Check(Component& host, Action onEnd)
{
    const EndpointSet& conf = WWWClientConf::InstallBindings();
    if (conf.serverListCheckUrl.empty())
        Invoke(onEnd);
    else
        host.StartRoutine(AskServerList(conf, std::move(onEnd)));
}

}
