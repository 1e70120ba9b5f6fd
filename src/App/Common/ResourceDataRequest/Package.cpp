#include "App/Common/ResourceDataRequest/Package.h"

#include "App/Common/ResourceDataRequest/BundlePackages.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "Engine/Core/Log.h"

namespace App::Common::ResourceDataRequest
{

namespace
{

struct Entry
{
    Package kind;
    const char* code;
    std::shared_ptr<PackageDataRequest> (*create)();
};

template <class Loader>
constexpr Entry Row(const char* code)
{
    return {Loader::Kind, code, []() -> std::shared_ptr<PackageDataRequest> { return std::make_shared<Loader>(); }};
}

constexpr Entry Catalogue[] = {
    Row<PackageTextureAvatar>("PackageTextureAvatar"),
    Row<PackageTextureBanner>("PackageTextureBanner"),
    Row<PackageTextureCard>("PackageTextureCard"),
    Row<PackageTextureChara>("PackageTextureChara"),
    Row<PackageTextureCharaSelection>("PackageTextureCharaSelection"),
    Row<PackageTextureCharaAnnounce>("PackageTextureCharaAnnounce"),
    Row<PackageTextureCollection>("PackageTextureCollection"),
    Row<PackageTextureCollectevent>("PackageTextureCollectevent"),
    Row<PackageTextureScenarioevent>("PackageTextureScenarioevent"),
    Row<PackageTextureGacha>("PackageTextureGacha"),
    Row<PackageTextureItem>("PackageTextureItem"),
    Row<PackageTextureLoginstamp>("PackageTextureLoginstamp"),
    Row<PackageTextureMission>("PackageTextureMission"),
    Row<PackageTexturePanelChallenge>("PackageTexturePanelmission"),
    Row<PackageTextureShopBilling>("PackageTextureShopBilling"),
    Row<PackageTextureShopCombinedsale>("PackageTextureShopCombinedsale"),
    Row<PackageTextureShopScenariosale>("PackageTextureShopScenariosale"),
    Row<PackageTextureStill>("PackageTextureStill"),
    Row<PackageTextureStoryBg>("PackageTextureStoryBg"),
    Row<PackageTextureStoryChara>("PackageTextureStoryChara"),
    Row<PackageTextureStoryCutin>("PackageTextureStoryCutin"),
    Row<PackageTextureStorySpecial>("PackageTextureStorySpecial"),
    Row<PackageTextureTutorial>("PackageTextureTutorial"),
    Row<PackageTextureMypage>("PackageTextureMypage"),
    Row<PackageTextureTakeOver>("PackageTextureTakeOver"),
    Row<PackageTextureRookieevent>("PackageTextureRookieevent"),
    Row<PackageVoiceAvatar>("PackageVoiceAvatar"),
    Row<PackageVoiceCommon>("PackageVoiceCommon"),
    Row<PackageVoiceCommu>("PackageVoiceCommu"),
    Row<PackageVoiceEvent>("PackageVoiceEvent"),
    Row<PackageVoiceGacha>("PackageVoiceGacha"),
    Row<PackageVoiceMinigame>("PackageVoiceMinigame"),
    Row<PackageVoiceMypage>("PackageVoiceMypage"),
    Row<PackageVoiceStory>("PackageVoiceStory"),
    Row<PackagePrefabStoryEffect>("PackagePrefabStoryEffect"),
    Row<PackagePrefabAvatar>("PackagePrefabAvatar"),
    Row<PackagePrefabCard>("PackagePrefabCard"),
    Row<PackageSEBuildin>("PackageSEBuildin"),
    Row<PackageSEStory>("PackageSEStory"),
    Row<PackageBGMBuildin>("PackageBGMBuildin"),
    Row<PackageBGMStory>("PackageBGMStory"),
    Row<PackageCommonData>("PackageCommonData"),
    Row<NotPackageTextureDownload>("NotPackageTextureDownload"),
    Row<PackageTexturePartyevent>("PackageTexturePartyevent"),
    Row<PackageTextureMinigame>("PackageTextureMinigame"),
    Row<PackageTextureGachaAnimation>("PackageTextureGachaAnimation"),
    Row<PackageTextureArchiveevent>("PackageTextureArchiveevent"),
    Row<PackageTextureShopStory>("PackageTextureShopStory"),
    Row<PackageTextureAdList>("PackageTextureAdList"),
    Row<PackageTextureTitle>("PackageTextureTitle"),
};

const Entry* Find(Package kind)
{
    const Entry* entry = std::ranges::find(Catalogue, kind, &Entry::kind);
    return entry == std::end(Catalogue) ? nullptr : entry;
}

}

std::string PackageCode(Package kind)
{
    const Entry* entry = Find(kind);
    return entry ? entry->code : "";
}

std::shared_ptr<PackageDataRequest> CreatePackageDataRequest(Package kind)
{
    if (const Entry* entry = Find(kind))
        return entry->create();
    Log::Error("CreatePackageDataRequest : Error : {}",
               kind == Package::None ? "None" : std::to_string(static_cast<int>(kind)));
    return nullptr;
}

}
