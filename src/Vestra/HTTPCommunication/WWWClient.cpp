/*
 * Runs one HTTP exchange as a routine on a lasting scene object. `Create` makes the client, the
 * caller sets the body and handlers, and `Request` starts `Exchange`, which sends, polls once a
 * frame until the answer or the time-out, and then picks one outcome. `OnSuccess` puts an HTTP 200
 * through the maintenance, version, parse and resource hash checks before `onDoneJson` gets the
 * body. `disposed` ends the wait, and `failedCount` carries the number of network failures from
 * one `Request` to the next.
 */
#include "Vestra/HTTPCommunication/WWWClient.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Url.h"
#include "Engine/Scene/Scenes.h"
#include "Vestra/HTTPCommunication/INetworkNotices.h"
#include "Vestra/HTTPCommunication/IResponseInspector.h"
#include "Vestra/HTTPCommunication/WWWErrorModal.h"
#include "Vestra/HTTPCommunication/WWWRecoverableError.h"
#include "Vestra/Utilities/DictExtension.h"

namespace Vestra::HTTPCommunication
{

namespace
{

constexpr int Success = 200;
constexpr int ParameterError = 400;
constexpr float DestroyDelay = 1;

/// Error lines go to the crash reports, so the answer itself, which may hold the player's data, stays out.
void LogRefusal(const WebRequest& refused)
{
    const auto error = WWWRecoverableError::FromAnswer(refused.Text());
    Log::Error("API Call Error: {} {}", error.status, error.name);
}

// Only the exact text "true" counts; "True" or "1" does not.
bool IsInMaintenance(const HttpHeaders& headers)
{
    return headers.Get("Mainte-Mode") == "true";
}

}

Ref<WWWClient> WWWClient::Create(std::string url, RequestType type, HeaderChecks checks)
{
    Ref<WWWClient> client = AddLasting(SceneObject::Make("WWWClient"))->AddComponent<WWWClient>();
    client->url = std::move(url);
    client->type = type;
    client->checks = checks;
    return client;
}

void WWWClient::AddPostData(const std::string& name, const std::string& value)
{
    // Both parts are escaped so that a `&` or `=` inside them cannot split the pair: ("a", "1&2")
    // and then ("b", "3") give `a=1%262&b=3`. For the other request types the call does nothing.
    if (type == RequestType::WwwForm)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Url::Escape(name), Url::Escape(value));
}

void WWWClient::Request()
{
    StartRoutine(Exchange());
}

void WWWClient::Dispose()
{
    // Makes a second call do nothing, and stops the loop in `WatchForTimeOut`. The flag is not
    // cleared again, so a later `Request` on this client would end as a time-out.
    if (std::exchange(disposed, true))
        return;
    if (www)
        www->Abort();
    Destroy(Owner(), DestroyDelay);
}

Routine WWWClient::Exchange()
{
    Log::Info("Request Url : {}", url);
    if (const auto notices = TryResolve<INetworkNotices>())
        notices->ShowConnectingDisplay(true);
    // Each send builds a new request, so a retry starts with its own status and byte count, while
    // `body` is kept and sent again.
    www = std::make_shared<WebRequest>(MakeRequest());
    co_await WatchForTimeOut();
    if (const auto notices = TryResolve<INetworkNotices>())
        notices->HideConnectingDisplay();

    // Tested first, because the abort in `Dispose` may leave the request looking like a network
    // failure. A caller's `Dispose` during the wait ends here too, with the same notice.
    if (disposed)
    {
        Log::Error("通信がタイムアウトしました。 : {}", url);
        WWWErrorModal::InstallBindings().ShowTimeOut();
    }
    else if (www->IsTooLarge())
    {
        // Handled ahead of the network errors, so that it goes to `Fail` and not to the retry
        // notice.
        Log::Error("API Call Error2: the answer from {} is larger than {} bytes", url, MostAnswerBytes);
        Fail();
    }
    else if (www->IsNetworkError())
        OnNetworkError();
    else if (www->Status() == Success)
        OnSuccess();
    else
    {
        if (www->Status() == ParameterError)
            LogRefusal(*www);
        else
            Log::Error("API Call Error2: HTTP {}", www->Status());
        Fail();
    }
}

HttpRequest WWWClient::MakeRequest() const
{
    HttpRequest request{.url = url, .stallLimit = {}, .answerLimit = MostAnswerBytes};
    auto& fields = request.headers.fields;
    if (type != RequestType::Get)
    {
        request.body = body;
        fields.emplace_back("Content-Type",
                            type == RequestType::Json ? "application/json" : "application/x-www-form-urlencoded");
    }
    // Read at each send, so a retry names the scene that is active by then.
    fields.emplace_back(SceneHeaderName, Service<Scenes>().ActiveName());
    fields.emplace_back("X-QV-Device", "Android");
    return request;
}

Routine WWWClient::WatchForTimeOut()
{
    // With a limit of 60 seconds, an upload whose last progress is seen at second 5 leaves the
    // answer until second 65 to be complete.
    double lastChange = Time::Now();
    std::int64_t sent = 0;
    while (!disposed && !www->IsDone())
    {
        // Only the upload moves the time-out on, so that an answer that trickles in still times out.
        if (www->SentBytes() != sent)
        {
            sent = www->SentBytes();
            lastChange = Time::Now();
        }
        else if (Time::HasReached(lastChange + TimeoutSec))
        {
            Dispose();
            co_return;
        }
        co_await NextFrame();
    }
}

void WWWClient::OnSuccess()
{
    failedCount = 0;
    const HttpHeaders& headers = www->Headers();
    const auto inspector = TryResolve<IResponseInspector>();
    if (inspector)
        inspector->OnHttpHeaderRecieve(headers, checks.appVersion);
    Invoke(onDone, *www);

    // A true from `CheckLatestVersion` is what counts as outdated here. It is asked only when the
    // caller wanted the version check.
    const bool isOutdated =
        inspector && checks.appVersion && inspector->CheckLatestVersion(headers.Get("Binary-Version"));
    if (IsInMaintenance(headers) || isOutdated || !onDoneJson)
        return Dispose();

    std::optional<ResponseBody> answer = ResponseBody::Parse(www->Text());
    if (!answer)
    {
        Log::Error("API Call Error2: the answer from {} is not an envelope", url);
        return Fail();
    }
    if (const auto unreadable = findUnreadable ? findUnreadable(*answer) : std::nullopt)
    {
        Log::Error("API Call Error2: the answer from {} holds a result of {} that does not read", url, *unreadable);
        return Fail();
    }
    // Comes after the parse and `findUnreadable`, so the inspector hears only of hashes from
    // answers that can be read. When it fails, neither `onDoneJson` nor `onFail` is called.
    if (!PassesResourceHashCheck(*answer))
        return Dispose();
    onDoneJson(std::move(*answer));
}

bool WWWClient::PassesResourceHashCheck(const ResponseBody& answer) const
{
    const auto inspector = TryResolve<IResponseInspector>();
    if (!inspector || !checks.resourceHash)
        return true;
    const std::string hash = Utilities::DictExtension::GetAsString(answer.header, "resource_hash");
    // Asked before the new hash is handed over, so that the comparison is with what the inspector
    // knew before this answer.
    const bool changed = inspector->IsCheckResourceHashData(hash);
    inspector->OnResourceHashDataRecieve(hash);
    return !changed;
}

void WWWClient::OnNetworkError()
{
    Log::Error("API Call Error3: {}", www->Error());
    const auto notices = TryResolve<INetworkNotices>();
    // With `MaxRetryCount` at 2, the first and second failures offer a retry and the third gives
    // up. Only an HTTP 200 sets the count back. With no notices bound there is nobody to offer a
    // retry, so the first failure already disposes.
    if (notices && failedCount < MaxRetryCount)
    {
        ++failedCount;
        return notices->ShowNetworkRetryNotice(this);
    }
    Dispose();
    if (notices)
        notices->ShowNetworkRetryLimitNotice();
}

// Leaves the client undisposed, as `OnSuccess` does after `onDoneJson`.
void WWWClient::Fail()
{
    if (onFail)
        onFail(*www);
    else
        WWWErrorModal::InstallBindings().Show(www.get());
}

}
