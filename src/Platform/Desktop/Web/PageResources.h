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
    /// Null unless it has arrived.
    TexturePtr Picture(const std::string& url);

    std::size_t ArrivedCount() const;
    bool IsLoading() const { return ArrivedCount() < entries.size(); }

private:
    struct Entry
    {
        WebRequest request;
        TexturePtr picture;

        explicit Entry(HttpRequest wanted) : request(std::move(wanted)) {}
    };

    HttpHeaders headers;
    std::map<std::string, Entry> entries;
};

}
