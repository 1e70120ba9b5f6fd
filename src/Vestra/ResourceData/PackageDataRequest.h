#pragma once

#include "Vestra/ResourceData/AssetBundle.h"
#include "Vestra/ResourceData/BaseBinder.h"
#include "Vestra/ResourceData/PictureTarget.h"

namespace Vestra::ResourceData
{

/// Whether the bytes decode as what the reader wants.
using Decoder = std::function<bool(const std::string& bytes)>;
/// Takes none when the file is missing or holds no JSON object.
using DictionaryCallback = std::function<void(std::optional<JsonObject>)>;

/// One kind of package, and the ways of reading its files. Each loader is a routine, to be awaited or started on
/// whoever wants the result.
class PackageDataRequest : public Object
{
public:
    /// The key of the manifest and of the binder cache.
    virtual std::string Code() const = 0;
    virtual DecryptTypes DecryptType() const { return DecryptTypes::None; }
    /// Runs once the package's partitions are mounted.
    virtual void PostRequestCallback() {}

    /// Keeps the manifest and makes a new binder for its file system.
    void Setup(ManifestPtr packageManifest);
    /// Null when the binder came from the cache.
    const ManifestPtr& GetManifest() const { return manifest; }
    bool IsArchiveFileSystem() const { return manifest && manifest->isArchiveFileSystem; }
    Partition GetPartition(int number) const { return manifest ? manifest->GetPartition(number) : Partition{}; }
    std::vector<Partition> GetValidParitions() const;

    /// The largest picture that a file of the package may hold, by what its place shows. A file that is larger by its
    /// header is refused before it is decoded, as a damaged one is.
    virtual PixelSize LargestPicture(const std::string& path) const;

    /// Always delivers: a picture that cannot be read is a clear 1 x 1 texture.
    Routine LoadTexture(PictureTarget target, std::string path) const
    {
        return LoadSprite(std::move(target), std::move(path));
    }
    Routine LoadSprite(PictureTarget target, std::string path,
                       float pixelsPerUnit = Sprite::ReferencePixelsPerUnit) const;
    /// Hands out the texture at once; the routine fills it.
    Routine LoadTexture(TexturePtr& texture, std::string path) const;
    /// Fills the texture with the picture at `path`. One that does not decode, or is larger than `LargestPicture`, is
    /// taken for damaged, and leaves the texture as it was.
    Routine LoadPicture(TexturePtr texture, std::string path) const;

    // These do not call back when there is nothing to read.
    Routine LoadByte(BytesCallback callback, std::string path) const;
    /// For a reader that decodes the bytes: `decode` tells whether they read as what it wants. A file that does not
    /// is taken for damaged (`BaseBinder::DiscardUndecodable`), so that a folder package fetches it again.
    Routine LoadDecoded(Decoder decode, std::string path) const;
    Routine LoadString(BytesCallback callback, std::string path) const
    {
        return LoadByte(std::move(callback), std::move(path));
    }
    /// Text that is no JSON gives null.
    Routine LoadJson(std::function<void(Json)> callback, std::string path) const;
    Routine LoadAssetBundle(AssetCallback callback, std::string path, std::string assetName);

    /// Always calls back.
    Routine LoadJsonAsDictionary(DictionaryCallback callback, std::string path) const;

    /// Null until the package is loaded.
    BinderPtr binder;

private:
    ManifestPtr manifest;
    /// By path, so that loads that overlap share a bundle. It belongs to the package: paths repeat between packages.
    std::map<std::string, AssetBundlePtr> assetBundleTemporaryCache;
};

}
