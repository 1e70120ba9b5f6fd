#pragma once

#include "Vestra/ResourceData/PackageDataRequest.h"
#include "Vestra/ResourceData/PictureKinds.h"

namespace App::Common::ResourceDataRequest
{

using Vestra::ResourceData::AssetCallback;
using Vestra::ResourceData::DictionaryCallback;
using Vestra::ResourceData::PackageDataRequest;
using Vestra::ResourceData::PictureTarget;

enum class Package
{
    None = -1,
    TextureAvatar,
    TextureBanner,
    TextureCard,
    TextureChara,
    TextureCharaSelection,
    TextureCharaAnnounce,
    TextureCollection,
    TextureEventCollectEvent,
    TextureScenarioEvent,
    TextureGacha,
    TextureItem,
    TextureLoginStamp,
    TextureMission,
    TexturePanelChallenge,
    TextureShopBilling,
    TextureShopCombinedSale,
    TextureShopScenarioSale,
    TextureStill,
    TextureStoryBg,
    TextureStoryChara,
    TextureStoryCutin,
    TextureStorySpecial,
    TextureTutorial,
    TextureMypage,
    TextureTakeOver,
    TextureRookieEvent,
    VoiceAvatar,
    VoiceCommon,
    VoiceCommu,
    VoiceEvent,
    VoiceGacha,
    VoiceMinigame,
    VoiceMypage,
    VoiceStory,
    PrefabStoryEffect,
    PrefabAvatar,
    PrefabCard,
    SEBuildin,
    SEStory,
    BGMBuildin,
    BGMStory,
    CommonData,
    NotPackageTextureDownload,
    TexturePartyEvent,
    TextureMinigame,
    TextureGachaAnimation,
    TextureArchiveEvent,
    TextureStoryShop,
    TextureAdList,
    TextureTitle,
};

/// The kind's key in the resource manifest; empty for a value that is no kind.
std::string PackageCode(Package kind);
/// What the picture at a path of the kind's package shows as, which bounds what it may decode to.
Vestra::ResourceData::PictureKind PictureKindOf(Package kind, std::string_view path);
/// A new loader of the kind's class; null, with an error logged, for a value that is no kind.
std::shared_ptr<PackageDataRequest> CreatePackageDataRequest(Package kind);

/// Ties a loader class to its kind.
template <Package Value, class Base = PackageDataRequest>
struct PackageOf : Base
{
    static constexpr Package Kind = Value;

    std::string Code() const override { return PackageCode(Value); }
    PixelSize LargestPicture(const std::string& path) const override
    {
        return Vestra::ResourceData::LargestPicture(PictureKindOf(Value, path));
    }
};

}

namespace App
{

using Common::ResourceDataRequest::Package;

}
