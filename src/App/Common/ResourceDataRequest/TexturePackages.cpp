/*
 * Turns the codes of cards, characters, shops and other items into picture paths inside their
 * packages and hands those paths to `LoadTexture`. The static functions only format text, without
 * checking that a file exists, so they can be used without a loader; the `Load` methods add the
 * target and return the resulting `Routine`. The paths carry a second meaning, since
 * `PictureKindOf` looks for folder and file names in them to choose how large a picture may be.
 * Renaming a folder here therefore has to go together with the `Places` table in Package.cpp and
 * with the packages' contents.
 */
#include "App/Common/ResourceDataRequest/TexturePackages.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Numbers.h"

namespace App::Common::ResourceDataRequest
{

// "A1" gives "/thumbnail/A1.png". The folder name matches a row of `Places`, which makes this a
// `Thumbnail` in a package whose other pictures count as `Backdrop`.
std::string PackageTextureAvatar::GetThumbnailPath(const std::string& avatarItemCode)
{
    return fmt::format("/thumbnail/{}.png", avatarItemCode);
}

Routine PackageTextureAvatar::LoadThumbnail(PictureTarget target, const std::string& avatarItemCode) const
{
    // The target is taken by value and moved on, so it must not be read after this call; the other
    // loaders here do the same.
    return LoadTexture(std::move(target), GetThumbnailPath(avatarItemCode));
}

// No row of `Places` names this folder, so a material keeps the package's larger `Backdrop` bound.
std::string PackageTextureAvatar::GetMaterialPath(const std::string& avatarItemCode)
{
    return fmt::format("/material/{}.png", avatarItemCode);
}

Routine PackageTextureAvatar::LoadMaterial(PictureTarget target, const std::string& avatarItemCode) const
{
    return LoadTexture(std::move(target), GetMaterialPath(avatarItemCode));
}

// Names a data file and not a picture, so it must not be passed to `LoadTexture`.
std::string PackageTextureAvatar::GetJsonPath(const std::string& avatarItemCode)
{
    return fmt::format("/json/{}.json", avatarItemCode);
}

// The name comes without its extension, which is added here: "top" gives "top.png", and "top.png"
// would give "top.png.png". There is no leading slash, and the file lies at the root of the
// package.
std::string PackageTextureBanner::GetBannerPath(const std::string& imageFilename)
{
    return fmt::format("{}.png", imageFilename);
}

Routine PackageTextureBanner::LoadBanner(PictureTarget target, const std::string& imageFilename) const
{
    return LoadTexture(std::move(target), GetBannerPath(imageFilename));
}

// Not interchangeable with `GetBannerPath`: for the same "B1" this gives "/banner/B1.png" and the
// other gives "B1.png" at the root.
std::string PackageTextureBanner::GetBannerPathByBannerCd(const std::string& bannerCd)
{
    return fmt::format("/banner/{}.png", bannerCd);
}

Routine PackageTextureBanner::LoadBannerByBannerCd(PictureTarget target, const std::string& bannerCd) const
{
    return LoadTexture(std::move(target), GetBannerPathByBannerCd(bannerCd));
}

// The banner comes first in the arguments but last in the path: "B1" and "E2" give
// "/E2/common/banners/B1.png". Both are strings, so the compiler does not notice when they are
// swapped.
std::string PackageTextureBanner::GetEventBannerPath(const std::string& bannerCd, const std::string& eventCd)
{
    return fmt::format("/{}/common/banners/{}.png", eventCd, bannerCd);
}

Routine PackageTextureBanner::LoadEventBanner(PictureTarget target, const std::string& bannerCd,
                                              const std::string& eventCd) const
{
    return LoadTexture(std::move(target), GetEventBannerPath(bannerCd, eventCd));
}

// The type sits in the middle of the file name, so "x" gives "/banner/special_x_appeal.png" in the
// same folder as the banners found by code.
std::string PackageTextureBanner::GetSpecialAppealBannerPath(const std::string& type)
{
    return fmt::format("/banner/special_{}_appeal.png", type);
}

Routine PackageTextureBanner::LoadSpecialAppealBanner(PictureTarget target, const std::string& type) const
{
    return LoadTexture(std::move(target), GetSpecialAppealBannerPath(type));
}

// A changed card has its own file beside the normal one: "C7" gives "/thumbnail/C7.png", or
// "/thumbnail/C7_ic.png" when `isChange` is set. The long and detail pictures use the same suffix,
// so the three must stay in step.
std::string PackageTextureCard::GetThumbnailPath(const std::string& cardCode, bool isChange)
{
    return fmt::format("/thumbnail/{}{}.png", cardCode, isChange ? "_ic" : "");
}

Routine PackageTextureCard::LoadThumbnail(PictureTarget target, const std::string& cardCode, bool isChange) const
{
    return LoadTexture(std::move(target), GetThumbnailPath(cardCode, isChange));
}

// The "long/" folder has its own row in `Places`, since the path does not contain "thumbnail/";
// without that row the picture would get the bound of a full `Illustration`.
std::string PackageTextureCard::GetLongThumbnailPath(const std::string& cardCode, bool isChange)
{
    return fmt::format("/long/{}{}.png", cardCode, isChange ? "_ic" : "");
}

Routine PackageTextureCard::LoadLongThumbnail(PictureTarget target, const std::string& cardCode, bool isChange) const
{
    return LoadTexture(std::move(target), GetLongThumbnailPath(cardCode, isChange));
}

// Detail pictures are JPEG files, unlike the two kinds of thumbnail, and keep the package's
// `Illustration` bound because no row of `Places` fits them.
std::string PackageTextureCard::GetDetailPath(const std::string& cardCode, bool isChange)
{
    return fmt::format("/detail/{}{}.jpg", cardCode, isChange ? "_ic" : "");
}

Routine PackageTextureCard::LoadDetail(PictureTarget target, const std::string& cardCode, bool isChange) const
{
    return LoadTexture(std::move(target), GetDetailPath(cardCode, isChange));
}

// Character pictures are grouped by character first, so "A1" gives "A1/thumbnail/story.png". The
// size row still applies, because it looks for "thumbnail/" at any position.
Routine PackageTextureChara::LoadStoryThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/thumbnail/story.png", charaCode));
}

std::string PackageTextureChara::GetThumbnailCommonPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/common.png", charaCode);
}

Routine PackageTextureChara::LoadCommonThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetThumbnailCommonPath(charaCode));
}

Routine PackageTextureChara::LoadAvatarCharaThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), fmt::format("{}/thumbnail/avatar.png", charaCode));
}

// Easily confused with `GetCollectThumbnailPath`: this one ends in "collection.png", the other in
// "collect.png", and they are two separate files.
std::string PackageTextureChara::GetCollectionThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/collection.png", charaCode);
}

Routine PackageTextureChara::LoadCollectionThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCollectionThumbnailPath(charaCode));
}

std::string PackageTextureChara::GetCollectThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/collect.png", charaCode);
}

Routine PackageTextureChara::LoadCollectThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCollectThumbnailPath(charaCode));
}

// The large picture is "l_co.png", so it cannot be reached by adding "_large" to the name of the
// small one, as works for the vote and ranking pictures.
std::string PackageTextureChara::GetCollectLargeThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/l_co.png", charaCode);
}

Routine PackageTextureChara::LoadCollectLargeThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCollectLargeThumbnailPath(charaCode));
}

std::string PackageTextureChara::GetTutorialThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/tutorial.png", charaCode);
}

Routine PackageTextureChara::LoadTutorialThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetTutorialThumbnailPath(charaCode));
}

// Lies directly in the character's folder and not under "thumbnail/", so it counts as a `Banner`,
// the default of this package.
std::string PackageTextureChara::GetNameTagPath(const std::string& charaCode)
{
    return fmt::format("{}/name.png", charaCode);
}

Routine PackageTextureChara::LoadNameTag(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetNameTagPath(charaCode));
}

// A different file from the name tag, "letter_name.png" against "name.png", though both lie in the
// same folder.
std::string PackageTextureChara::GetLetterNamePath(const std::string& charaCode)
{
    return fmt::format("{}/letter_name.png", charaCode);
}

Routine PackageTextureChara::LoadLetterName(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetLetterNamePath(charaCode));
}

std::string PackageTextureChara::GetCommuListPath(const std::string& charaCode)
{
    return fmt::format("{}/commu_list.png", charaCode);
}

Routine PackageTextureChara::LoadCommuList(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCommuListPath(charaCode));
}

// Like the other pictures outside "thumbnail/", this one is bounded as a `Banner`; moving it into
// that folder would lower the bound to `Thumbnail`.
std::string PackageTextureChara::GetCommuLevelGaugeNamePath(const std::string& charaCode)
{
    return fmt::format("{}/commu_level_gauge_name.png", charaCode);
}

Routine PackageTextureChara::LoadCommuLevelGaugeName(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCommuLevelGaugeNamePath(charaCode));
}

std::string PackageTextureChara::GetCollectVoteThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/vote.png", charaCode);
}

Routine PackageTextureChara::LoadCollectVoteThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCollectVoteThumbnailPath(charaCode));
}

// Follows the small picture's name with "_large" added: "A1/thumbnail/vote.png" becomes
// "A1/thumbnail/vote_large.png". The word does not affect the bound, since the folder makes both a
// `Thumbnail`.
std::string PackageTextureChara::GetCollectVoteLargeThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/vote_large.png", charaCode);
}

Routine PackageTextureChara::LoadCollectVoteLargeThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCollectVoteLargeThumbnailPath(charaCode));
}

std::string PackageTextureChara::GetCollectVoteRankingThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/ranking.png", charaCode);
}

Routine PackageTextureChara::LoadCollectVoteRankingThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCollectVoteRankingThumbnailPath(charaCode));
}

// "A1" gives "A1/thumbnail/ranking_large.png". This is the vote ranking; the scenario ranking has
// its own pair of files with the prefix "scenario_".
std::string PackageTextureChara::GetCollectVoteRankingLargeThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/ranking_large.png", charaCode);
}

Routine PackageTextureChara::LoadCollectVoteRankingLargeThumbnail(PictureTarget target,
                                                                  const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCollectVoteRankingLargeThumbnailPath(charaCode));
}

// The file is "chara_solo.png", without the word "ranking" that the neighbouring files carry.
std::string PackageTextureChara::GetCollectVoteRankingSoloThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/chara_solo.png", charaCode);
}

Routine PackageTextureChara::LoadCollectVoteRankingSoloThumbnail(PictureTarget target,
                                                                 const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCollectVoteRankingSoloThumbnailPath(charaCode));
}

// Returns a path like the functions ending in `Path`, not a picture;
// `LoadScenarioRankingCharaThumbnail` is the one that loads.
std::string PackageTextureChara::GetScenarioRankingCharaThumbnail(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/scenario_ranking.png", charaCode);
}

Routine PackageTextureChara::LoadScenarioRankingCharaThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetScenarioRankingCharaThumbnail(charaCode));
}

std::string PackageTextureChara::GetScenarioRankingCharaLargeThumbnail(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/scenario_ranking_large.png", charaCode);
}

Routine PackageTextureChara::LoadScenarioRankingCharaLargeThumbnail(PictureTarget target,
                                                                    const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetScenarioRankingCharaLargeThumbnail(charaCode));
}

std::string PackageTextureChara::GetScenarioChangePartnerThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/scenario_change_partner.png", charaCode);
}

Routine PackageTextureChara::LoadScenarioChangePartnerThumbnail(PictureTarget target,
                                                                const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetScenarioChangePartnerThumbnailPath(charaCode));
}

// Both sizes share the stem "scenario_change_partner", so a new stem has to be set here and in the
// function for the small picture.
std::string PackageTextureChara::GetScenarioChangePartnerLargeThumbnailPath(const std::string& charaCode)
{
    return fmt::format("{}/thumbnail/scenario_change_partner_large.png", charaCode);
}

Routine PackageTextureChara::LoadScenarioChangePartnerLargeThumbnail(PictureTarget target,
                                                                     const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetScenarioChangePartnerLargeThumbnailPath(charaCode));
}

// The file is "upgrade_card_mark.png", and the loader that uses this path is
// `LoadCardAwardLevelTitle`; neither shares its full name with this function.
std::string PackageTextureChara::GetCardAwardLevelPath(const std::string& charaCode)
{
    return fmt::format("{}/upgrade_card_mark.png", charaCode);
}

Routine PackageTextureChara::LoadCardAwardLevelTitle(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), GetCardAwardLevelPath(charaCode));
}

// In this package it is the file name "select.png", not a folder, that `Places` recognises as a
// `Thumbnail`. Renaming the file would raise the bound to `Illustration`.
Routine PackageTextureCharaSelection::LoadThumbnail(PictureTarget target, const std::string& charaCode) const
{
    return LoadTexture(std::move(target), fmt::format("/{}/select.png", charaCode));
}

// The code is used twice, as folder and as end of the file name, through the repeated `{0}`: "A1"
// gives "A1/choicecharacterA1.jpg".
std::string PackageTextureCharaSelection::GetVisualPath(const std::string& code)
{
    return fmt::format("{0}/choicecharacter{0}.jpg", code);
}

// The file name is the same for any character and only the folder differs. "outline/" in the path
// makes it a `Banner`.
std::string PackageTextureCharaSelection::GetOutlinePath(const std::string& code)
{
    return fmt::format("{}/outline/cleared.png", code);
}

// "A1" gives "A1/choicecharacter_thumA1.png". That text fits no row of `Places`, so the picture
// keeps the package's `Illustration` bound.
std::string PackageTextureCharaSelection::GetChoiceThumPath(const std::string& code)
{
    return fmt::format("{0}/choicecharacter_thum{0}.png", code);
}

// "A1" gives "A1/storytypechangeA1.png". The row in `Places` is the bare word "storytypechange",
// because the code follows it without a slash; it makes the button a `Banner`.
std::string PackageTextureCharaSelection::GetStoryTypeChangeButtonImagePath(const std::string& code)
{
    return fmt::format("{0}/storytypechange{0}.png", code);
}

// The title lies directly in the folder of the announcement, whereas the panels and their details
// have folders of their own below it.
Routine PackageTextureCharaAnnounce::LoadTitleImage(PictureTarget target, const std::string& announceCd,
                                                    const std::string& imageAdvertCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/{}.png", announceCd, imageAdvertCd));
}

// Shares the "panels/" folder with the pictures of `LoadPanelImage`, so "coming_soon" is taken
// there and cannot serve as the code of a panel.
Routine PackageTextureCharaAnnounce::LoadCommingSoonImage(PictureTarget target, const std::string& announceCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/panels/coming_soon.png", announceCd));
}

Routine PackageTextureCharaAnnounce::LoadPanelImage(PictureTarget target, const std::string& announceCd,
                                                    const std::string& imageAppealCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/panels/{}.png", announceCd, imageAppealCd));
}

// Takes the same code as `LoadPanelImage` and changes only the folder: "N1" and "P1" give
// "N1/details/P1.png" here and "N1/panels/P1.png" there. A new panel therefore needs a file in
// both.
Routine PackageTextureCharaAnnounce::LoadPanelDetailImage(PictureTarget target, const std::string& announceCd,
                                                          const std::string& imageAppealCd) const
{
    return LoadTexture(std::move(target), fmt::format("{}/details/{}.png", announceCd, imageAppealCd));
}

// Keyed by character and not by gacha, so the same picture serves any gacha. The "gc_group/" row
// of `Places` makes it a `Thumbnail`.
std::string PackageTextureGacha::GetCharacterGroupPath(const std::string& charaCd)
{
    return fmt::format("/gc_group/{}.png", charaCd);
}

std::string PackageTextureGacha::GetMainPath(const std::string& gachaCode)
{
    return fmt::format("/{}/main.png", gachaCode);
}

// The name "logo.png" is what lowers the bound from `Illustration` to `Banner`; "main.png" in the
// same folder keeps the larger one.
std::string PackageTextureGacha::GetLogoPath(const std::string& gachaCode)
{
    return fmt::format("/{}/logo.png", gachaCode);
}

// Card pictures lie beside the gacha's own files: "G1" and "C7" give "/G1/C7.png". A card code of
// "main" or "logo" would name one of those files instead.
std::string PackageTextureGacha::GetCardBackPath(const std::string& gachaCode, const std::string& cardCode)
{
    return fmt::format("/{}/{}.png", gachaCode, cardCode);
}

// The package is flat, with no folder and no leading slash, and its pictures are bounded as
// `Icon`.
std::string PackageTextureItem::GetThumbnailPath(const std::string& imageFilename)
{
    return fmt::format("{}.png", imageFilename);
}

Routine PackageTextureItem::LoadThumbnail(PictureTarget target, const std::string& imageFilename) const
{
    return LoadTexture(std::move(target), GetThumbnailPath(imageFilename));
}

std::string PackageTextureLoginstamp::GetBgPath(const std::string& loginstampCode)
{
    return fmt::format("/bg/{}.jpg", loginstampCode);
}

// The logo lies in "/bg/" next to the background, told apart by its suffix and its type: "L1"
// gives "/bg/L1_logo.png" here and "/bg/L1.jpg" from `GetBgPath`. With no rows in `Places` for
// this package, both count as `Backdrop`.
std::string PackageTextureLoginstamp::GetTitleLogPath(const std::string& loginstampCode)
{
    return fmt::format("/bg/{}_logo.png", loginstampCode);
}

Routine PackageTextureMission::LoadPremiumAvatar(PictureTarget target, const std::string& missionCd) const
{
    return LoadTexture(std::move(target), fmt::format("/avatar/premiere/{}.png", missionCd));
}

// For the same name this reads the same file as `LoadEnding`, so a change to the "/route/clear/"
// folder concerns both methods.
Routine PackageTextureMission::LoadRouteClear(PictureTarget target, const std::string& apealName) const
{
    return LoadTexture(std::move(target), fmt::format("/route/clear/{}.png", apealName));
}

// Mission and route are joined in one file name: "M1" and "a" give "/route/select/M1_a.png".
Routine PackageTextureMission::LoadRouteSelect(PictureTarget target, const std::string& missionCd,
                                               const std::string& routeName) const
{
    return LoadTexture(std::move(target), fmt::format("/route/select/{}_{}.png", missionCd, routeName));
}

Routine PackageTextureMission::LoadEnding(PictureTarget target, const std::string& apealName) const
{
    return LoadTexture(std::move(target), fmt::format("/route/clear/{}.png", apealName));
}

// One picture for a mission; the one for a character is in the same folder under the prefix
// "comp_", loaded by `LoadCompEpilogue`.
Routine PackageTextureMission::LoadEpilogue(PictureTarget target, const std::string& missionCd) const
{
    return LoadTexture(std::move(target), fmt::format("/epilogue/{}.png", missionCd));
}

Routine PackageTextureMission::LoadCompEpilogue(PictureTarget target, const std::string& charaCd) const
{
    // The code is read as a number because the files are numbered with at least two digits: 3
    // gives "comp_03.png" and 12 gives "comp_12.png". A code that does not read as a number falls
    // back to 0 and asks for "comp_00.png".
    return LoadTexture(std::move(target), fmt::format("/epilogue/comp_{:02}.png", ParseInt(charaCd).value_or(0)));
}

// The whole picture of a challenge, recognised by "main.png" and bounded as a `Banner`, while the
// single panels of the package count as `Icon`.
std::string PackageTexturePanelChallenge::GetMainImageThumbnailPath(const std::string& panelMissionCd)
{
    return fmt::format("{}/main.png", panelMissionCd);
}

Routine PackageTexturePanelChallenge::LoadThumbnail(PictureTarget target, const std::string& panelMissionCd) const
{
    return LoadTexture(std::move(target), GetMainImageThumbnailPath(panelMissionCd));
}

// The state of a panel is part of its file name: "P1" gives "P1.png" for `Normal`, "P1_on.png" for
// `Blink` and "P1_off.png" for `Complete`. The caller passes the plain name without suffix or
// extension, and the three files must be supplied together.
std::string PackageTexturePanelChallenge::GetPanelImageThumbnailPath(PanelType panelType,
                                                                     const std::string& imageFilename)
{
    switch (panelType)
    {
    case PanelType::Normal: return imageFilename + ".png";
    case PanelType::Blink: return imageFilename + "_on.png";
    case PanelType::Complete: return imageFilename + "_off.png";
    }
    // Reached only when the value equals none of the three cases, such as a number cast to the
    // type. The path is then empty, which a caller can test for.
    Log::Error("PackageTexturePanelChallenge: PanelType Error");
    return {};
}

// This overload loads a single panel; the one without a `PanelType` loads the main picture, and
// there the string is the code of the challenge and not a file name.
Routine PackageTexturePanelChallenge::LoadThumbnail(PictureTarget target, PanelType panelType,
                                                    const std::string& imageFilename) const
{
    return LoadTexture(std::move(target), GetPanelImageThumbnailPath(panelType, imageFilename));
}

std::string PackageTextureShopBilling::GetThumbnailPath(const std::string& imageFilename)
{
    return fmt::format("{}.png", imageFilename);
}

Routine PackageTextureShopBilling::LoadThumbnail(PictureTarget target, const std::string& imageFilename) const
{
    return LoadTexture(std::move(target), GetThumbnailPath(imageFilename));
}

// One headline for a sale, in the folder of that sale. "headline.png" has a row in `Places` and is
// bounded as a `Banner`, unlike the `Icon` thumbnails.
std::string PackageTextureShopCombinedsale::GetHeadlinePath(const std::string& combinedsaleCd)
{
    return fmt::format("/{}/headline.png", combinedsaleCd);
}

Routine PackageTextureShopCombinedsale::LoadHeadline(PictureTarget target, const std::string& combinedsaleCd) const
{
    return LoadTexture(std::move(target), GetHeadlinePath(combinedsaleCd));
}

// Thumbnails lie at the root and not in a sale's folder, so sales that name the same file share
// it.
std::string PackageTextureShopCombinedsale::GetThumbnailPath(const std::string& imageFilename)
{
    return fmt::format("{}.png", imageFilename);
}

Routine PackageTextureShopCombinedsale::LoadThumbnail(PictureTarget target, const std::string& imageFilename) const
{
    return LoadTexture(std::move(target), GetThumbnailPath(imageFilename));
}

// Here the thumbnails belong to one sale: "S1" and "I2" give "/S1/thumbnails/I2.png". The folder
// is in the plural, unlike "thumbnail" in other packages, and its row in `Places` is spelled the
// same way to make these an `Icon`.
std::string PackageTextureShopScenariosale::GetThumbnailPath(const std::string& saleCode, const std::string& itemCode)
{
    return fmt::format("/{}/thumbnails/{}.png", saleCode, itemCode);
}

// Fits no row of `Places`, so it keeps the `Backdrop` bound of the package.
std::string PackageTextureShopScenariosale::GetBackgroungPath(const std::string& saleCode)
{
    return fmt::format("/{}/background.jpg", saleCode);
}

// A button and not a full picture, so "digest.png" has its own row in `Places`, which makes it a
// `Banner`; without it the bound would be that of a `Backdrop`.
std::string PackageTextureShopScenariosale::GetDigestButtonPath(const std::string& saleCode)
{
    return fmt::format("/{}/digest.png", saleCode);
}

Routine PackageTextureStill::LoadThumbnail(PictureTarget target, const std::string& stillCode) const
{
    return LoadTexture(std::move(target), fmt::format("/thumbnail/{}.png", stillCode));
}

// The full picture is a JPEG under "/detail/", the thumbnail a PNG under "/thumbnail/", both named
// by the same code. Only the thumbnail has a row in `Places`, so this one stays an `Illustration`.
std::string PackageTextureStill::GetDetailPath(const std::string& stillCode)
{
    return fmt::format("/detail/{}.jpg", stillCode);
}

Routine PackageTextureStill::LoadDetail(PictureTarget target, const std::string& stillCode) const
{
    return LoadTexture(std::move(target), GetDetailPath(stillCode));
}

// Adds the slash and the extension, so the caller passes the bare code: "b1" gives "/b1.jpg".
std::string PackageTextureStoryBg::GetFilePath(const std::string& code)
{
    return fmt::format("/{}.jpg", code);
}

Routine PackageTextureStoryBg::LoadImage(PictureTarget target, const std::string& code) const
{
    return LoadTexture(std::move(target), GetFilePath(code));
}

// The pictures lie in a folder called "his", which the name of the function does not show: "s1"
// gives "/his/s1.png".
std::string PackageTextureStorySpecial::GetThumbnailPath(const std::string& code)
{
    return fmt::format("/his/{}.png", code);
}

Routine PackageTextureStorySpecial::LoadThumbnail(PictureTarget target, const std::string& code) const
{
    return LoadTexture(std::move(target), GetThumbnailPath(code));
}

Routine PackageTextureTutorial::LoadTutorialTexture(PictureTarget target, const std::string& path) const
{
    // The path goes on unchanged, so here the caller must supply folder and extension itself.
    return LoadTexture(std::move(target), path);
}

std::string PackageTextureMypage::GetMypageBgPath(int index)
{
    // The number is padded to at least four digits: 7 gives "/mypage_bg_0007.jpg". Longer numbers
    // are not cut, so 12345 gives "/mypage_bg_12345.jpg".
    return fmt::format("/mypage_bg_{:04}.jpg", index);
}

Routine PackageTextureMypage::LoadMypageBg(PictureTarget target, int index) const
{
    return LoadTexture(std::move(target), GetMypageBgPath(index));
}

// A single fixed picture, so there is no code to pass; replacing it means replacing the file in
// the package.
std::string PackageTextureMypage::GetPresentAppealPath()
{
    return "/mypage_present_appeal.jpg";
}

Routine PackageTextureMypage::LoadPresentAppeal(PictureTarget target) const
{
    return LoadTexture(std::move(target), GetPresentAppealPath());
}

std::string PackageTextureTakeOver::GetTakeOverRegistBonus()
{
    return "/regist_bonus.png";
}

Routine PackageTextureTakeOver::LoadTakeOverRegistBonus(PictureTarget target) const
{
    return LoadTexture(std::move(target), GetTakeOverRegistBonus());
}

// Padded to two digits, not four as on the home screen: 5 gives "/normal/minigame_bg_05.jpg".
std::string PackageTextureMinigame::GetNormalBgPath(int index)
{
    return fmt::format("/normal/minigame_bg_{:02}.jpg", index);
}

Routine PackageTextureMinigame::LoadNormalBg(PictureTarget target, int index) const
{
    return LoadTexture(std::move(target), GetNormalBgPath(index));
}

// Uses the same file names as the normal backgrounds, so only the folder tells
// "/party/minigame_bg_05.jpg" from its normal counterpart.
std::string PackageTextureMinigame::GetPartyBgPath(int index)
{
    return fmt::format("/party/minigame_bg_{:02}.jpg", index);
}

Routine PackageTextureMinigame::LoadPartyBg(PictureTarget target, int index) const
{
    return LoadTexture(std::move(target), GetPartyBgPath(index));
}

// The code is text and is inserted without padding, so "3" gives "/bg/gacha_bg_3.jpg" and "03"
// names another file. The "bg/" folder makes it a `Backdrop` in a package of `Illustration`
// pictures.
std::string PackageTextureGachaAnimation::GetBgPath(const std::string& bgCd)
{
    return fmt::format("/bg/gacha_bg_{}.jpg", bgCd);
}

Routine PackageTextureGachaAnimation::LoadBg(PictureTarget target, const std::string& bgCd) const
{
    return LoadTexture(std::move(target), GetBgPath(bgCd));
}

// The index is written without padding, so 3 gives "/rarity/card_back_3.jpg". It selects a picture
// and is not checked against a range here.
std::string PackageTextureGachaAnimation::GetCardBackPath(int rarityImageIndex)
{
    return fmt::format("/rarity/card_back_{}.jpg", rarityImageIndex);
}

Routine PackageTextureGachaAnimation::LoadCardBack(PictureTarget target, int rarityImageIndex) const
{
    return LoadTexture(std::move(target), GetCardBackPath(rarityImageIndex));
}

// Takes the same kind of index as the card back but names a PNG, not a JPEG, so the two paths
// differ in more than the word "avatar".
std::string PackageTextureGachaAnimation::GetAvatarBackPath(int rarityImageIndex)
{
    return fmt::format("/rarity/avatar_back_{}.png", rarityImageIndex);
}

Routine PackageTextureGachaAnimation::LoadAvatarBack(PictureTarget target, int rarityImageIndex) const
{
    return LoadTexture(std::move(target), GetAvatarBackPath(rarityImageIndex));
}

// Items have one back for any rarity, which is why this takes no index although the file lies in
// "/rarity/".
std::string PackageTextureGachaAnimation::GetItemBackPath()
{
    return "/rarity/item_back.png";
}

Routine PackageTextureGachaAnimation::LoadItemBack(PictureTarget target) const
{
    return LoadTexture(std::move(target), GetItemBackPath());
}

std::string PackageTextureShopStory::GetBannerPath(const std::string& storyShopCd)
{
    return fmt::format("/banner/{}.png", storyShopCd);
}

Routine PackageTextureShopStory::LoadBanner(PictureTarget target, const std::string& storyShopCd) const
{
    return LoadTexture(std::move(target), GetBannerPath(storyShopCd));
}

// Named by the code of the ad network, so a new network needs a picture in the package under
// exactly that code.
std::string PackageTextureAdList::GetButtonPath(const std::string& adNetworkCd)
{
    return fmt::format("/button/{}.png", adNetworkCd);
}

Routine PackageTextureAdList::LoadButton(PictureTarget target, const std::string& adNetworkCd) const
{
    return LoadTexture(std::move(target), GetButtonPath(adNetworkCd));
}

// Takes a file name without extension, as `PackageTextureBanner::GetBannerPath` does: "t1" gives
// "t1.png" at the root of the package.
std::string PackageTextureTitle::GetImagePath(const std::string& imageFilename)
{
    return fmt::format("{}.png", imageFilename);
}

Routine PackageTextureTitle::LoadImage(PictureTarget target, const std::string& imageFilename) const
{
    return LoadTexture(std::move(target), GetImagePath(imageFilename));
}

}
