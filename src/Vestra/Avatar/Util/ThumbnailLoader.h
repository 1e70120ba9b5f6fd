#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Container.h"
#include "Engine/Render/Texture.h"

#include <functional>
#include <map>

namespace Vestra::HTTPCommunication
{
class WWWClientConf;
}

namespace Vestra::Avatar::Util
{

/// Other players' avatar thumbnails from the user-data site, filed under their friend search codes: one download
/// per address while the loader lives, whatever the outcome. It binds itself while it lives, so that the rows of its
/// screen find it.
class ThumbnailLoader : public Component
{
public:
    using TextureCallback = std::function<void(TexturePtr)>;

    enum class Status
    {
        None,
        Wait,
        Complete
    };

    struct LoadImageInfo
    {
        TexturePtr texture;
        Status status = Status::None;
        /// The requesters while the download runs, in order.
        std::vector<TextureCallback> textureAction;
    };

    /// A download gives up after this long, as after any other failure.
    static constexpr double DownloadLimitSeconds = 30;
    /// A thumbnail is half of a 300 by 600 capture, some 180 KB even uncompressed; the sample game's are 27 KB at most.
    /// One past this fails as it arrives, as any other download does, since a list starts many at once.
    static constexpr std::int64_t MostThumbnailBytes = 1 << 20;

    /// `urlFormat` takes the code's last character and the whole code. `onEnd` gets the picture, or `dummyTexture`
    /// when there is none: exactly once, at once for a known address.
    Routine LoadTexture2D(std::string urlFormat, std::string friendSearchCode, TextureCallback onEnd);
    void LoadTexture2DSimple(const std::string& urlFormat, const std::string& friendSearchCode, TextureCallback onEnd);
    Routine DownloadAndTextureApply(std::string url, TextureCallback onLoadTexture, TexturePtr defaultTexture);

    /// The address of a player's picture, or empty when the code is.
    std::string ImageUrl(const std::string& urlFormat, const std::string& friendSearchCode) const;

    /// Given to whoever's picture cannot be had.
    TexturePtr dummyTexture = Texture::Create(1, 1);

protected:
    void OnCreated() override;

private:
    Inject<HTTPCommunication::WWWClientConf> wWWClientConf;
    std::map<std::string, LoadImageInfo> imageCacheList;
};

}
