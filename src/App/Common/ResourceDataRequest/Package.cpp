/*
 * Maps a `Package` value to the three things the rest of the code needs from it: its manifest key,
 * a factory for its loader class, and the class of picture it holds. Two constant tables carry
 * this, one row for a package in `Catalogue` and exceptions by path in `Places`, and the three
 * public functions only search them. The loaders depend on the tables in turn, because `PackageOf`
 * answers `Code` and `LargestPicture` by calling back into `PackageCode` and `PictureKindOf`.
 * Nothing here changes at run time, so the order of calls does not matter.
 */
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

using Picture = Vestra::ResourceData::PictureKind;

// One row of `Catalogue`, holding only constants and a plain function pointer so that the whole
// table can be `constexpr`.
struct Entry
{
    // The search key of `Find`, which stops at the first match, so a second row of the same kind
    // would not be reached.
    Package kind;
    // The text need not equal the class name: `PackageTexturePanelChallenge` goes by
    // "PackageTexturePanelmission". For voice packages `GetSheetName` also derives the cue sheet's
    // name from it, so a change here renames the sheet too.
    const char* code;
    std::shared_ptr<PackageDataRequest> (*create)();
    /// What its pictures show as, but where `Places` says otherwise; a package without pictures has the largest.
    Picture pictures;
};

// Takes the kind from the loader class itself, so a row cannot pair a class with another's kind.
// Where a loader derives from another one, as `PackageTextureArchiveevent` does from
// `PackageTextureScenarioevent`, the `Kind` of its own `PackageOf` hides the inherited one.
template <class Loader>
constexpr Entry Row(const char* code, Picture pictures = Picture::Backdrop)
{
    // The lambda captures nothing, which is what lets it convert to the function pointer in
    // `Entry`. It needs a loader that can be built without arguments.
    return {Loader::Kind, code, []() -> std::shared_ptr<PackageDataRequest> { return std::make_shared<Loader>(); },
            pictures};
}

// Rows are found by kind and not by position, so their order is free and need not follow the enum.
// A new kind needs a row here, or it has an empty code and no loader.
constexpr Entry Catalogue[] = {
    Row<PackageTextureAvatar>("PackageTextureAvatar", Picture::Backdrop),
    Row<PackageTextureBanner>("PackageTextureBanner", Picture::Banner),
    Row<PackageTextureCard>("PackageTextureCard", Picture::Illustration),
    Row<PackageTextureChara>("PackageTextureChara", Picture::Banner),
    Row<PackageTextureCharaSelection>("PackageTextureCharaSelection", Picture::Illustration),
    Row<PackageTextureCharaAnnounce>("PackageTextureCharaAnnounce", Picture::Banner),
    Row<PackageTextureCollection>("PackageTextureCollection", Picture::Banner),
    Row<PackageTextureCollectevent>("PackageTextureCollectevent", Picture::Banner),
    Row<PackageTextureScenarioevent>("PackageTextureScenarioevent", Picture::Banner),
    Row<PackageTextureGacha>("PackageTextureGacha", Picture::Illustration),
    Row<PackageTextureItem>("PackageTextureItem", Picture::Icon),
    Row<PackageTextureLoginstamp>("PackageTextureLoginstamp", Picture::Backdrop),
    Row<PackageTextureMission>("PackageTextureMission", Picture::Banner),
    Row<PackageTexturePanelChallenge>("PackageTexturePanelmission", Picture::Icon),
    Row<PackageTextureShopBilling>("PackageTextureShopBilling", Picture::Icon),
    Row<PackageTextureShopCombinedsale>("PackageTextureShopCombinedsale", Picture::Icon),
    Row<PackageTextureShopScenariosale>("PackageTextureShopScenariosale", Picture::Backdrop),
    Row<PackageTextureStill>("PackageTextureStill", Picture::Illustration),
    Row<PackageTextureStoryBg>("PackageTextureStoryBg", Picture::Backdrop),
    Row<PackageTextureStoryChara>("PackageTextureStoryChara", Picture::Figure),
    Row<PackageTextureStoryCutin>("PackageTextureStoryCutin", Picture::Illustration),
    Row<PackageTextureStorySpecial>("PackageTextureStorySpecial", Picture::Banner),
    Row<PackageTextureTutorial>("PackageTextureTutorial", Picture::Illustration),
    Row<PackageTextureMypage>("PackageTextureMypage", Picture::Backdrop),
    Row<PackageTextureTakeOver>("PackageTextureTakeOver", Picture::Banner),
    Row<PackageTextureRookieevent>("PackageTextureRookieevent", Picture::Banner),
    Row<PackageVoiceAvatar>("PackageVoiceAvatar"),
    Row<PackageVoiceCommon>("PackageVoiceCommon"),
    Row<PackageVoiceCommu>("PackageVoiceCommu"),
    Row<PackageVoiceEvent>("PackageVoiceEvent"),
    Row<PackageVoiceGacha>("PackageVoiceGacha"),
    Row<PackageVoiceMinigame>("PackageVoiceMinigame"),
    Row<PackageVoiceMypage>("PackageVoiceMypage"),
    Row<PackageVoiceStory>("PackageVoiceStory"),
    Row<PackagePrefabStoryEffect>("PackagePrefabStoryEffect", Picture::Illustration),
    Row<PackagePrefabAvatar>("PackagePrefabAvatar", Picture::Illustration),
    Row<PackagePrefabCard>("PackagePrefabCard", Picture::Illustration),
    Row<PackageSEBuildin>("PackageSEBuildin"),
    Row<PackageSEStory>("PackageSEStory"),
    Row<PackageBGMBuildin>("PackageBGMBuildin"),
    Row<PackageBGMStory>("PackageBGMStory"),
    Row<PackageCommonData>("PackageCommonData"),
    Row<NotPackageTextureDownload>("NotPackageTextureDownload", Picture::Backdrop),
    Row<PackageTexturePartyevent>("PackageTexturePartyevent", Picture::Banner),
    Row<PackageTextureMinigame>("PackageTextureMinigame", Picture::Backdrop),
    Row<PackageTextureGachaAnimation>("PackageTextureGachaAnimation", Picture::Illustration),
    Row<PackageTextureArchiveevent>("PackageTextureArchiveevent", Picture::Banner),
    Row<PackageTextureShopStory>("PackageTextureShopStory", Picture::Banner),
    Row<PackageTextureAdList>("PackageTextureAdList", Picture::Banner),
    Row<PackageTextureTitle>("PackageTextureTitle", Picture::Banner),
};

/// Pictures of a package that show otherwise than most of its own: the first row whose part its path holds.
struct Place
{
    // Rows apply to this exact kind and are not inherited with the loader class, which is why the
    // scenario, archive and rookie events repeat the same three parts.
    Package kind;
    // Searched for anywhere in the path and written without a leading slash, so "thumbnail/" fits
    // both "/thumbnail/A1.png" and "A1/thumbnail/common.png".
    std::string_view part;
    Picture pictures;
};

// Within one kind the order decides when a path holds two parts, so a narrower part belongs above
// a wider one. The texts must agree with the paths the loaders build; a folder renamed there drops
// back to the package's own picture kind.
constexpr Place Places[] = {
    {Package::TextureAvatar, "thumbnail/", Picture::Thumbnail},
    {Package::TextureCard, "thumbnail/", Picture::Thumbnail},
    {Package::TextureCard, "long/", Picture::Thumbnail},
    {Package::TextureChara, "thumbnail/", Picture::Thumbnail},
    {Package::TextureChara, "complete_ticket/", Picture::Illustration},
    {Package::TextureCharaSelection, "select.png", Picture::Thumbnail},
    {Package::TextureCharaSelection, "outline/", Picture::Banner},
    {Package::TextureCharaSelection, "storytypechange", Picture::Banner},
    {Package::TextureGacha, "gc_group/", Picture::Thumbnail},
    {Package::TextureGacha, "logo.png", Picture::Banner},
    {Package::TextureGachaAnimation, "bg/", Picture::Backdrop},
    {Package::TextureStill, "thumbnail/", Picture::Thumbnail},
    {Package::TexturePanelChallenge, "main.png", Picture::Banner},
    {Package::TextureShopCombinedSale, "headline.png", Picture::Banner},
    {Package::TextureShopScenarioSale, "thumbnails/", Picture::Icon},
    {Package::TextureShopScenarioSale, "digest.png", Picture::Banner},
    // The events' home pictures, partners' pictures and sample outfits.
    {Package::TextureScenarioEvent, "scenes/mypage/", Picture::Illustration},
    {Package::TextureScenarioEvent, "scenes/changepartner/", Picture::Illustration},
    {Package::TextureScenarioEvent, "sample_avatars/", Picture::Illustration},
    {Package::TextureArchiveEvent, "scenes/mypage/", Picture::Illustration},
    {Package::TextureArchiveEvent, "scenes/changepartner/", Picture::Illustration},
    {Package::TextureArchiveEvent, "sample_avatars/", Picture::Illustration},
    {Package::TextureRookieEvent, "scenes/mypage/", Picture::Illustration},
    {Package::TextureRookieEvent, "scenes/changepartner/", Picture::Illustration},
    {Package::TextureRookieEvent, "sample_avatars/", Picture::Illustration},
    {Package::TexturePartyEvent, "scenes/mypage/", Picture::Illustration},
    {Package::TexturePartyEvent, "sample_avatars/", Picture::Illustration},
    {Package::TextureEventCollectEvent, "scenes/mypage/", Picture::Illustration},
    {Package::TextureEventCollectEvent, "sample_avatars/", Picture::Illustration},
};

// The pointer leads into the constant table, so it stays valid and must not be freed.
// `Package::None` has no row and gives null like an unknown number.
const Entry* Find(Package kind)
{
    const Entry* entry = std::ranges::find(Catalogue, kind, &Entry::kind);
    return entry == std::end(Catalogue) ? nullptr : entry;
}

}

std::string PackageCode(Package kind)
{
    const Entry* entry = Find(kind);
    // A null `code` would be undefined behaviour in the string's constructor, so the fallback is
    // an empty literal.
    return entry ? entry->code : "";
}

Vestra::ResourceData::PictureKind PictureKindOf(Package kind, std::string_view path)
{
    for (const Place& place : Places)
    {
        // Both tests must hold. For `TextureCard`, "/long/C7.png" holds "long/" and gives
        // `Thumbnail`, while "/detail/C7.jpg" fits no row and falls through to the `Illustration`
        // of its `Catalogue` row.
        if (place.kind == kind && path.find(place.part) != std::string_view::npos)
            return place.pictures;
    }
    const Entry* entry = Find(kind);
    // A kind without a row is treated as `Backdrop`, the same value `Row` assumes when none is
    // given.
    return entry ? entry->pictures : Picture::Backdrop;
}

std::shared_ptr<PackageDataRequest> CreatePackageDataRequest(Package kind)
{
    // Two calls for one kind give two separate loaders; nothing is cached or shared here.
    if (const Entry* entry = Find(kind))
        return entry->create();
    // Reached for `None`, logged by name, and for a number outside the enum, logged as that
    // number: a cast 50 is one past `TextureTitle` and logs "50".
    Log::Error("CreatePackageDataRequest : Error : {}",
               kind == Package::None ? "None" : std::to_string(static_cast<int>(kind)));
    return nullptr;
}

}
