#pragma once

#include "Engine/Net/Http.h"
#include "Engine/Render/Texture.h"

#include <map>

namespace Platform::Desktop::Web
{

/// The largest page of the game's site, a licence, holds 160 KB, and its largest picture 46 KB. A page or a file of it
/// past this is refused as it arrives.
inline constexpr std::int64_t MostPageBytes = 4 << 20;

/// The pictures, style sheets and scripts of one page. Asking for one starts its download.
class PageResources
{
public:
    explicit PageResources(HttpHeaders headers) : headers(std::move(headers)) {}

    /// None while it is on its way, and empty when it has failed.
    std::optional<std::string_view> Text(const std::string& url);
    /// A page's picture shows at most about twice as wide as the view, and some screens tall; a larger one is refused
    /// from its header, before it is decoded.
    static constexpr PixelSize LargestPicture{1500, 5400};

    /// Null unless it has arrived, and is a picture no larger than `LargestPicture`.
    TexturePtr Picture(const std::string& url);

    std::size_t ArrivedCount() const;
    bool IsLoading() const { return ArrivedCount() < entries.size(); }

private:
    struct Entry
    {
        WebRequest request;
        TexturePtr picture;
        /// It arrived, and is no picture that the view takes.
        bool isRefused = false;

        explicit Entry(HttpRequest wanted) : request(std::move(wanted)) {}
    };

    HttpHeaders headers;
    std::map<std::string, Entry> entries;
};

}
