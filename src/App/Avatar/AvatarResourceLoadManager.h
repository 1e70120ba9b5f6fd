#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Manager
{
class PackageLoadImageCacheManager;
}

namespace App::Avatar
{

using TextureCallback = std::function<void(TexturePtr)>;
using MaterialCallback = std::function<void(TexturePtr, std::string)>;
/// Gets a dormant instance of the item's animated template, or null when the asset is no such thing.
using TemplateCallback = std::function<void(SceneObjectPtr)>;

/// Loads the packages of a scene that shows avatars, and the files of its items; queues the packages for unloading
/// when its scene goes. It binds itself while it lives, for the views and cells of its scene.
class AvatarResourceLoadManager : public Component
{
public:
    using Package = Common::ResourceDataRequest::Package;

    const std::vector<Package> LoadPackageList{Package::TextureAvatar, Package::TextureChara, Package::TextureItem,
                                               Package::VoiceAvatar,   Package::VoiceCommon,  Package::PrefabAvatar};

    /// Unloads first what an earlier scene queued and this one does not need.
    Routine LoadResource();

    // Through the image cache: every caller of one path gets the same texture.
    void LoadAvatarThumbnail(const std::string& avatarItemCd, TextureCallback callback);
    void LoadItemThumbnail(const std::string& imageFilename, TextureCallback callback);

    Routine LoadCharaThumbnail(std::string charaCd, TextureCallback callback);
    Routine LoadAvatarCharaThumbnail(std::string charaCd, TextureCallback callback);
    Routine LoadAvatarTexture(std::string avatarItemCd, TextureCallback callback);
    /// The part texture and the atlas, read side by side; a missing one is a 0 x 0 texture or an empty text.
    Routine LoadAvatarMaterial(std::string avatarItemCd, MaterialCallback callback);
    /// Does not call back when the package has no such asset.
    Routine LoadAvatarAssetBundle(std::string avatarItemCd, TemplateCallback callback);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Inject<PackageDataManager> packageDataManager;
    Inject<Common::Manager::PackageLoadImageCacheManager> packageLoadImageCacheManager;
    Inject<SystemSoundManager> systemSoundManager;
};

}
