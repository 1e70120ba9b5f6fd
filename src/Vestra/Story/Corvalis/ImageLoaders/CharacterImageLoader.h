#pragma once

#include "Vestra/Story/Corvalis/ImageLoaders/ImageLoaderBase.h"

namespace Vestra::Story::Corvalis
{

/// Loads a character named "<character>_<outfit>_<pose>". All outfits of a pose share its face atlas.
class CharacterImageLoader : public ImageLoaderBase
{
public:
    /// The parts of the name.
    enum AssetFileName
    {
        CharaCd,
        Fashion,
        Picrture
    };

    static constexpr std::string_view BodyTextureFileName = "{0}.pvr", FaceTextureFileName = "{0}_0_{1}_face.pvr",
                                      FaceJsonFileName = "{0}_0_{1}_face.json", BodyBackFileName = "{0}_wp_b.pvr",
                                      BodyFrontFileName = "{0}_wp_f.pvr", TextureFileNameSplitCode = "_";

    void Prepare(PackageRef request, Ref<SceneObject> original, std::string name, int characterDistance,
                 std::string characterSizeCd, Ref<SceneObject> characterParent);

    int distance = 0;
    std::string sizeCd;

protected:
    Routine LoadImage() override;

private:
    bool Exists(const std::string& fileName) const;
    TexturePtr MakeTexture(const std::string& fileName, std::string_view bytes);

    Ref<SceneObject> characterTemplate;
    Ref<SceneObject> parent;
};

class CharacterImageLoaderFactory : public Driver::AbstractCharacterLoaderFactory
{
public:
    static constexpr std::uint64_t ResourceCacheMaxSize = 20 * 1024 * 1024;

    /// The first call decides whether the characters are for the stage or for a screen's own interface.
    void SetPackageDataRequest(PackageRef request, bool useUI);
    /// Without a parent, the character waits under this factory until a layer takes it.
    Ref<Driver::IAsyncLoader> Create(const std::string& imageName, int distance, const std::string& sizeCd,
                                     Ref<SceneObject> parent) override;

protected:
    void OnCreated() override { cache = std::make_shared<CacheController>(ResourceCacheMaxSize); }
    void OnDestroyed() override { cache->Dispose(); }

private:
    PackageRef package;
    std::shared_ptr<CacheController> cache;
    Ref<SceneObject> characterTemplate;
};

}
