#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Net/Http.h"
#include "Vestra/HTTPCommunication/RequestData.h"
#include "Vestra/HTTPCommunication/Response.h"

namespace Vestra::HTTPCommunication
{

/// Sends one request and sees it through: the connecting display, the time-out, the retry notices and the checks
/// that may end the session. No handler hears of a time-out, a network failure or a failed check.
class WWWClient : public Component
{
public:
    static constexpr int MaxRetryCount = 2;
    /// Counted from the start and from each progress of the upload: by then the whole answer must have come, however
    /// it trickles.
    static constexpr float TimeoutSec = 60;
    /// The largest answer of the sample game, a batch of masters, holds 240 KB; a catalogue of years, 10,000 cards
    /// like the sample game's, 22 MB. Past this, an answer is refused as it arrives, before it takes more memory.
    static constexpr std::int64_t MostAnswerBytes = 32 << 20;
    /// What the parse of an answer may make: the densest real answers within the bounds on their lists, such as those
    /// cards, hold a value for every 15 bytes or so, and a dense answer of this many values still costs well under
    /// the client's 300 MB, where one value for every two bytes would cost gigabytes.
    static constexpr JsonBudget AnswerBudget{.values = 2'000'000, .textBytes = MostAnswerBytes};
    static constexpr const char* SceneHeaderName = "X-QV-Scene";

    enum class RequestType
    {
        Json,
        WwwForm,
        Get
    };

    /// A client on an object of its own, which outlives scene changes.
    static Ref<WWWClient> Create(std::string url, RequestType type, HeaderChecks checks = {});

    void SetJson(std::string text) { body = std::move(text); }
    void AddPostData(const std::string& name, const std::string& value);

    /// Also sends again after a network failure.
    void Request();
    /// Aborts the exchange; the object goes a second later.
    void Dispose();

    /// Called with every HTTP success, before the checks.
    std::function<void(const WebRequest&)> onDone;
    std::function<void(ResponseBody)> onDoneJson;
    /// Without one, the common error notice is shown.
    std::function<void(const WebRequest&)> onFail;
    /// Names the result of a parsed answer that its caller cannot read; such an answer fails as one that does not
    /// parse.
    std::function<std::optional<std::string>(const ResponseBody&)> findUnreadable;

private:
    Routine Exchange();
    HttpRequest MakeRequest() const;
    Routine WatchForTimeOut();
    void OnSuccess();
    bool PassesResourceHashCheck(const ResponseBody& answer) const;
    void OnNetworkError();
    void Fail();

    std::string url;
    RequestType type = RequestType::Json;
    HeaderChecks checks;
    std::string body;
    std::shared_ptr<WebRequest> www;
    bool disposed = false;
    int failedCount = 0;
};

}
