/*
 * Gives the game's texture packages one struct apiece, turning codes, image file names or indexes
 * into paths and loading pictures into a target. Each struct derives from PackageOf with a
 * different Package argument and adds no per-object data of its own. The path functions are
 * static, so a path can be built from the type alone, while the loaders are const members that
 * need an instance and hand back a Routine. Getters and loaders are paired by name in many places,
 * but some structs offer just one kind and a few add nothing to the base.
 */
#pragma once

#include "App/Common/ResourceDataRequest/Package.h"

namespace App::Common::ResourceDataRequest
{

// The paths are the contract with the packages on the server. With and without a leading slash are different files.

struct PackageTextureAvatar : PackageOf<Package::TextureAvatar>
{
    // The three getters share one signature, so the compiler can't notice when a thumbnail path is
    // used where a material or JSON path is wanted.
    static std::string GetThumbnailPath(const std::string& avatarItemCode);
    static std::string GetMaterialPath(const std::string& avatarItemCode);
    static std::string GetJsonPath(const std::string& avatarItemCode);

    Routine LoadThumbnail(PictureTarget target, const std::string& avatarItemCode) const;
    Routine LoadMaterial(PictureTarget target, const std::string& avatarItemCode) const;
};

struct PackageTextureBanner : PackageOf<Package::TextureBanner>
{
    // Takes an image file name, while the next getter takes a banner code. Both are plain strings,
    // so overloads could not tell them apart and the difference has to live in the function names.
    static std::string GetBannerPath(const std::string& imageFilename);
    static std::string GetBannerPathByBannerCd(const std::string& bannerCd);
    // The banner code comes first and the event code second, as in LoadEventBanner. Swapped
    // arguments still compile and would ask for a different picture.
    static std::string GetEventBannerPath(const std::string& bannerCd, const std::string& eventCd);
    static std::string GetSpecialAppealBannerPath(const std::string& type);

    Routine LoadBanner(PictureTarget target, const std::string& imageFilename) const;
    Routine LoadBannerByBannerCd(PictureTarget target, const std::string& bannerCd) const;
    Routine LoadEventBanner(PictureTarget target, const std::string& bannerCd, const std::string& eventCd) const;
    Routine LoadSpecialAppealBanner(PictureTarget target, const std::string& type) const;
};

struct PackageTextureCard : PackageOf<Package::TextureCard>
{
    // Leaving out isChange means false in all three getters and all three loaders, so code that
    // wants the changed picture must pass true at each call. Pass a real bool: a string literal in
    // that place would silently convert to true.
    static std::string GetThumbnailPath(const std::string& cardCode, bool isChange = false);
    static std::string GetLongThumbnailPath(const std::string& cardCode, bool isChange = false);
    static std::string GetDetailPath(const std::string& cardCode, bool isChange = false);

    Routine LoadThumbnail(PictureTarget target, const std::string& cardCode, bool isChange = false) const;
    Routine LoadLongThumbnail(PictureTarget target, const std::string& cardCode, bool isChange = false) const;
    Routine LoadDetail(PictureTarget target, const std::string& cardCode, bool isChange = false) const;
};

struct PackageTextureChara : PackageOf<Package::TextureChara>
{
    /// Stands for a random choice; it has pictures like any character.
    static constexpr const char* RandomCharaCd = "999";

    // The getters of this struct all take a bare charaCode, so RandomCharaCd can be passed like
    // any other code; it converts to std::string by itself.
    static std::string GetThumbnailCommonPath(const std::string& charaCode);
    // Easy to confuse with GetCollectThumbnailPath on the next line: "Collection" and "Collect"
    // are separate functions with identical signatures, and their loaders are split in the same
    // way.
    static std::string GetCollectionThumbnailPath(const std::string& charaCode);
    static std::string GetCollectThumbnailPath(const std::string& charaCode);
    static std::string GetCollectLargeThumbnailPath(const std::string& charaCode);
    static std::string GetTutorialThumbnailPath(const std::string& charaCode);
    static std::string GetNameTagPath(const std::string& charaCode);
    static std::string GetLetterNamePath(const std::string& charaCode);
    static std::string GetCommuListPath(const std::string& charaCode);
    static std::string GetCommuLevelGaugeNamePath(const std::string& charaCode);
    static std::string GetCollectVoteThumbnailPath(const std::string& charaCode);
    static std::string GetCollectVoteLargeThumbnailPath(const std::string& charaCode);
    static std::string GetCollectVoteRankingThumbnailPath(const std::string& charaCode);
    static std::string GetCollectVoteRankingLargeThumbnailPath(const std::string& charaCode);
    static std::string GetCollectVoteRankingSoloThumbnailPath(const std::string& charaCode);
    // Returns a path string like its neighbours, although this name and the next lack the Path
    // suffix. A search for names ending in Path misses these two.
    static std::string GetScenarioRankingCharaThumbnail(const std::string& charaCode);
    static std::string GetScenarioRankingCharaLargeThumbnail(const std::string& charaCode);
    static std::string GetScenarioChangePartnerThumbnailPath(const std::string& charaCode);
    static std::string GetScenarioChangePartnerLargeThumbnailPath(const std::string& charaCode);
    static std::string GetCardAwardLevelPath(const std::string& charaCode);

    // This loader and LoadAvatarCharaThumbnail have no getter of the same name here, so a caller
    // can't ask this struct for a path under those names.
    Routine LoadStoryThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCommonThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadAvatarCharaThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCollectionThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCollectThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCollectLargeThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadTutorialThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadNameTag(PictureTarget target, const std::string& charaCode) const;
    Routine LoadLetterName(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCommuList(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCommuLevelGaugeName(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCollectVoteThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCollectVoteLargeThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCollectVoteRankingThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCollectVoteRankingLargeThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadCollectVoteRankingSoloThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadScenarioRankingCharaThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadScenarioRankingCharaLargeThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadScenarioChangePartnerThumbnail(PictureTarget target, const std::string& charaCode) const;
    Routine LoadScenarioChangePartnerLargeThumbnail(PictureTarget target, const std::string& charaCode) const;
    // The getter closest in name is GetCardAwardLevelPath, without the word Title, so look for
    // both spellings when changing either.
    Routine LoadCardAwardLevelTitle(PictureTarget target, const std::string& charaCode) const;
};

struct PackageTextureCharaSelection : PackageOf<Package::TextureCharaSelection>
{
    // The getters here take a parameter called code and the loader one called charaCode. None of
    // the four getters carries the loader's name, Thumbnail.
    static std::string GetVisualPath(const std::string& code);
    static std::string GetOutlinePath(const std::string& code);
    static std::string GetChoiceThumPath(const std::string& code);
    static std::string GetStoryTypeChangeButtonImagePath(const std::string& code);

    Routine LoadThumbnail(PictureTarget target, const std::string& charaCode) const;
};

// Declares loaders and no path getters. The announce code always comes first; the title and panel
// pictures need a second code as well, while LoadCommingSoonImage needs the announce code alone.
struct PackageTextureCharaAnnounce : PackageOf<Package::TextureCharaAnnounce>
{
    Routine LoadTitleImage(PictureTarget target, const std::string& announceCd, const std::string& imageAdvertCd) const;
    Routine LoadCommingSoonImage(PictureTarget target, const std::string& announceCd) const;
    // The second code is an appeal code here and in LoadPanelDetailImage, but an advert code in
    // LoadTitleImage. All are strings, so mixing them up compiles.
    Routine LoadPanelImage(PictureTarget target, const std::string& announceCd, const std::string& imageAppealCd) const;
    Routine LoadPanelDetailImage(PictureTarget target, const std::string& announceCd,
                                 const std::string& imageAppealCd) const;
};

// Adds nothing to its base; it gives PackageOf<Package::TextureCollection> a name in line with the
// other packages.
struct PackageTextureCollection : PackageOf<Package::TextureCollection>
{
};

// Offers paths and no loaders of its own, so a caller that wants a picture takes the path from
// here and loads it by other means.
struct PackageTextureGacha : PackageOf<Package::TextureGacha>
{
    static std::string GetCharacterGroupPath(const std::string& charaCd);
    static std::string GetMainPath(const std::string& gachaCode);
    static std::string GetLogoPath(const std::string& gachaCode);
    // Needs both codes, gacha first and card second, so the card back path is asked for per pair
    // and not per card.
    static std::string GetCardBackPath(const std::string& gachaCode, const std::string& cardCode);
};

struct PackageTextureItem : PackageOf<Package::TextureItem>
{
    // The key is an image file name, not an item code, so the caller must already have looked the
    // name up.
    static std::string GetThumbnailPath(const std::string& imageFilename);

    Routine LoadThumbnail(PictureTarget target, const std::string& imageFilename) const;
};

// The struct spells Loginstamp with a small s and the Package entry LoginStamp with a capital.
// Search for both when tracing its use.
struct PackageTextureLoginstamp : PackageOf<Package::TextureLoginStamp>
{
    static std::string GetBgPath(const std::string& loginstampCode);
    static std::string GetTitleLogPath(const std::string& loginstampCode);
};

// The key changes from loader to loader: a mission code, an apealName, a mission code with a route
// name, or a character code. Check the parameter name before calling, since all of them are
// strings.
struct PackageTextureMission : PackageOf<Package::TextureMission>
{
    Routine LoadPremiumAvatar(PictureTarget target, const std::string& missionCd) const;
    Routine LoadRouteClear(PictureTarget target, const std::string& apealName) const;
    Routine LoadRouteSelect(PictureTarget target, const std::string& missionCd, const std::string& routeName) const;
    Routine LoadEnding(PictureTarget target, const std::string& apealName) const;
    Routine LoadEpilogue(PictureTarget target, const std::string& missionCd) const;
    // Keyed by character, unlike LoadEpilogue just above, which takes a mission code.
    Routine LoadCompEpilogue(PictureTarget target, const std::string& charaCd) const;
};

struct PackageTexturePanelChallenge : PackageOf<Package::TexturePanelChallenge>
{
    // Being a scoped enum, it does not convert from int or string, which keeps the two
    // LoadThumbnail overloads below clearly apart.
    enum class PanelType
    {
        Normal,
        Blink,
        Complete
    };

    static std::string GetMainImageThumbnailPath(const std::string& panelMissionCd);
    static std::string GetPanelImageThumbnailPath(PanelType panelType, const std::string& imageFilename);

    // The overloads differ in argument count: (target, code) loads by panel mission code, while
    // (target, PanelType::Blink, filename) loads a panel image by state and file name.
    Routine LoadThumbnail(PictureTarget target, const std::string& panelMissionCd) const;
    Routine LoadThumbnail(PictureTarget target, PanelType panelType, const std::string& imageFilename) const;
};

struct PackageTextureShopBilling : PackageOf<Package::TextureShopBilling>
{
    static std::string GetThumbnailPath(const std::string& imageFilename);

    Routine LoadThumbnail(PictureTarget target, const std::string& imageFilename) const;
};

struct PackageTextureShopCombinedsale : PackageOf<Package::TextureShopCombinedSale>
{
    // The headline is keyed by the sale's code, but the thumbnail below by an image file name.
    static std::string GetHeadlinePath(const std::string& combinedsaleCd);
    static std::string GetThumbnailPath(const std::string& imageFilename);

    Routine LoadHeadline(PictureTarget target, const std::string& combinedsaleCd) const;
    Routine LoadThumbnail(PictureTarget target, const std::string& imageFilename) const;
};

struct PackageTextureShopScenariosale : PackageOf<Package::TextureShopScenarioSale>
{
    // The sale code goes first, then the item code. The other two getters depend on the sale
    // alone.
    static std::string GetThumbnailPath(const std::string& saleCode, const std::string& itemCode);
    static std::string GetBackgroungPath(const std::string& saleCode);
    static std::string GetDigestButtonPath(const std::string& saleCode);
};

struct PackageTextureStill : PackageOf<Package::TextureStill>
{
    static std::string GetDetailPath(const std::string& stillCode);

    // Has no matching getter in this struct; only the detail picture offers both a path and a
    // loader.
    Routine LoadThumbnail(PictureTarget target, const std::string& stillCode) const;
    Routine LoadDetail(PictureTarget target, const std::string& stillCode) const;
};

struct PackageTextureStoryBg : PackageOf<Package::TextureStoryBg>
{
    static std::string GetFilePath(const std::string& code);

    Routine LoadImage(PictureTarget target, const std::string& code) const;
};

struct PackageTextureStoryChara : PackageOf<Package::TextureStoryChara>
{
};

struct PackageTextureStoryCutin : PackageOf<Package::TextureStoryCutin>
{
};

struct PackageTextureStorySpecial : PackageOf<Package::TextureStorySpecial>
{
    /// With its ticket code, the thumbnail code of a point-of-view story.
    static constexpr const char* PrefixSpecialStoryCd = "sp_";

    // For a point-of-view story, join the prefix above and the ticket code first: ticket code "12"
    // gives "sp_12". One side of the + must be a std::string, as two C strings can't be added.
    static std::string GetThumbnailPath(const std::string& code);

    Routine LoadThumbnail(PictureTarget target, const std::string& code) const;
};

struct PackageTextureTutorial : PackageOf<Package::TextureTutorial>
{
    // Takes a path where most loaders take a code, so the rule about leading slashes matters to
    // the caller here.
    Routine LoadTutorialTexture(PictureTarget target, const std::string& path) const;
};

struct PackageTextureMypage : PackageOf<Package::TextureMypage>
{
    static std::string GetMypageBgPath(int index);
    // Has no parameter, unlike the background getter, so a caller can't select among variants.
    static std::string GetPresentAppealPath();

    Routine LoadMypageBg(PictureTarget target, int index) const;
    Routine LoadPresentAppeal(PictureTarget target) const;
};

struct PackageTextureTakeOver : PackageOf<Package::TextureTakeOver>
{
    static std::string GetTakeOverRegistBonus();

    Routine LoadTakeOverRegistBonus(PictureTarget target) const;
};

// Declares no paths or loaders; it merely names the base for this Package entry.
struct NotPackageTextureDownload : PackageOf<Package::NotPackageTextureDownload>
{
};

struct PackageTextureMinigame : PackageOf<Package::TextureMinigame>
{
    // Normal and party backgrounds both take a plain int, so the function name alone decides which
    // set the index refers to.
    static std::string GetNormalBgPath(int index);
    static std::string GetPartyBgPath(int index);

    Routine LoadNormalBg(PictureTarget target, int index) const;
    Routine LoadPartyBg(PictureTarget target, int index) const;
};

struct PackageTextureGachaAnimation : PackageOf<Package::TextureGachaAnimation>
{
    // Background codes are text, not numbers, as "0_over4" shows, so don't parse them or store
    // them as int. Compare them through std::string, because == between two C strings compares
    // addresses.
    static constexpr const char* CastleBgCd = "0";
    static constexpr const char* CastleOver4BgCd = "0_over4";
    static constexpr const char* RoomBgCd = "1";
    static constexpr const char* RoomDarkBgCd = "2";

    static std::string GetBgPath(const std::string& bgCd);
    // Card and avatar backs are chosen by an image index; the item back takes none.
    static std::string GetCardBackPath(int rarityImageIndex);
    static std::string GetAvatarBackPath(int rarityImageIndex);
    static std::string GetItemBackPath();

    Routine LoadBg(PictureTarget target, const std::string& bgCd) const;
    Routine LoadCardBack(PictureTarget target, int rarityImageIndex) const;
    Routine LoadAvatarBack(PictureTarget target, int rarityImageIndex) const;
    Routine LoadItemBack(PictureTarget target) const;
};

// The word order differs: ShopStory in the struct, StoryShop in the Package entry.
struct PackageTextureShopStory : PackageOf<Package::TextureStoryShop>
{
    static std::string GetBannerPath(const std::string& storyShopCd);

    Routine LoadBanner(PictureTarget target, const std::string& storyShopCd) const;
};

struct PackageTextureAdList : PackageOf<Package::TextureAdList>
{
    static std::string GetButtonPath(const std::string& adNetworkCd);

    Routine LoadButton(PictureTarget target, const std::string& adNetworkCd) const;
};

struct PackageTextureTitle : PackageOf<Package::TextureTitle>
{
    // Takes an image file name, as LoadImage does.
    static std::string GetImagePath(const std::string& imageFilename);

    Routine LoadImage(PictureTarget target, const std::string& imageFilename) const;
};

}
