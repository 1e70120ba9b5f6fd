/*
 * Asks the banner service for a JSON document, checks its fields and hands them to a callback, and
 * separately loads a banner's picture into an image. Both document requests supply a `deliver`
 * function to `Fetch`, which does the waiting and turns a failure into a `Status`. Problems in the
 * document travel as exceptions from the helpers to the one handler in `Fetch`. `Initialize` has
 * to come first, since requests for documents are refused until it enables them.
 */
#include "Vestra/CvRound/CvRoundBannerRequest.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/Http.h"
#include "Engine/UI/RawImage.h"
#include "Vestra/Native/PlatformUtility.h"
#include "Vestra/ResourceData/PictureKinds.h"
#include "Vestra/Utilities/DictExtension.h"
#include "Vestra/Utilities/UnixTime.h"

namespace Vestra::CvRound
{

using namespace Utilities;

namespace
{

constexpr char ParseError[] = "json parse error";

// Treats an empty text like a broken document: the exception ends in `Fetch` as `DataFormatError`.
std::string Required(const JsonObject& json, std::string_view key)
{
    std::string text = DictExtension::GetAsString(json, key);
    if (text.empty())
        throw std::runtime_error(ParseError);
    return text;
}

JsonObject ParseObject(std::string_view text)
{
    // Text that does not parse is replaced by a default `Json`, which leaves the check below to
    // reject whatever is not an object.
    std::optional<JsonObject> object = DictExtension::ParseDictionary(
        ParseJson(text, JsonBudget::ForBytes(CvRoundBannerRequest::MostAnswerBytes)).value_or(Json()));
    if (!object)
        throw std::runtime_error(ParseError);
    return std::move(*object);
}

}

void CvRoundBannerRequest::Initialize(bool isEnabled, std::string baseAddress)
{
    enable = isEnabled;
    endpoint = std::move(baseAddress);
    Log::Info("CvRoundBannerRequest Setup Done. Status: {}", enable ? "Enable" : "Disable");
}

Routine CvRoundBannerRequest::RequestRoundBanner(std::function<void(const CvRoundBannerResult&)> successCallback,
                                                 ErrorCallback errorCallback)
{
    const auto deliver = [successCallback = std::move(successCallback)](const JsonObject& json) {
        const JsonObject content = DictExtension::GetAsDictionary(json, "content");
        // The whole result is built before the callback runs, so a missing required field means
        // that the callback is not called. Only the modal image's address may be empty.
        const CvRoundBannerResult result{.code = Required(content, "code"),
                                         .imageURL = Required(content, "round_img_url2"),
                                         .imageURLModalMypage =
                                             DictExtension::GetAsString(content, "round_img_url_modal_mypage"),
                                         .roundText = Required(content, "round_text")};
        Log::Info("code: {}. url: {}. text: {}", result.code, result.imageURL, result.roundText);
        Invoke(successCallback, result);
    };
    return Fetch("round/get/shuffle.json", deliver, std::move(errorCallback));
}

Routine CvRoundBannerRequest::RequestWebBrowserBanner(
    std::function<void(const CvRoundWebBrowserBannerResult&)> successCallback, ErrorCallback errorCallback)
{
    // Unlike the round banner, this document has its fields at the top level, and all three are
    // required.
    const auto deliver = [successCallback = std::move(successCallback)](const JsonObject& json) {
        const CvRoundWebBrowserBannerResult result{
            .url = Required(json, "url"), .imageURL = Required(json, "img_url2"), .roundText = Required(json, "text")};
        Log::Info("url: {}. imageURL: {}. text: {}", result.url, result.imageURL, result.roundText);
        Invoke(successCallback, result);
    };
    return Fetch("event/get/now.json", deliver, std::move(errorCallback));
}

// The parameters are taken by value because the coroutine goes on over later frames, when the
// caller's arguments may be gone.
Routine CvRoundBannerRequest::Fetch(std::string path, std::function<void(const JsonObject&)> deliver,
                                    ErrorCallback errorCallback)
{
    if (!enable)
    {
        Log::Warning("CvRoundBannerRequestが停止中です");
        co_return Invoke(errorCallback, Status::RoundDisable);
    }

    // The time in `_rnd` makes the address change from one moment to the next, so that an HTTP
    // cache does not answer with an old document.
    const std::string url =
        fmt::format("{}{}?content={}&platform={}&t={}&_rnd={}", endpoint, path, Native::PlatformUtility::ContentCode,
                    Native::PlatformUtility::GetPlatformName(), "true", UnixTime::Now());
    // The stall limit is 11 seconds and the deadline below 10, so an unanswered request is still
    // not done when the loop gives up. That is how a timeout is told from other errors afterwards.
    const WebRequest request(
        {.url = url, .stallLimit = std::chrono::seconds(TimeoutSec + 1), .answerLimit = MostAnswerBytes});
    const double deadline = Time::Now() + TimeoutSec;
    while (!request.IsDone() && !Time::HasReached(deadline))
        co_await NextFrame();

    if (!request.IsSucceeded())
    {
        Log::Warning("{}", url);
        Log::Info("{}", request.IsDone() ? request.Error() : "Timeout!!!");
        co_return Invoke(errorCallback, request.IsDone() ? Status::OtherError : Status::TimeoutError);
    }

    try
    {
        // Parsing, the field checks and the caller's success callback all run inside this `try`,
        // so a standard exception from that callback is reported as `DataFormatError` too.
        deliver(ParseObject(request.Text()));
    }
    catch (const std::exception& error)
    {
        Log::Warning("JSON Parse Error!!!");
        Log::Warning("{}", url);
        Log::Warning("{}", error.what());
        Invoke(errorCallback, Status::DataFormatError);
    }
}

Routine CvRoundBannerRequest::DownloadRoundBannerImage(std::string url, Ref<RawImage> image)
{
    // `image` has to exist when the routine starts; it is checked again only after the download.
    image->SetActive(false);
    url = fmt::format("{}?_ts={}", url, UnixTime::Now());

    if (!memoryCache.contains(url))
    {
        // There is no overall deadline as in `Fetch`; the transfer is bounded by its least pace
        // and by the size of the answer.
        const WebRequest request({.url = url, .leastPace = LeastDownloadPace, .answerLimit = MostAnswerBytes});
        co_await request;
        // The texture stays null both when the request fails and when the answer cannot be read as
        // a picture; the log below tells the two apart.
        const TexturePtr texture =
            request.IsSucceeded()
                ? Texture::FromFile(request.Text(), ResourceData::LargestPicture(ResourceData::PictureKind::Banner))
                : nullptr;
        if (!texture)
        {
            Log::Warning("{}", request.IsSucceeded() ? "The answer is not a picture." : request.Error());
            co_return Log::Warning("{}", url);
        }
        memoryCache.emplace(url, texture);
    }

    // The image may have been destroyed while the download was awaited.
    if (image)
    {
        image->SetTexture(memoryCache.at(url));
        image->SetActive(true);
    }
}

}
