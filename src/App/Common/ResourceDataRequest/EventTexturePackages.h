#pragma once

#include "App/Common/ResourceDataRequest/Package.h"

namespace App::Common::ResourceDataRequest
{

/// What the packages of all kinds of event hold, in one folder for each event code.
struct EventTexturePackage : PackageDataRequest
{
    using SamplesCallback = std::function<void(std::vector<TexturePtr>)>;
    /// Takes none when the event has no such samples.
    using OptionalSamplesCallback = std::function<void(std::optional<std::vector<TexturePtr>>)>;

    Routine LoadGuideJson(DictionaryCallback callback, const std::string& eventCode) const;
    Routine LoadAppealImage(PictureTarget target, const std::string& eventCode, const std::string& imageCd) const;
    Routine LoadFeverBannerImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadBonusImage(PictureTarget target, const std::string& eventCode, const std::string& eventBonusCd) const;

protected:
    /// The numbered pictures that the "meta.json" of a folder counts, in order, each as the package's picture loader
    /// hands it over, a clear one for a picture that cannot be read. None when the index does not read, which the
    /// package's loader fetches first when it is not yet on the device.
    Routine ReadSamples(OptionalSamplesCallback callback, std::string folder) const;
    /// As `ReadSamples`, with no pictures when the index does not read.
    Routine LoadSamples(SamplesCallback callback, std::string folder) const;
    /// As `LoadSamples`, when the package has the index on the device; none otherwise.
    Routine LoadSamplesIfAny(OptionalSamplesCallback callback, std::string folder) const;
};

/// The layout that story events and party events share.
struct ScenarioTexturePackage : EventTexturePackage
{
    Routine LoadTopImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadMyPageImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadLogoImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadGuideImage(PictureTarget target, const std::string& imageCd) const;
    Routine LoadPickupTexture(SamplesCallback callback, const std::string& eventCode) const;
};

struct PackageTextureScenarioevent : PackageOf<Package::TextureScenarioEvent, ScenarioTexturePackage>
{
    Routine LoadRouteSelectImage(PictureTarget target, const std::string& eventCode, const std::string& eventRouteCode,
                                 const std::string& route) const;
    Routine LoadChangepartnerImage(PictureTarget target, const std::string& eventCode,
                                   const std::string& eventRouteCd) const;
};

struct PackageTextureArchiveevent : PackageOf<Package::TextureArchiveEvent, PackageTextureScenarioevent>
{
    Routine LoadListImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadBannerImage(PictureTarget target, const std::string& eventCode) const;
};

struct PackageTextureRookieevent : PackageOf<Package::TextureRookieEvent, PackageTextureScenarioevent>
{
    Routine LoadEventAppealImage(PictureTarget target, const std::string& eventCode) const;
};

struct PackageTexturePartyevent : PackageOf<Package::TexturePartyEvent, ScenarioTexturePackage>
{
    Routine LoadPickupMainTexture(OptionalSamplesCallback callback, const std::string& eventCode) const;
    Routine LoadPickupAvatarTexture(OptionalSamplesCallback callback, const std::string& eventCode) const;
};

struct PackageTextureCollectevent : PackageOf<Package::TextureEventCollectEvent, EventTexturePackage>
{
    static std::string GetVoteRankingGroupImage(const std::string& eventCode, const std::string& imageCd);

    Routine LoadTopImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadMyPageImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadLogoImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadItemIconImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadButtonItemIconImage(PictureTarget target, const std::string& eventCode, bool activeIcon) const;
    Routine LoadSetBannerImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadSerifImage(PictureTarget target, const std::string& eventCode, const std::string& charaCd) const;
    Routine LoadPickupMainTexture(OptionalSamplesCallback callback, const std::string& eventCode) const;
    Routine LoadPickupAvatarTexture(OptionalSamplesCallback callback, const std::string& eventCode) const;
    Routine LoadGuideImage(PictureTarget target, const std::string& imageCd) const;
    Routine LoadLpTopImage(PictureTarget target, const std::string& eventCode, const std::string& imageCd) const;
    Routine LoadCommitmentButtonImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadLastAnnouncetButtonImage(PictureTarget target, const std::string& eventCode, bool isOpen) const;
    Routine LoadVoteCampaignCommitmentImage(PictureTarget target, const std::string& eventCode,
                                            const std::string& imageCd) const;
    Routine LoadVoteGoodsCommitmentImage(PictureTarget target, const std::string& eventCode,
                                         const std::string& imageCd) const;
    Routine LoadVoteCommitmentImage(PictureTarget target, const std::string& eventCode) const;
    Routine LoadVoteInterimImage(PictureTarget target, const std::string& eventCode, const std::string& imageCd) const;
    Routine LoadVoteLastImage(PictureTarget target, const std::string& eventCode, const std::string& imageCd) const;
    Routine LoadVoteRankingGroupImage(PictureTarget target, const std::string& eventCode,
                                      const std::string& imageCd) const;
};

}
