/*
 * Names the string-table entries from which web page addresses are made. A value here is a key and
 * not an address: the text is looked up first and then formatted with the site address. Because
 * the site is filled in at that point, the same key serves whichever web-view site is configured.
 * The lookup goes by the value, and several values differ from their identifier in more than case
 * and underscores, so take the constant and do not build a key from its name.
 */
#pragma once

/// String-table keys of the web pages. Each text is a format whose {0} is the address of the web-view site.
namespace App::Common::Const::UrlConst
{

namespace Name
{
inline constexpr char HelpUrl[] = "HELP_URL";
inline constexpr char TermsOfServiceUrl[] = "TERMS_OF_SERVICE_URL";
// The words run together in the value as well: a split such as PAYMENT_SERVICES_ACT_URL would be a
// different key.
inline constexpr char PaymentservicesactUrl[] = "PAYMENTSERVICESACT_URL";
inline constexpr char NgCopyrightUrl[] = "NG_COPYRIGHT_URL";
inline constexpr char AccounttradingUrl[] = "ACCOUNTTRADING_URL";
inline constexpr char LicenseUrl[] = "LICENSE_URL";
inline constexpr char CopyrightUrl[] = "COPYRIGHT_URL";
inline constexpr char CreditsUrl[] = "CREDITS_URL";
inline constexpr char GlossaryUrl[] = "GLOSSARY_URL";
inline constexpr char MapUrl[] = "MAP_URL";
inline constexpr char DiagramUrl[] = "DIAGRAM_URL";
inline constexpr char NewsUrl[] = "NEWS_URL";
inline constexpr char SubscriptionTermsOfServiceUrl[] = "SUBSCRIPTION_TERMS_OF_SERVICE_URL";
inline constexpr char OrdinancesUrl[] = "ORDINANCES_URL";
inline constexpr char TutorialGachaUrl[] = "TUTORIAL_GACHA_URL";
inline constexpr char TutorialStoryListUrl[] = "TUTORIAL_STORY_LIST_URL";
inline constexpr char TutorialStoryChoiceUrl[] = "TUTORIAL_STORY_CHOICE_URL";
inline constexpr char TutorialStoryParameterUrl[] = "TUTORIAL_STORY_PARAMETER_URL";
inline constexpr char TutorialStoryCompleteUrl[] = "TUTORIAL_STORY_COMPLETE_URL";
inline constexpr char TutorialStoryMissionAvatarUrl[] = "TUTORIAL_STORY_MISSION_AVATAR_URL";
// This key keeps the word STORY, whereas the scenario, rookie and archive counterparts below have
// it in the identifier but not in the value.
inline constexpr char TutorialStoryMissionParameterUrl[] = "TUTORIAL_STORY_MISSION_PARAMETER_URL";
inline constexpr char TutorialStoryPovUrl[] = "TUTORIAL_STORY_POV_URL";
inline constexpr char TutorialLetterUrl[] = "TUTORIAL_LETTER_URL";
inline constexpr char TutorialStoryCardUrl[] = "TUTORIAL_STORY_CARD_URL";
inline constexpr char TutorialAvatarUrl[] = "TUTORIAL_AVATAR_URL";
inline constexpr char TutorialRoomAvatarUrl[] = "TUTORIAL_ROOM_AVATAR_URL";
inline constexpr char TutorialAvatarClosetUrl[] = "TUTORIAL_AVATAR_CLOSET_URL";
inline constexpr char TutorialAvatarSellUrl[] = "TUTORIAL_AVATAR_SELL_URL";
inline constexpr char TutorialFriendUrl[] = "TUTORIAL_FRIEND_URL";
inline constexpr char TutorialAutoSynthesisUrl[] = "TUTORIAL_AUTO_SYNTHESIS_URL";
inline constexpr char TutorialCardUrl[] = "TUTORIAL_CARD_URL";
inline constexpr char TutorialPresentUrl[] = "TUTORIAL_PRESENT_URL";
inline constexpr char TutorialCollectionUrl[] = "TUTORIAL_COLLECTION_URL";
inline constexpr char TutorialMinigameUrl[] = "TUTORIAL_MINIGAME_URL";
inline constexpr char TutorialDeckUrl[] = "TUTORIAL_DECK_URL";
inline constexpr char TutorialSubscriptionUrl[] = "TUTORIAL_SUBSCRIPTION_URL";
// The identifier and the key are spelled differently here, and the string table is matched against
// the key.
inline constexpr char TutorialSubscriptionBonusUrl[] = "TURORIAL_SUBSCRIPTION_BONUS_URL";
// Collect events have one key for each play type that CollectEventBonuses.cpp tells apart: this
// general one, then touch, vote and contribute. Contribute has its own page here although it
// shares its bonus wording with the normal type there.
inline constexpr char TutorialCollectEventUrl[] = "TUTORIAL_COLLECT_EVENT_URL";
inline constexpr char TutorialTouchCollectEventUrl[] = "TUTORIAL_TOUCH_COLLECT_EVENT_URL";
inline constexpr char TutorialVoteCollectEventUrl[] = "TUTORIAL_VOTE_COLLECT_EVENT_URL";
// The value puts CONTRIBUTE after COLLECT_EVENT, the reverse of the identifier and of the touch
// and vote keys above.
inline constexpr char TutorialContributeCollectEventUrl[] = "TUTORIAL_COLLECT_EVENT_CONTRIBUTE_URL";
inline constexpr char TutorialScenarioEventUrl[] = "TUTORIAL_SCENARIO_EVENT_URL";
inline constexpr char TutorialScenarioEventVersusUrl[] = "TUTORIAL_SCENARIO_EVENT_VERSUS_URL";
inline constexpr char TutorialScenarioEventMinigameUrl[] = "TUTORIAL_SCENARIO_EVENT_MINIGAME_URL";
// The value lacks the STORY of the identifier, so it reads
// TUTORIAL_SCENARIO_EVENT_MISSION_PARAMETER_URL.
inline constexpr char TutorialScenarioEventStoryMissionParameterUrl[] = "TUTORIAL_SCENARIO_EVENT_MISSION_PARAMETER_URL";
inline constexpr char TutorialLikeListUrl[] = "TUTORIAL_LIKE_LIST_URL";
inline constexpr char TutorialPanelChallengeUrl[] = "TUTORIAL_PANEL_CHALLENGE_URL";
inline constexpr char TutorialCommuUrl[] = "TUTORIAL_COMMU_URL";
// Rookie events have general, minigame and mission-parameter keys but no versus key, unlike
// scenario and archive events. Code that picks a key by EventKind needs a separate answer for that
// case.
inline constexpr char TutorialRookieEventUrl[] = "TUTORIAL_ROOKIE_EVENT_URL";
inline constexpr char TutorialRookieEventMinigameUrl[] = "TUTORIAL_ROOKIE_EVENT_MINIGAME_URL";
inline constexpr char TutorialRookieEventStoryMissionParameterUrl[] = "TUTORIAL_ROOKIE_EVENT_MISSION_PARAMETER_URL";
inline constexpr char TutorialAvatarFavoriteUrl[] = "TUTORIAL_AVATAR_FAVORITE_URL";
inline constexpr char TutorialPartyEventUrl[] = "TUTORIAL_PARTY_EVENT_URL";
inline constexpr char TutorialPartyEventMinigameUrl[] = "TUTORIAL_PARTY_EVENT_MINIGAME_URL";
// The value ends in RECOMMENDED_URL, one letter more than the identifier suggests, and it has no
// TUTORIAL prefix although it stands among the tutorial keys.
inline constexpr char ArchiveEventRecommendeUrl[] = "ARCHIVE_EVENT_RECOMMENDED_URL";
inline constexpr char TutorialArchiveEventUrl[] = "TUTORIAL_ARCHIVE_EVENT_URL";
inline constexpr char TutorialArchiveEventVersusUrl[] = "TUTORIAL_ARCHIVE_EVENT_VERSUS_URL";
inline constexpr char TutorialArchiveEventMinigameUrl[] = "TUTORIAL_ARCHIVE_EVENT_MINIGAME_URL";
// Only archive events have a key for a top page; the other kinds offer no counterpart to fall back
// on.
inline constexpr char TutorialArchiveEventTopUrl[] = "TUTORIAL_ARCHIVE_EVENT_TOP_URL";
inline constexpr char TutorialArchiveEventStoryMissionParameterUrl[] = "TUTORIAL_ARCHIVE_EVENT_MISSION_PARAMETER_URL";
inline constexpr char TutorialScenarioEventPartnerUrl[] = "TUTORIAL_SCENARIO_EVENT_PARTNER_URL";
inline constexpr char TutorialExchangeShopUrl[] = "TUTORIAL_EXCHANGE_SHOP_URL";
// PartnerEvent and PartyEvent are separate keys that look alike, and either one compiles in place
// of the other.
inline constexpr char TutorialPartnerEventMinigameUrl[] = "TUTORIAL_PARTNER_EVENT_MINIGAME_URL";
inline constexpr char TutorialAdlistUrl[] = "TUTORIAL_ADLIST_URL";
inline constexpr char TutorialMyProfileUrl[] = "TUTORIAL_MY_PROFILE_URL";
inline constexpr char TutorialTicketSpeedUpUrl[] = "TUTORIAL_TICKET_SPEED_UP_URL";
inline constexpr char TutorialAdvertisementUrl[] = "TUTORIAL_ADVERTISEMENT_URL";
inline constexpr char TutorialSparandcardawardUrl[] = "TUTORIAL_SPARANDCARDAWARD_URL";
}

}

namespace App
{
namespace UrlConst = Common::Const::UrlConst;
}
