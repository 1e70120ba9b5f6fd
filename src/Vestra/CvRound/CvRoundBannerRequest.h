#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/Json.h"

#include <map>

namespace Engine
{
class RawImage;
class Texture;
}

namespace Vestra::CvRound
{

/// Fetches the banners of the cross-promotion service. Make one for each banner, and destroy it afterwards.
class CvRoundBannerRequest : public Component
{
public:
    static constexpr int TimeoutSec = 10;
    /// The banners' documents are a few hundred bytes, and the sample game's image 46 KB. A document or image past this
    /// fails as it arrives, as one that is not answered does.
    static constexpr std::int64_t MostAnswerBytes = 4 << 20;

    enum class Status
    {
        Success,
        RoundDisable,
        TimeoutError,
        DataFormatError,
        OtherError
    };

    struct CvRoundBannerResult
    {
        std::string code;
        std::string imageURL;
        std::string imageURLModalMypage;
        std::string roundText;
    };

    struct CvRoundWebBrowserBannerResult
    {
        std::string url;
        std::string imageURL;
        std::string roundText;
    };

    using ErrorCallback = std::function<void(Status)>;

    /// `endpoint` ends with a slash.
    void Initialize(bool enable, std::string endpoint);

    // Each ends with one of its callbacks; a success callback that throws is followed by the error callback.
    Routine RequestRoundBanner(std::function<void(const CvRoundBannerResult&)> successCallback,
                               ErrorCallback errorCallback = {});
    Routine RequestWebBrowserBanner(std::function<void(const CvRoundWebBrowserBannerResult&)> successCallback,
                                    ErrorCallback errorCallback = {});

    /// The image's object is hidden until it has the picture, and for good when there is none to be had.
    Routine DownloadRoundBannerImage(std::string url, Ref<RawImage> image);

private:
    Routine Fetch(std::string path, std::function<void(const JsonObject&)> deliver, ErrorCallback errorCallback);

    bool enable = false;
    std::string endpoint;
    std::map<std::string, std::shared_ptr<Texture>> memoryCache;
};

}
