/*
 * Keeps one entry per address, made when Text is first asked for it and reused by later calls.
 * Picture decodes the bytes that Text returns, once, and keeps the outcome in that entry.
 */
#include "Platform/Desktop/Web/PageResources.h"

#include "Engine/Data/Url.h"

#include <algorithm>

namespace Platform::Desktop::Web
{

std::optional<std::string_view> PageResources::Text(const std::string& url)
{
    if (!Url::IsWeb(url))
        return "";
    const HttpRequest wanted{
        .url = url, .headers = headers, .leastPace = LeastDownloadPace, .answerLimit = MostPageBytes};
    // The request is built only for a new address, so asking again starts no second download.
    const WebRequest& request = entries.try_emplace(url, wanted).first->second.request;
    if (!request.IsDone())
        return std::nullopt;
    return request.IsSucceeded() ? std::string_view(request.Text()) : "";
}

TexturePtr PageResources::Picture(const std::string& url)
{
    const std::string_view file = Text(url).value_or("");
    if (file.empty())
        return nullptr;
    // A text that is not empty means that Text has made this entry, so `at` finds it.
    Entry& entry = entries.at(url);
    if (!entry.picture && !entry.isRefused)
    {
        entry.picture = Texture::FromFile(file, LargestPicture);
        // Keeping the refusal stops a bad file from being decoded again at the next call.
        entry.isRefused = !entry.picture;
    }
    return entry.picture;
}

std::size_t PageResources::ArrivedCount() const
{
    return std::ranges::count_if(entries, [](const auto& entry) { return entry.second.request.IsDone(); });
}

}
