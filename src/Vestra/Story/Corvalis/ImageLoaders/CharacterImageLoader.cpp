/*
 * Builds a character image from its body, face, optional back and front textures and a face atlas.
 * The factory must be given its package before Create, which hands the package, the template and
 * the shared cache to a new loader. LoadImage then takes each file from the cache or reads and
 * decodes it, and instantiates the character once the required parts are there. If one is missing,
 * `loaded` stays unset while the loading flag still falls.
 */
#include "Vestra/Story/Corvalis/ImageLoaders/CharacterImageLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Strings.h"
#include "Vestra/Story/Corvalis/ImageLoaders/PvrFile.h"
#include "Vestra/Story/Driver/Services/InstantiateCharacterImage2DService.h"
#include "Vestra/Story/Driver/Stage/CharacterTemplates.h"

namespace Vestra::Story::Corvalis
{

namespace
{

struct TextureFile
{
    std::string name;
    // Points into the CharacterTextures being filled, which must outlive this entry.
    TexturePtr* texture;
    // An optional file that is absent leaves its texture null, and the character is built without
    // it.
    bool isOptional;
};

}

void CharacterImageLoader::Prepare(PackageRef request, Ref<SceneObject> original, std::string name,
                                   int characterDistance, std::string characterSizeCd, Ref<SceneObject> characterParent)
{
    package = std::move(request);
    characterTemplate = std::move(original);
    assetName = std::move(name);
    distance = characterDistance;
    sizeCd = std::move(characterSizeCd);
    parent = std::move(characterParent);
}

Routine CharacterImageLoader::LoadImage()
{
    const ScopeExit loading = MarkLoading();
    const std::vector<std::string> parts = Strings::Split(assetName, TextureFileNameSplitCode);
    // The indices below need three parts. "1001_02_03" gives the body "1001_02_03.pvr" and the
    // face "1001_0_03_face.pvr"; a name with two parts ends here.
    if (parts.size() <= Picrture)
        co_return;

    Driver::CharacterTextures textures;
    const TextureFile files[] = {
        {fmt::format(BodyTextureFileName, assetName), &textures.body, false},
        {fmt::format(FaceTextureFileName, parts[CharaCd], parts[Picrture]), &textures.face, false},
        {fmt::format(BodyBackFileName, assetName), &textures.back, true},
        {fmt::format(BodyFrontFileName, assetName), &textures.front, true},
    };
    for (const TextureFile& file : files)
    {
        *file.texture = cache->FetchTexture(file.name);
        // A required file is requested without asking first, whereas an optional one is looked up
        // so that its absence does not cost a read.
        if (!*file.texture && (!file.isOptional || Exists(file.name)))
        {
            // The captured references stay valid across the wait, because these locals live in the
            // coroutine's frame.
            co_await Read(file.name, [&](const std::string& bytes) {
                *file.texture = MakeTexture(file.name, bytes);
                return *file.texture != nullptr;
            });
        }
    }

    const std::string atlasName = fmt::format(FaceJsonFileName, parts[CharaCd], parts[Picrture]);
    std::optional<std::string> atlas = cache->Fetch(atlasName);
    // The atlas is checked against the face texture, so without a face there is no point in
    // reading it.
    if (!atlas && textures.face)
    {
        co_await Read(atlasName, [&](const std::string& bytes) {
            if (!Driver::InstantiateCharacterImage2DService::ParseFaceAtlasOf(bytes, *textures.face))
                return false;
            atlas = bytes;
            // Stored without a texture, so that Fetch can return the text for the next outfit of
            // this pose.
            cache->Set(atlasName, bytes, nullptr);
            return true;
        });
    }

    // The parent may have been destroyed while the reads were waiting, so it is checked just
    // before use.
    if (!textures.body || !textures.face || !atlas || parent.IsExpired())
        co_return;
    loaded = Driver::InstantiateCharacterImage2DService::Instantiate({.imageName = assetName,
                                                                      .distance = distance,
                                                                      .sizeCd = sizeCd,
                                                                      .characterTemplate = characterTemplate,
                                                                      .textures = textures,
                                                                      .faceAtlas = *atlas,
                                                                      .parent = parent});
}

bool CharacterImageLoader::Exists(const std::string& fileName) const
{
    return package && package->binder && package->binder->Exists(fileName);
}

TexturePtr CharacterImageLoader::MakeTexture(const std::string& fileName, std::string_view bytes)
{
    // Reached only from a decoder that Read passes on, and Read does nothing without a package, so
    // `package` needs no check here.
    const TexturePtr texture = ReadPvrTexture(bytes, package->LargestPicture(fileName));
    if (texture)
        cache->Set(fileName, bytes, texture);
    return texture;
}

void CharacterImageLoaderFactory::SetPackageDataRequest(PackageRef request, bool useUI)
{
    using namespace Driver::CharacterTemplates;
    // The template is kept once loaded, so a later call replaces the package but its `useUI` has
    // no effect.
    if (!characterTemplate)
        characterTemplate = Load(useUI ? UICharacterTemplateName : CharacterTemplateName);
    package = std::move(request);
}

Ref<Driver::IAsyncLoader> CharacterImageLoaderFactory::Create(const std::string& imageName, int distance,
                                                              const std::string& sizeCd, Ref<SceneObject> parent)
{
    const auto loader = SceneObject::Create("CharacterImageLoader", Owner())->AddComponent<CharacterImageLoader>();
    loader->Prepare(package, characterTemplate, imageName, distance, sizeCd, parent ? parent : Owner());
    loader->SetCacheController(cache);
    return loader;
}

}
