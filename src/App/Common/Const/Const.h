/*
 * Collects the constants that the app's screens share, from sound names and limits to tutorial
 * ids, item codes and URL patterns. Nearly all are fixed at compile time; the contact addresses
 * and keys are functions instead, because they come from the client settings at run time. Several
 * constants repeat or depend on the value of another without being computed from it, so related
 * ones have to be changed together.
 */
#pragma once

#include <string>
#include <string_view>

namespace App::Common::Const
{

// Identity, platform and sound
inline constexpr char ContentCode[] = "qeb";
// These short codes are plain values to pass on, not names to show to players.
inline constexpr char Platform_AppStore[] = "app";
inline constexpr char Platform_GooglePlay[] = "gl";
inline constexpr char Separator[] = "/";
inline constexpr char PaidCurrency[] = "gem";
inline constexpr char CueSheetName_BUILDIN_SE[] = "BUILDIN_SE";
inline constexpr char CueSheetName_BUILDIN_BGM[] = "BUILDIN_BGM";
inline constexpr char CueSheetName_BUILDIN_VOICE[] = "BUILDIN_VOICE";
inline constexpr char CueSheetName_STORY_SE[] = "STORY_SE";
inline constexpr char CueSheetName_STORY_BGM[] = "STORY_BGM";
inline constexpr char CueSheetName_VOICE_STORY[] = "VOICE_STORY";
inline constexpr char CueSheetName_VOICE_COMMON[] = "VOICE_COMMON";
inline constexpr char CueSheetName_VOICE_MINIGAME[] = "VOICE_MINIGAME";
inline constexpr char ButtonSePositive[] = "2501";
inline constexpr char ButtonSeNegative[] = "2502";
// Joins the sheet name BUILDIN_SE and the cue of ButtonSePositive with a slash. It is written out
// in full, so a new cue has to be entered in both places.
inline constexpr char ButtonSeResourceNamePositive[] = "BUILDIN_SE/2501";
inline constexpr char ButtonSeResourceNameNegative[] = "BUILDIN_SE/2502";
inline constexpr char ButtonSeLike[] = "2540";
// Triggers are found by their text, so this must match the name in the animator exactly; the
// compiler cannot notice a difference.
inline constexpr char UpDownAnimatorTriggerDown[] = "ChangeDownCountTrigger";
inline constexpr char UpDownAnimatorTriggerUp[] = "ChangeUpCountTrigger";

// Limits, time and layout
inline constexpr int MaxStaminaPoint = 100;
// Separate from the ordinary maximum of 100: a value of 500 is within this limit but beyond that
// one.
inline constexpr int MaxRecoverStaminaPoint = 999;
inline constexpr int MaxPartyStaminaPoint = 100;
inline constexpr int MaxRecoverPartyStaminaPoint = 999;
inline constexpr int MaxLovePoint = 100;
inline constexpr int NameMinCount = 1;
// Together with NameMinCount this allows lengths from 1 to 6, so an empty name falls outside.
inline constexpr int NameMaxCount = 6;
// Matches surrogates, the code units with which UTF-16 writes characters beyond the basic plane,
// such as many emoji. The doubled backslash is C++ escaping; the regex engine sees a single one.
inline constexpr char NameCheckRegex[] = "\\p{Cs}";
inline constexpr int ProfileLengthLimit = 30;
inline constexpr int MinFriendMessageLength = 1;
inline constexpr int MaxFriendMessageLength = 50;
inline constexpr int MaxDecks = 4;
// With MaxDecks this makes 4 * 4 = 16 places for cards in all.
inline constexpr int MaxCardInADeck = 4;
inline constexpr int PayOneTicketCount = 1;
// An hour of the day on a 24-hour clock, so 8 pm, not a duration.
inline constexpr int FreeTicketRecoverOClock = 20;
inline constexpr int SwitchLoginBonusHour = 12;
inline constexpr int TzOffset = 9;
// Must agree with the two below: 60 * 60 = 3600, and 24 * 3600 = 86400.
inline constexpr int SecondsPerDay = 86400;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerMinutes = 60;
// The same figure as SecondsPerDay but not derived from it, so it can change without upsetting day
// arithmetic.
inline constexpr int TutorialEndLocalNotificationTime = 86400;
inline constexpr float StandardDialogFadeOutSeconds = 0.2f;
inline constexpr float TurnTimer = 1.0f;
inline constexpr float CommuPointGageUpTime = 3.0f;
inline constexpr float PointGageUpTime = 3.0f;
inline constexpr float MiddleCardWidth = 560.0f;
// With the width this gives a ratio of 35 to 48; changing only one of them distorts the card's
// shape.
inline constexpr float MiddleCardHeight = 768.0f;
inline constexpr int CollectEventLargeCellRange = 4;
inline constexpr int MinorEulaVersion = 2017051513;

// Values of the server's tutorial_id
inline constexpr int TutorialStartId = 1;
// The numbers are shared with the server, so changing one here alone would make the two sides
// disagree.
inline constexpr int TutorialStoryEndId = 1099;
inline constexpr int TutorialSkipId = 1100;
inline constexpr int TutorialCharaSelectEndId = 1101;
inline constexpr int TutorialGachaEndId = 1102;
inline constexpr int TutorialDeckEditEndId = 1103;
inline constexpr int TutorialMinigameEndId = 1104;
// Lies far above the steps, which run from 1099 to 1104 without a gap, so a less-than comparison
// holds for every id before the end.
inline constexpr int TutorialEndId = 9999;
inline constexpr char TutorialCardCd[] = "card_08_0018_rare4";
inline constexpr int TutorialMinigameCount = 3;

// Items, tickets and thumbnails
inline constexpr char StaminaRecoverShopItemCd[] = "SIC_RECOVER_HP100";
inline constexpr char PartyStaminaRecoverShopItemCd[] = "SIC_RECOVER_PARTY_STAMINA100";
// Unpadded text; GetChangeCharacterEventName would turn it into cc0001.
inline constexpr char DefaultCharaCodeForCompanion[] = "1";
inline constexpr char TicketItemCode[] = "gacha_common_medal_001_001";
// The picture's code, the kind GetThumbnailName takes; the item code above is a different name for
// the same ticket.
inline constexpr char TicketThumbnailCode[] = "gacha_medal";
inline constexpr char SrTicketItemCode[] = "gacha_common_decide4_001_001";
inline constexpr char SrTicketThumbnailCode[] = "gacha_decide4_medal";
inline constexpr char SsrTicketItemCode[] = "gacha_common_decide5_001_001";
inline constexpr char SsrTicketThumbnailCode[] = "gacha_decide5_medal";
inline constexpr char DiaThumbnailCode[] = "freegem_001";
inline constexpr char CoinItemCode[] = "gold_001_001";
// Here the thumbnail code is the item code without its last _001, but the tickets above do not
// follow that pattern, so one cannot be computed from the other.
inline constexpr char CoinThumbnailCode[] = "gold_001";
inline constexpr char SparThumbnailCode[] = "upgrade_card_001";
inline constexpr char ArchiveEventEntryItemCd[] = "nml_archive_entry_001_001";
inline constexpr char ArchiveEventEntryThumbnailCode[] = "archive_entry_001";

// Rarities of cards, and of items
inline constexpr int RarityN = 2;
inline constexpr int RarityR = 3;
inline constexpr int RaritySR = 4;
inline constexpr int RaritySSR = 5;
// Items count from 0 and cards from 2, so the two scales must not be mixed: SR is 2 for an item
// and 4 for a card, and a 2 read as a card's rarity would mean N.
inline constexpr int ItemRarityN = 0;
inline constexpr int ItemRarityR = 1;
inline constexpr int ItemRaritySR = 2;
inline constexpr int ItemRaritySSR = 3;

// Contact, sharing and cross-promotion
inline constexpr char ContactusUnidentifiedUserId[] = "unidentified_user";
// The message follows directly after the equals sign, so it has to be URL-escaped first; a raw &
// or # would cut it short.
inline constexpr char TwitterPostingURL[] = "https://twitter.com/intent/tweet?text=";
inline constexpr char CVRCountryCode[] = "jp";
// This and the next repeat the values of Platform_GooglePlay and ContentCode without referring to
// them, so a change there does not carry over.
inline constexpr char CVRPlatform[] = "gl";
inline constexpr char CVRContentCode[] = "qeb";

/// The inquiry form; {0} is the player's URL-escaped contact identity.
std::string ContactusURL();
/// The inquiry form for minors.
std::string ContactusMinorityURL();
/// The account-deletion form; {0} is the player's URL-escaped contact identity.
std::string ContactusDeleteAccountURL();
// Reads a different settings entry from GetK, so the two keys are not interchangeable.
std::string CVRKey();

// Players' avatar pictures on the user-data site; {2} is the favourite slot.
inline constexpr char ThumbnailSmallUrlPath[] = "avatar/thumbnail/{0}/{1}_s.png";
inline constexpr char ThumbnailLargeUrlPath[] = "avatar/thumbnail/{0}/{1}.png";
// With 12, 34 and slot 2 this gives avatar/thumbnail/12/34_f_2.png. Like the two above it has no
// leading slash, so the base address must supply one.
inline constexpr char FavoriteAvatarUrlPath[] = "avatar/thumbnail/{0}/{1}_f_{2}.png";

namespace LocalizeKey
{
// A key to look up in the localised texts, not the suffix itself.
inline constexpr char TextLimitSuffix[] = "TEXT_LIMIT_SUFFIX";
}

// Returns a path rather than a bare name, with a leading slash and no file extension.
std::string GetThumbnailName(std::string_view thumbnailCode);

/// The 16-character key for values that are sent to the server encrypted.
std::string GetK();
/// A fresh initialisation vector to go with `GetK`.
std::string GetCvIv();

}

namespace App
{
namespace Const = Common::Const;
}
