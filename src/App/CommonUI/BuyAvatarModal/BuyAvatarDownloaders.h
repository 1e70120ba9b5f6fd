#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Sprite.h"

namespace App::CommonUI::BuyAvatarModal
{

/// The confirmation's thumbnails. Their packages stay until it is destroyed.
class BuyAvatarDownloader : public Component
{
public:
    /// Without a closet code it loads only the avatar's.
    Routine CreateSprites(std::string avatarItemCode, std::string closetItemCode);
    void ReleaseSprite() { avatar = closet = nullptr; }

    TexturePtr avatar;
    TexturePtr closet;

protected:
    void OnDestroyed() override;

private:
    Inject<PackageDataManager> packageManager;
    Inject<ApiRequestManager> api;
    std::vector<Package> packages;
};

/// The partner's face, for the result dialog.
class BuyResultDownloader : public Component
{
public:
    Routine Download(std::string charaCode);

    bool isReady = false;
    SpritePtr chara;

private:
    Inject<PackageDataManager> packageManager;
};

}
