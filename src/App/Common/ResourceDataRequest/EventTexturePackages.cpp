/*
 * Builds the paths of event pictures inside texture packages and loads them, singly or as numbered
 * sample sets. The single loaders format a path from their codes and pass the target on to
 * LoadTexture. Sample sets go through ReadSamples, which takes the count from the folder's
 * meta.json and then fetches the pictures in order. LoadSamples and LoadSamplesIfAny wrap it and
 * differ in what the callback gets when there is nothing to show.
 */
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"

#include "Engine/Data/Numbers.h"
#include "Vestra/Utilities/DictExtension.h"

namespace App::Common::ResourceDataRequest
{

namespace
{

/// The samples that a bonus list shows one at a time, and holds at once: an index that counts more is damaged, and
/// would have a folder package fetch pictures that are not there for ever.
constexpr int MostSamples = 100;

// Accepts the count as text or as a number. The text "12" gives 12, and text that does not parse
// as an integer gives 0, which loads no pictures.
int ImageCount(const JsonObject& meta)
{
    using namespace Vestra::Utilities::DictExtension;
    if (const auto text = GetAsStringOption(meta, "image_count"))
        return Engine::ParseInt(*text).value_or(0);
    // Rounds to the nearest integer, so 2.6 becomes 3 rather than being cut to 2.
    return static_cast<int>(std::lround(GetAsFloat(meta, "image_count")));
}

}

// Tells two empty cases apart: the callback gets no value when meta.json could not be read, and an
// empty list when it was read but counts no pictures. The folder is taken by value because it is
// used again after each suspension.
Routine EventTexturePackage::ReadSamples(OptionalSamplesCallback callback, std::string folder) const
{
    std::optional<JsonObject> meta;
    co_await LoadJsonAsDictionary([&](std::optional<JsonObject> read) { meta = std::move(read); },
                                  folder + "/meta.json");
    if (!meta)
        co_return Invoke(callback, std::nullopt);

    std::vector<TexturePtr> textures;
    // Only the upper end needs a limit. A count of 250 loads 1.png to 100.png, while 0 or a
    // negative count never enters the loop, as numbering starts at 1.
    const int count = std::min(ImageCount(*meta), MostSamples);
    for (int number = 1; number <= count; ++number)
    {
        TexturePtr texture;
        // Each load is awaited before the next begins, and its texture is added without a check,
        // so position 0 belongs to 1.png, position 1 to 2.png and so on.
        co_await LoadTexture(texture, fmt::format("{}/{}.png", folder, number));
        textures.push_back(std::move(texture));
    }
    Invoke(callback, std::move(textures));
}

// For callers that need no distinction: unreadable metadata and a count of zero both arrive as an
// empty list.
Routine EventTexturePackage::LoadSamples(SamplesCallback callback, std::string folder) const
{
    std::vector<TexturePtr> textures;
    co_await ReadSamples(
        [&](std::optional<std::vector<TexturePtr>> read) {
            textures = std::move(read).value_or(std::vector<TexturePtr>{});
        },
        folder);
    Invoke(callback, std::move(textures));
}

// Here no value means that the folder has no meta.json, or that there is no binder to ask.
// Metadata that exists but cannot be read arrives as an empty list, because the work goes through
// LoadSamples and not straight to ReadSamples.
Routine EventTexturePackage::LoadSamplesIfAny(OptionalSamplesCallback callback, std::string folder) const
{
    // The binder is tested first, since Exists is called through it.
    if (binder && binder->Exists(folder + "/meta.json"))
        co_await LoadSamples(callback, folder);
    else
        Invoke(callback, std::nullopt);
}

// Reads the metadata that lies beside the pictures of LoadAppealImage, in the event's guides
// folder.
Routine EventTexturePackage::LoadGuideJson(DictionaryCallback callback, const std::string& eventCode) const
{
    return LoadJsonAsDictionary(std::move(callback), fmt::format("{}/common/guides/meta.json", eventCode));
}

// The codes are read while this call formats the path, not later by the routine, so they need not
// outlive the call. The other single loaders work the same way; made into coroutines, they could
// use dangling references after a suspension.
Routine EventTexturePackage::LoadAppealImage(PictureTarget target, const std::string& eventCode,
                                             const std::string& imageCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/guides/{}.png", eventCode, imageCd));
}

Routine EventTexturePackage::LoadFeverBannerImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/fever_appeal.png", eventCode));
}

// Event "e1" with bonus "b2" loads e1/common/bonus/b2.png.
Routine EventTexturePackage::LoadBonusImage(PictureTarget target, const std::string& eventCode,
                                            const std::string& eventBonusCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/bonus/{}.png", eventCode, eventBonusCd));
}

Routine ScenarioTexturePackage::LoadTopImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/mypage/event_top.jpg", eventCode));
}

Routine ScenarioTexturePackage::LoadMyPageImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/mypage/event_bg.jpg", eventCode));
}

Routine ScenarioTexturePackage::LoadLogoImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/event_logo.png", eventCode));
}

// The path holds no event code, so events that use the same image code share one picture.
Routine ScenarioTexturePackage::LoadGuideImage(PictureTarget target, const std::string& imageCd) const
{
    return LoadTexture(std::move(target), fmt::format("common/guide/{}.png", imageCd));
}

// Goes through LoadSamples, so an event without sample avatars gives an empty list.
Routine ScenarioTexturePackage::LoadPickupTexture(SamplesCallback callback, const std::string& eventCode) const
{
    return LoadSamples(std::move(callback), fmt::format("{}/common/sample_avatars", eventCode));
}

// Joins two codes in the file name: event "e1", route code "r2" and route "a" load
// e1/scenes/mission/r2_a.png.
Routine PackageTextureScenarioevent::LoadRouteSelectImage(PictureTarget target, const std::string& eventCode,
                                                          const std::string& eventRouteCode,
                                                          const std::string& route) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/mission/{}_{}.png", eventCode, eventRouteCode, route));
}

Routine PackageTextureScenarioevent::LoadChangepartnerImage(PictureTarget target, const std::string& eventCode,
                                                            const std::string& eventRouteCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/changepartner/{}.jpg", eventCode, eventRouteCd));
}

// The event code is part of the file name and not a folder, so "e1" loads list/list_e1.png.
// LoadBannerImage follows the same pattern.
Routine PackageTextureArchiveevent::LoadListImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("list/list_{}.png", eventCode));
}

Routine PackageTextureArchiveevent::LoadBannerImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("banner/banner_{}.png", eventCode));
}

Routine PackageTextureRookieevent::LoadEventAppealImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/event_appeal.png", eventCode));
}

// The folder is optional: without its meta.json the callback gets no value and no read is tried.
Routine PackageTexturePartyevent::LoadPickupMainTexture(OptionalSamplesCallback callback,
                                                        const std::string& eventCode) const
{
    return LoadSamplesIfAny(std::move(callback), fmt::format("{}/common/sample_pickups", eventCode));
}

// Calls ReadSamples with no check for the file first, so unreadable metadata also gives no value
// here, where LoadPickupMainTexture would give an empty list.
Routine PackageTexturePartyevent::LoadPickupAvatarTexture(OptionalSamplesCallback callback,
                                                          const std::string& eventCode) const
{
    return ReadSamples(std::move(callback), fmt::format("{}/common/sample_avatars", eventCode));
}

// Uses the same folder as ScenarioTexturePackage::LoadTopImage, but the file names of this package
// start with "collect".
Routine PackageTextureCollectevent::LoadTopImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/mypage/collect_top.jpg", eventCode));
}

Routine PackageTextureCollectevent::LoadMyPageImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/mypage/collect_mypage.jpg", eventCode));
}

Routine PackageTextureCollectevent::LoadLogoImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/collect_logo.png", eventCode));
}

Routine PackageTextureCollectevent::LoadItemIconImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/collect_icon.png", eventCode));
}

// The flag picks between two separate files: true loads collect_icon_active.png and false loads
// collect_icon_inactive.png. The plain collect_icon.png belongs to LoadItemIconImage.
Routine PackageTextureCollectevent::LoadButtonItemIconImage(PictureTarget target, const std::string& eventCode,
                                                            bool activeIcon) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/{}.png", eventCode,
                                                      activeIcon ? "collect_icon_active" : "collect_icon_inactive"));
}

Routine PackageTextureCollectevent::LoadSetBannerImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/common/collect_set_banner.png", eventCode));
}

// The folder is spelt change_partner here but changepartner in PackageTextureScenarioevent, so the
// two paths cannot be built by one shared helper as they stand.
Routine PackageTextureCollectevent::LoadSerifImage(PictureTarget target, const std::string& eventCode,
                                                   const std::string& charaCd) const
{
    return LoadTexture(std::move(target),
                       fmt::format("{}/scenes/change_partner/serif/collect_serif_{}.png", eventCode, charaCd));
}

// Treats a folder without meta.json as no value, as the party event does.
Routine PackageTextureCollectevent::LoadPickupMainTexture(OptionalSamplesCallback callback,
                                                          const std::string& eventCode) const
{
    return LoadSamplesIfAny(std::move(callback), fmt::format("{}/common/sample_pickups", eventCode));
}

// Differs from LoadPickupMainTexture when meta.json exists but cannot be read: this one passes no
// value, the other an empty list.
Routine PackageTextureCollectevent::LoadPickupAvatarTexture(OptionalSamplesCallback callback,
                                                            const std::string& eventCode) const
{
    return ReadSamples(std::move(callback), fmt::format("{}/common/sample_avatars", eventCode));
}

// Has neither an event code nor the guide subfolder that ScenarioTexturePackage::LoadGuideImage
// uses.
Routine PackageTextureCollectevent::LoadGuideImage(PictureTarget target, const std::string& imageCd) const
{
    return LoadTexture(std::move(target), fmt::format("common/{}.png", imageCd));
}

Routine PackageTextureCollectevent::LoadLpTopImage(PictureTarget target, const std::string& eventCode,
                                                   const std::string& imageCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/lp/{}.png", eventCode, imageCd));
}

Routine PackageTextureCollectevent::LoadCommitmentButtonImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/lp/commitment_button.png", eventCode));
}

// An open announcement loads the file ending in "on", a closed one the file ending in "off". The
// spelling "lastannouncet" is part of the requested file name, so changing it here asks for a
// different file.
Routine PackageTextureCollectevent::LoadLastAnnouncetButtonImage(PictureTarget target, const std::string& eventCode,
                                                                 bool isOpen) const
{
    return LoadTexture(std::move(target),
                       fmt::format("{}/scenes/lp/lastannouncet_button_{}.png", eventCode, isOpen ? "on" : "off"));
}

// Campaign and goods pictures lie in separate folders, so one image code can name a picture in
// each.
Routine PackageTextureCollectevent::LoadVoteCampaignCommitmentImage(PictureTarget target, const std::string& eventCode,
                                                                    const std::string& imageCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/lp/commitment/campaign/{}.png", eventCode, imageCd));
}

Routine PackageTextureCollectevent::LoadVoteGoodsCommitmentImage(PictureTarget target, const std::string& eventCode,
                                                                 const std::string& imageCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/lp/commitment/goods/{}.png", eventCode, imageCd));
}

Routine PackageTextureCollectevent::LoadVoteCommitmentImage(PictureTarget target, const std::string& eventCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/lp/commitment/title.png", eventCode));
}

// Interim and last pictures are also kept apart by folder, so the same image code can serve both
// stages.
Routine PackageTextureCollectevent::LoadVoteInterimImage(PictureTarget target, const std::string& eventCode,
                                                         const std::string& imageCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/lp/interim/{}.png", eventCode, imageCd));
}

Routine PackageTextureCollectevent::LoadVoteLastImage(PictureTarget target, const std::string& eventCode,
                                                      const std::string& imageCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/scenes/lp/last/{}.png", eventCode, imageCd));
}

// Gives the path without loading and needs no package instance. LoadVoteRankingGroupImage builds
// its path here too, so a change of layout reaches both.
std::string PackageTextureCollectevent::GetVoteRankingGroupImage(const std::string& eventCode,
                                                                 const std::string& imageCd)
{
    return fmt::format("{}/scenes/ranking/{}.png", eventCode, imageCd);
}

Routine PackageTextureCollectevent::LoadVoteRankingGroupImage(PictureTarget target, const std::string& eventCode,
                                                              const std::string& imageCd) const
{
    return LoadTexture(std::move(target), GetVoteRankingGroupImage(eventCode, imageCd));
}

}
