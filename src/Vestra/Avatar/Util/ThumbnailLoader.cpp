/*
 * Turns a friend search code into an address, downloads the picture and hands it to whoever asked.
 * The cache entry of an address moves from None to Wait to Complete: the first request downloads,
 * those that come meanwhile queue in the entry, and later ones are answered from it. Failures end
 * in Complete as well, with the dummy picture, so they are not tried again.
 */
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Url.h"
#include "Engine/Net/Http.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/ResourceData/PictureKinds.h"

#include <fmt/format.h>

#include <cmath>

namespace Vestra::Avatar::Util
{

void ThumbnailLoader::OnCreated()
{
    Container::Current().Bind<ThumbnailLoader>(this);
}

std::string ThumbnailLoader::ImageUrl(const std::string& urlFormat, const std::string& friendSearchCode) const
{
    if (friendSearchCode.empty())
        return {};
    // The code comes from other players: it must stay one segment of the path.
    const std::string code = Url::EscapeData(friendSearchCode);
    // Cut from the raw code and escaped on its own, since cutting the escaped text could split an
    // escape: "a/" gives "%2F" here, not "F". The early return above guarantees that there is a
    // last character.
    const std::string last = Url::EscapeData(friendSearchCode.substr(friendSearchCode.size() - 1));
    return wWWClientConf->userdataSiteUrl + fmt::format(fmt::runtime(urlFormat), last, code);
}

Routine ThumbnailLoader::LoadTexture2D(std::string urlFormat, std::string friendSearchCode, TextureCallback onEnd)
{
    const std::string url = ImageUrl(urlFormat, friendSearchCode);
    if (url.empty())
    {
        onEnd(dummyTexture);
        co_return;
    }
    // A new address gets its entry here, with the status None.
    LoadImageInfo& info = imageCacheList[url];
    switch (info.status)
    {
    case Status::Complete: onEnd(info.texture); co_return;
    case Status::Wait: info.textureAction.push_back(std::move(onEnd)); co_return;
    case Status::None: break;
    }
    // Set before the first wait, so that a request for the same address during the download queues
    // up and does not start another.
    info.status = Status::Wait;
    info.textureAction.push_back(std::move(onEnd));

    TexturePtr delivered;
    co_await DownloadAndTextureApply(url, [&](TexturePtr texture) { delivered = std::move(texture); }, dummyTexture);
    // The map does not move its entries.
    LoadImageInfo& done = imageCacheList[url];
    // The entry is finished before any callback runs, so one that asks for the same address again
    // is answered at once. Taking the list out first keeps the loop clear of changes to the entry,
    // and an exception from one callback does not keep the picture from the others.
    done.status = Status::Complete;
    done.texture = delivered ? delivered : dummyTexture;
    for (const TextureCallback& action : std::exchange(done.textureAction, {}))
        CatchAndLog("thumbnail callback", [&] { action(done.texture); });
}

void ThumbnailLoader::LoadTexture2DSimple(const std::string& urlFormat, const std::string& friendSearchCode,
                                          TextureCallback onEnd)
{
    StartRoutine(LoadTexture2D(urlFormat, friendSearchCode, std::move(onEnd)));
}

Routine ThumbnailLoader::DownloadAndTextureApply(std::string url, TextureCallback onLoadTexture,
                                                 TexturePtr defaultTexture)
{
    // The time goes only into the requested address. The cache is keyed by the plain one, so the
    // changing seconds do not cause repeated downloads.
    const std::string address =
        fmt::format("{}?_ts={}", url, static_cast<std::int64_t>(std::floor(Time::UnixSeconds())));
    WebRequest request({.url = address, .answerLimit = MostThumbnailBytes});
    const double giveUpAt = Time::Now() + DownloadLimitSeconds;
    co_await Until([&] { return request.IsDone() || Time::HasReached(giveUpAt); });
    if (!request.IsDone())
        request.Abort();

    // Stays empty if the download fails or its bytes do not load as a picture, and both cases then
    // take the default below.
    TexturePtr texture;
    if (request.IsSucceeded())
    {
        texture = Texture::Create(0, 0);
        if (!texture->Load(request.Text(), ResourceData::LargestPicture(ResourceData::PictureKind::Thumbnail)))
            texture.reset();
    }
    if (!texture)
    {
        Log::Warning("{}", request.Error().empty() ? "not a picture" : request.Error());
        Log::Warning("{}", address);
        texture = std::move(defaultTexture);
    }
    onLoadTexture(texture);
}

}
