/*
 * Holds scene names as compile-time character arrays, so that a misspelled identifier fails to
 * compile. The value, not the identifier, has to match a registered scene, letter for letter and
 * in the same case. Most values repeat their identifier, but several differ, so a value must not
 * be inferred from the constant. Renaming a constant concerns the C++ callers alone, while a
 * changed value must also agree with the registration and with what the server sends. Compare
 * names through a string or string view, since comparing two bare arrays compares addresses.
 */
#pragma once

/// The names under which scenes are registered and loaded. The server may send any of them.
namespace App::Common::Const::SceneConst
{

namespace Name
{
inline constexpr char BootScene[] = "BootScene";
inline constexpr char CommonScene[] = "CommonScene";
inline constexpr char TitleScene[] = "TitleScene";
inline constexpr char MyPageScene[] = "MyPageScene";
inline constexpr char StoryScene[] = "StoryScene";
inline constexpr char PrologueStoryScene[] = "PrologueStoryScene";
inline constexpr char ShopScene[] = "ShopScene";
inline constexpr char CardTopScene[] = "CardTopScene";
inline constexpr char CardListScene[] = "CardListScene";
inline constexpr char CardShopScene[] = "CardShopScene";
// The value has a lowercase s in "sale", unlike the identifier, so text built from the identifier
// would not equal this name.
inline constexpr char CombinedSaleShopScene[] = "CombinedsaleShopScene";
inline constexpr char ItemSelectScene[] = "ItemSelectScene";
inline constexpr char ItemShopScene[] = "ItemShopScene";
inline constexpr char ItemBoxScene[] = "ItemBoxScene";
inline constexpr char ScenarioSaleScene[] = "ScenarioSaleScene";
inline constexpr char AvatarTopScene[] = "AvatarTopScene";
// MyAvatarClothesScene, RoomAvatarClothesScene and PartnerAvatarClothesScene end in this same
// text. Compare the whole name, because a suffix or substring test for this one would accept those
// three as well.
inline constexpr char AvatarClothesScene[] = "AvatarClothesScene";
inline constexpr char AvatarClosetScene[] = "AvatarClosetScene";
inline constexpr char AvatarSellScene[] = "AvatarSellScene";
inline constexpr char MyAvatarClothesScene[] = "MyAvatarClothesScene";
inline constexpr char RoomAvatarClothesScene[] = "RoomAvatarClothesScene";
inline constexpr char GachaScene[] = "GachaScene";
inline constexpr char GachaResultScene[] = "GachaResultScene";
inline constexpr char GachaAnimationScene[] = "GachaAnimationScene";
inline constexpr char GachaItemListScene[] = "GachaItemListScene";
inline constexpr char MinigameTopScene[] = "MinigameTopScene";
inline constexpr char MinigameAnimationScene[] = "MinigameAnimationScene";
inline constexpr char MinigameCardRentalScene[] = "MinigameCardRentalScene";
inline constexpr char MinigameHistoryScene[] = "MinigameHistoryScene";
inline constexpr char MinigameEffectScene[] = "MinigameEffectScene";
inline constexpr char MinigameResultScene[] = "MinigameResultScene";
inline constexpr char DownloadingScene[] = "DownloadingScene";
// This value does not end in "Scene", so a name cannot be formed or recognised by that suffix
// alone.
inline constexpr char OpeningMovietScene[] = "OpeningMovie";
inline constexpr char MovieListScene[] = "MovieListScene";
inline constexpr char CollectionTopScene[] = "CollectionTopScene";
inline constexpr char CollectionSelectScene[] = "CollectionSelectScene";
inline constexpr char CollectionStillScene[] = "CollectionStillScene";
// The value has a lowercase t in "talk", whereas CollectionSpecialTalkScene keeps its capital.
inline constexpr char CollectionMiniTalkScene[] = "CollectionMinitalkScene";
inline constexpr char CollectionLetterScene[] = "CollectionLetterScene";
inline constexpr char CollectionCardScene[] = "CollectionCardScene";
inline constexpr char CollectionSavedStoryScene[] = "CollectionSavedStoryScene";
inline constexpr char CollectionSpecialTalkScene[] = "CollectionSpecialTalkScene";
inline constexpr char CollectionStrategyCharaScene[] = "CollectionStrategyCharaScene";
inline constexpr char CollectionStrategyScene[] = "CollectionStrategyScene";
inline constexpr char CollectionDictionaryTopScene[] = "CollectionDictionaryTopScene";
inline constexpr char CollectionDictionaryStatusScene[] = "CollectionDictionaryStatusScene";
inline constexpr char CollectionTitleScene[] = "CollectionTitleScene";
inline constexpr char MyProfileScene[] = "MyProfileScene";
inline constexpr char NoticeScene[] = "NoticeScene";
inline constexpr char PrivateNoticeScene[] = "PrivateNoticeScene";
inline constexpr char PartnerAvatarClothesScene[] = "PartnerAvatarClothesScene";
inline constexpr char GemShopScene[] = "GemShopScene";
inline constexpr char SubscriptionShopScene[] = "SubscriptionShopScene";
inline constexpr char MonthlySpecialShopScene[] = "MonthlySpecialShopScene";
inline constexpr char ConfigHelpScene[] = "ConfigHelpScene";
inline constexpr char PresentBoxScene[] = "PresentBoxScene";
inline constexpr char PresentBoxHistoryScene[] = "PresentBoxHistoryScene";
inline constexpr char MissionScene[] = "MissionScene";
inline constexpr char PanelChallengeScene[] = "PanelChallengeScene";
inline constexpr char BasicWebviewScene[] = "BasicWebviewScene";
inline constexpr char TakeOverSettingScene[] = "TakeOverSettingScene";
inline constexpr char TakeOverScene[] = "TakeOverScene";
inline constexpr char MyAvatarShopScene[] = "MyAvatarShopScene";
inline constexpr char NameEntryScene[] = "NameEntryScene";
inline constexpr char RankingScene[] = "RankingScene";
inline constexpr char TicketCompleteScene[] = "TicketCompleteScene";
inline constexpr char ChangePartnerScene[] = "ChangePartnerScene";
inline constexpr char FriendTopScene[] = "FriendTopScene";
inline constexpr char FriendSearchScene[] = "FriendSearchScene";
// This name and the follower list below differ by two letters. Both are valid, so a mix-up
// compiles and leads to the other scene.
inline constexpr char FriendFollowListScene[] = "FriendFollowListScene";
inline constexpr char FriendFollowerListScene[] = "FriendFollowerListScene";
inline constexpr char FriendHistoryScene[] = "FriendHistoryScene";
inline constexpr char FriendProfileScene[] = "FriendProfileScene";
// The value has a lowercase l in "list", unlike FriendFollowListScene and its other neighbours.
inline constexpr char FriendBlackListScene[] = "FriendBlacklistScene";
// Rookie events have no names of their own here, because the kinds in EventKind share their
// screens. The scene name alone therefore does not tell which kind of event is on show; that has
// to be carried separately.
inline constexpr char ScenarioEventChangePartnerScene[] = "ScenarioEventChangePartnerScene";
inline constexpr char ScenarioEventEpilogueShopScene[] = "ScenarioEventEpilogueShopScene";
inline constexpr char ScenarioEventMissionScene[] = "ScenarioEventMissionScene";
// The value has a lowercase p in "page", while CollectEventMyPageScene keeps the capital. Swapping
// the event prefix in the text therefore does not turn one event's page name into the other's.
inline constexpr char ScenarioEventMyPageScene[] = "ScenarioEventMypageScene";
inline constexpr char ScenarioEventRankingScene[] = "ScenarioEventRankingScene";
inline constexpr char ScenarioEventRankingCharaDetailScene[] = "ScenarioEventRankingCharaDetailScene";
inline constexpr char ScenarioEventStoryListScene[] = "ScenarioEventStoryListScene";
inline constexpr char ScenarioEventStoryCompleteScene[] = "ScenarioEventStoryCompleteScene";
inline constexpr char ScenarioEventBonusListScene[] = "ScenarioEventBonusListScene";
// Collect events have a set of scenes that only partly mirrors the scenario one: there is a bonus
// list and a ranking, for instance, but no CollectEventMissionScene.
inline constexpr char CollectEventBonusListScene[] = "CollectEventBonusListScene";
inline constexpr char CollectEventChangePartnerScene[] = "CollectEventChangePartnerScene";
inline constexpr char CollectEventCollectItemHistoryScene[] = "CollectEventCollectItemHistoryScene";
inline constexpr char CollectEventMyPageScene[] = "CollectEventMyPageScene";
inline constexpr char CollectEventRankingScene[] = "CollectEventRankingScene";
inline constexpr char CollectEventRankingCharaDetailScene[] = "CollectEventRankingCharaDetailScene";
inline constexpr char CollectEventTouchGameScene[] = "CollectEventTouchGameScene";
inline constexpr char CollectEventVoteLpScene[] = "CollectEventVoteLpScene";
inline constexpr char CollectEventVoteLpTotalScene[] = "CollectEventVoteLpTotalScene";
inline constexpr char DeckOrganizeTopScene[] = "DeckOrganizeTopScene";
inline constexpr char DeckOrganizeEditScene[] = "DeckOrganizeEditScene";
inline constexpr char CardLevelUpScene[] = "CardLevelUpScene";
inline constexpr char CardAwardScene[] = "CardAwardScene";
inline constexpr char BarterstampScene[] = "BarterstampScene";
inline constexpr char WorldViewTopScene[] = "WorldViewTopScene";
inline constexpr char WorldViewDiagramScene[] = "WorldViewDiagramScene";
inline constexpr char CharaAnnounceScene[] = "CharaAnnounceScene";
inline constexpr char LikeListScene[] = "LikeListScene";
inline constexpr char CommuListScene[] = "CommuListScene";
inline constexpr char CommuRoomScene[] = "CommuRoomScene";
inline constexpr char CollectionCommuStoryScene[] = "CollectionCommuStoryScene";
inline constexpr char AvatarFavoriteScene[] = "AvatarFavoriteScene";
// Here the identifier and the value both have a lowercase s in "sale"; in CombinedSaleShopScene
// only the value does.
inline constexpr char MyBirthdayCombinedsaleTopScene[] = "MyBirthdayCombinedsaleTopScene";
inline constexpr char SimpleStoryPlayerScene[] = "SimpleStoryPlayerScene";
// The identifier and the value agree here, both with a lowercase p in "page", so the constant is
// spelled unlike ScenarioEventMyPageScene and CollectEventMyPageScene.
inline constexpr char PartyEventMypageScene[] = "PartyEventMypageScene";
inline constexpr char PartyEventRankingScene[] = "PartyEventRankingScene";
inline constexpr char PartyEventBonusListScene[] = "PartyEventBonusListScene";
// The one name here that belongs to archive events alone. It needs its own entry because the
// shared event names all carry the scenario prefix.
inline constexpr char ArchiveEventTopScene[] = "ArchiveEventTopScene";
inline constexpr char ExchangeShopScene[] = "ExchangeShopScene";
// Another collect-event name, placed apart from the rest. The constants are independent of each
// other, so their order carries no meaning and nothing may rely on a group being contiguous.
inline constexpr char CollectEventVoteRankingScene[] = "CollectEventVoteRankingScene";
inline constexpr char StoryShopScene[] = "StoryShopScene";
inline constexpr char AdListScene[] = "AdListScene";
// The next constant differs only by "ing" and is equally valid, so the compiler will not notice
// one used for the other.
inline constexpr char AccountBindScene[] = "AccountBindScene";
inline constexpr char AccountBindingScene[] = "AccountBindingScene";
}

}

namespace App
{
namespace SceneConst = Common::Const::SceneConst;
}
