/*
 * Ties record types to API actions at compile time, so that code given only a record type can work
 * out which action to ask for and on which side. Two variable templates are null by default, and
 * the list below specialises them record by record; the two concepts turn "has a specialisation"
 * into a constraint for templates. No objects are involved and nothing happens at run time. The
 * specialisations have to be visible before a record is first used with the templates or concepts,
 * which is why they stand together in this header.
 */
#pragma once

#include "App/Common/Api/ApiCatalogue.h"

#include <type_traits>

// Which action each record is the result of. A record that serves several actions stands with the first of them;
// whoever wants another names it.
namespace App::Common::Api
{

// The null default marks a record that no master action returns. `auto` lets a specialisation have
// another type than the default: `MasterApiOf<CardMst>` is a `MasterApi`, while
// `MasterApiOf<UserStatus>` stays a null pointer.
template <class Record>
inline constexpr auto MasterApiOf = nullptr;

// Separate from `MasterApiOf`, so a record can have an action on both sides, as `ShopItem` does.
// Within one template, a second specialisation for the same record is a redefinition and does not
// compile, so there is at most one default action on each side.
template <class Record>
inline constexpr auto UserApiOf = nullptr;

// Tests the type and not the value, so an enumerator whose number is 0 still counts as an action.
// `decltype` yields a const type here, which `std::is_null_pointer_v` accepts just like the plain
// one. The answer for a record must not change within a program, so a specialisation may not come
// after the first test.
template <class Record>
concept MasterRecord = !std::is_null_pointer_v<decltype(MasterApiOf<Record>)>;

// Does not exclude `MasterRecord`: `ShopItem` satisfies both. Overloads that differ only in these
// two concepts are ambiguous for it, and code that branches on them has to choose which side it
// asks first.
template <class Record>
concept UserRecord = !std::is_null_pointer_v<decltype(UserApiOf<Record>)>;

// clang-format off
template <> inline constexpr auto MasterApiOf<struct AvatarMst> = MasterApi::Avatar;
// Writing `struct CardMst` as the argument also declares the record in this namespace if it is not
// yet known. The header therefore needs no definitions, and an incomplete type is enough for the
// lookup. A record of the same name defined in another namespace would be a different type without
// an action.
template <> inline constexpr auto MasterApiOf<struct CardMst> = MasterApi::Card;
template <> inline constexpr auto MasterApiOf<struct CharaMst> = MasterApi::Chara;
template <> inline constexpr auto MasterApiOf<struct CollectMst> = MasterApi::Collect;
template <> inline constexpr auto MasterApiOf<struct CommuMst> = MasterApi::Commu;
template <> inline constexpr auto MasterApiOf<struct EventMst> = MasterApi::Event;
// Named after the list it returns, not after the action. `RookieMinigameList` below follows the
// same pattern, and both rows in the catalogue use "event_cd" and "event_list".
template <> inline constexpr auto MasterApiOf<struct EventMinigameList> = MasterApi::EventMinigame;
template <> inline constexpr auto MasterApiOf<struct ItemMst> = MasterApi::Item;
template <> inline constexpr auto MasterApiOf<struct LetterMst> = MasterApi::Letter;
template <> inline constexpr auto MasterApiOf<struct MissionMst> = MasterApi::Mission;
// The records say `PanelChallenge` where the actions say `PanelMission`; the same holds for two of
// the three user records further down.
template <> inline constexpr auto MasterApiOf<struct PanelChallengeMst> = MasterApi::PanelMission;
template <> inline constexpr auto MasterApiOf<struct PresentMst> = MasterApi::Present;
template <> inline constexpr auto MasterApiOf<struct RookieMst> = MasterApi::Rookie;
template <> inline constexpr auto MasterApiOf<struct RookieMinigameList> = MasterApi::RookieMinigame;
// The one record that stands on both sides. Here it belongs to the master action, and a second
// line below ties it to `UserApi::ShopItem`; both have the path "shop/item".
template <> inline constexpr auto MasterApiOf<struct ShopItem> = MasterApi::ShopItem;
// The record spells it with a small s, the enumerator with a capital one. A slip in the record's
// name would still compile, since it would merely declare a new struct, and the real record would
// be left without an action.
template <> inline constexpr auto MasterApiOf<struct ShopCombinedsale> = MasterApi::ShopCombinedSale;
template <> inline constexpr auto MasterApiOf<struct SnsMst> = MasterApi::Sns;
template <> inline constexpr auto MasterApiOf<struct StillMst> = MasterApi::Still;
// The path "story/list" exists on both sides, but with a record for each: this one for the master
// data and `UserStoryList` for the user's.
template <> inline constexpr auto MasterApiOf<struct StoryListMst> = MasterApi::StoryList;
template <> inline constexpr auto MasterApiOf<struct StoryTicketMst> = MasterApi::StoryTicket;
template <> inline constexpr auto MasterApiOf<struct StorySpecialMst> = MasterApi::StorySpecial;
template <> inline constexpr auto MasterApiOf<struct VoiceMst> = MasterApi::Voice;
// Without the `Mst` ending, yet a master record, as are `ShopStory`, `ShopItem` and
// `ShopCombinedsale`. The template decides the side, not the name.
template <> inline constexpr auto MasterApiOf<struct CardSkill> = MasterApi::CardSkill;
template <> inline constexpr auto MasterApiOf<struct MovieMst> = MasterApi::Movie;
template <> inline constexpr auto MasterApiOf<struct AdNetworkAppLovinMst> = MasterApi::AdNetworkAppLovin;
template <> inline constexpr auto MasterApiOf<struct PartyMst> = MasterApi::Party;
template <> inline constexpr auto MasterApiOf<struct ArchiveMst> = MasterApi::Archive;
template <> inline constexpr auto MasterApiOf<struct LoadingTipsMst> = MasterApi::LoadingTips;
template <> inline constexpr auto MasterApiOf<struct ExchangeMst> = MasterApi::Exchange;
template <> inline constexpr auto MasterApiOf<struct ShopStory> = MasterApi::ShopStory;
template <> inline constexpr auto MasterApiOf<struct AdNetworkTipsMst> = MasterApi::AdNetworkTips;
template <> inline constexpr auto MasterApiOf<struct TitleMst> = MasterApi::Title;

// From here on the actions are the user's. Not every `UserApi` has a record: `AvatarSave` and
// `AvatarRead`, for example, are not paired, so a caller has to name such an action itself.
template <> inline constexpr auto UserApiOf<struct AvatarDelete> = UserApi::AvatarDelete;
template <> inline constexpr auto UserApiOf<struct AvatarList> = UserApi::AvatarList;
template <> inline constexpr auto UserApiOf<struct AvatarFavoriteList> = UserApi::AvatarFavoriteList;
template <> inline constexpr auto UserApiOf<struct BannerList> = UserApi::BannerList;
// Another difference in case only: `Blacklist` in the record, `BlackList` in the action.
template <> inline constexpr auto UserApiOf<struct BlacklistList> = UserApi::BlackListList;
// Its catalogue row names "card_cd" and "cards", unlike `ItemList`, whose list key is "item_list".
template <> inline constexpr auto UserApiOf<struct CardList> = UserApi::CardList;
template <> inline constexpr auto UserApiOf<struct CardStatus> = UserApi::CardStatus;
template <> inline constexpr auto UserApiOf<struct CardSynthesisbonusReceive> = UserApi::CardSynthesisbonusReceive;
template <> inline constexpr auto UserApiOf<struct CardUpgrade> = UserApi::CardUpgrade;
template <> inline constexpr auto UserApiOf<struct CharaListSelected> = UserApi::CharaListSelected;
template <> inline constexpr auto UserApiOf<struct CharaSave> = UserApi::CharaSave;
// Written with a capital L here, while the action and `PartyBonusEarlylist` have a small one.
template <> inline constexpr auto UserApiOf<struct CollectBonusEarlyList> = UserApi::CollectBonusEarlylist;
template <> inline constexpr auto UserApiOf<struct CollectItemHistory> = UserApi::CollectItemHistory;
template <> inline constexpr auto UserApiOf<struct CollectItemInfo> = UserApi::CollectItemInfo;
template <> inline constexpr auto UserApiOf<struct CollectItemUse> = UserApi::CollectItemUse;
template <> inline constexpr auto UserApiOf<struct CollectMypageSelect> = UserApi::CollectMypageSelect;
template <> inline constexpr auto UserApiOf<struct CollectRankingList> = UserApi::CollectRankingList;
// The list, the status and, near the end, `CollectRankingVoteChara` are three actions under
// "collect/ranking/", each with a record of its own.
template <> inline constexpr auto UserApiOf<struct CollectRankingVoteList> = UserApi::CollectRankingVoteList;
template <> inline constexpr auto UserApiOf<struct CollectRankingVoteStatus> = UserApi::CollectRankingVoteStatus;
template <> inline constexpr auto UserApiOf<struct CollectTouchSelect> = UserApi::CollectTouchSelect;
template <> inline constexpr auto UserApiOf<struct CollectUserStatus> = UserApi::CollectUserStatus;
template <> inline constexpr auto UserApiOf<struct CommuCharaList> = UserApi::CommuCharaList;
template <> inline constexpr auto UserApiOf<struct CommuCharaStatus> = UserApi::CommuCharaStatus;
// Of the deck actions, only getting, renting and the automatic choice have records. The saving
// ones are not paired.
template <> inline constexpr auto UserApiOf<struct DeckGet> = UserApi::DeckGet;
template <> inline constexpr auto UserApiOf<struct DeckRental> = UserApi::DeckRental;
template <> inline constexpr auto UserApiOf<struct DeckAuto> = UserApi::DeckAuto;
template <> inline constexpr auto UserApiOf<struct EntryflashGet> = UserApi::EntryflashGet;
template <> inline constexpr auto UserApiOf<struct EventBonusReceive> = UserApi::EventBonusReceive;
template <> inline constexpr auto UserApiOf<struct EventBonusSpecialitem> = UserApi::EventBonusSpecialitem;
template <> inline constexpr auto UserApiOf<struct EventCharaChange> = UserApi::EventCharaChange;
template <> inline constexpr auto UserApiOf<struct EventEpilogueGet> = UserApi::EventEpilogueGet;
template <> inline constexpr auto UserApiOf<struct EventFriendList> = UserApi::EventFriendList;
template <> inline constexpr auto UserApiOf<struct EventMinigameExec> = UserApi::EventMinigameExec;
// Without a named action this means "event/minigame/history". The plain, rookie, party and archive
// histories have actions but no record of their own here, so code that wants one of them must name
// the action or it asks for the event's.
template <> inline constexpr auto UserApiOf<struct MinigameHistory> = UserApi::EventMinigameHistory;
template <> inline constexpr auto UserApiOf<struct EventMinigameStart> = UserApi::EventMinigameStart;
// The same rule as for `MinigameHistory`: the default is the event's action, "event/minigame/top",
// and not `UserApi::MinigameTop`, although the names suggest that.
template <> inline constexpr auto UserApiOf<struct MinigameTop> = UserApi::EventMinigameTop;
template <> inline constexpr auto UserApiOf<struct EventRankingList> = UserApi::EventRankingList;
template <> inline constexpr auto UserApiOf<struct EventStoryCompleteMission> = UserApi::EventStoryCompleteMission;
template <> inline constexpr auto UserApiOf<struct EventStoryCompleteTicket> = UserApi::EventStoryCompleteTicket;
template <> inline constexpr auto UserApiOf<struct EventStoryList> = UserApi::EventStoryList;
template <> inline constexpr auto UserApiOf<struct EventStoryNextTicket> = UserApi::EventStoryNextTicket;
template <> inline constexpr auto UserApiOf<struct EventStoryValid> = UserApi::EventStoryValid;
// Easily confused with `UserEventStatus` below. This one is "event/user/status", the other is
// "user/eventstatus".
template <> inline constexpr auto UserApiOf<struct EventUserStatus> = UserApi::EventUserStatus;
template <> inline constexpr auto UserApiOf<struct FriendRecommendList> = UserApi::FriendRecommendList;
template <> inline constexpr auto UserApiOf<struct FriendFollowList> = UserApi::FriendFollowList;
template <> inline constexpr auto UserApiOf<struct FriendFollowerList> = UserApi::FriendFollowerList;
template <> inline constexpr auto UserApiOf<struct FriendStatus> = UserApi::FriendStatus;
template <> inline constexpr auto UserApiOf<struct FriendMessageList> = UserApi::FriendMessageList;
template <> inline constexpr auto UserApiOf<struct FriendMessageSend> = UserApi::FriendMessageSend;
// The three records for likes belong to paths under "friend/like/", though neither the records nor
// the actions mention friends. `LikeRead` is not paired.
template <> inline constexpr auto UserApiOf<struct LikeList> = UserApi::LikeList;
template <> inline constexpr auto UserApiOf<struct LikeReceive> = UserApi::LikeReceive;
template <> inline constexpr auto UserApiOf<struct LikeSend> = UserApi::LikeSend;
template <> inline constexpr auto UserApiOf<struct GachaExec> = UserApi::GachaExec;
// `GachaList` and `GachaDecide` share the key "gacha_cd", so only the action tells their rows
// apart.
template <> inline constexpr auto UserApiOf<struct GachaList> = UserApi::GachaList;
template <> inline constexpr auto UserApiOf<struct GachaDecide> = UserApi::GachaDecide;
template <> inline constexpr auto UserApiOf<struct ItemList> = UserApi::ItemList;
template <> inline constexpr auto UserApiOf<struct ItemUse> = UserApi::ItemUse;
template <> inline constexpr auto UserApiOf<struct LetterList> = UserApi::LetterList;
// The record has a capital S, the action does not.
template <> inline constexpr auto UserApiOf<struct LoginStampGet> = UserApi::LoginstampGet;
template <> inline constexpr auto UserApiOf<struct TotalLoginBonus> = UserApi::TotalLoginBonus;
// Unlike history and top, this is the plain action "minigame/exec". The event, rookie, party and
// archive versions each have a record of their own, so no caller has to name the action for them.
template <> inline constexpr auto UserApiOf<struct MinigameExec> = UserApi::MinigameExec;
template <> inline constexpr auto UserApiOf<struct MinigameStart> = UserApi::MinigameStart;
// The list of news is called `NewsData` as a record; `PrivateNewsList` keeps the name of its
// action.
template <> inline constexpr auto UserApiOf<struct NewsData> = UserApi::NewsList;
template <> inline constexpr auto UserApiOf<struct PanelChallengeGet> = UserApi::PanelMissionGet;
template <> inline constexpr auto UserApiOf<struct PanelChallengeReceivePresent> = UserApi::PanelMissionReceivePresent;
// Here the record does keep `PanelMission`, unlike the two `PanelChallenge` records above it.
template <> inline constexpr auto UserApiOf<struct PanelMissionInfo> = UserApi::PanelMissionInfo;
template <> inline constexpr auto UserApiOf<struct PresentDelete> = UserApi::PresentDelete;
template <> inline constexpr auto UserApiOf<struct PresentHistory> = UserApi::PresentHistory;
template <> inline constexpr auto UserApiOf<struct PresentList> = UserApi::PresentList;
template <> inline constexpr auto UserApiOf<struct PresentReceive> = UserApi::PresentReceive;
template <> inline constexpr auto UserApiOf<struct PrivateNewsList> = UserApi::PrivateNewsList;
template <> inline constexpr auto UserApiOf<struct RankingList> = UserApi::RankingList;
template <> inline constexpr auto UserApiOf<struct RookieBonusReceive> = UserApi::RookieBonusReceive;
template <> inline constexpr auto UserApiOf<struct RookieBonusSpecialitem> = UserApi::RookieBonusSpecialitem;
template <> inline constexpr auto UserApiOf<struct RookieCharaChange> = UserApi::RookieCharaChange;
template <> inline constexpr auto UserApiOf<struct RookieEpilogueGet> = UserApi::RookieEpilogueGet;
template <> inline constexpr auto UserApiOf<struct RookieMinigameExec> = UserApi::RookieMinigameExec;
// `RookieStoryCompleteMission` is an action without a record here, whereas the plain, event and
// archive stories pair both of their completing actions.
template <> inline constexpr auto UserApiOf<struct RookieStoryCompleteTicket> = UserApi::RookieStoryCompleteTicket;
template <> inline constexpr auto UserApiOf<struct RookieStoryList> = UserApi::RookieStoryList;
template <> inline constexpr auto UserApiOf<struct RookieStoryNextTicket> = UserApi::RookieStoryNextTicket;
template <> inline constexpr auto UserApiOf<struct RookieStoryValid> = UserApi::RookieStoryValid;
template <> inline constexpr auto UserApiOf<struct RookieUserStatus> = UserApi::RookieUserStatus;
template <> inline constexpr auto UserApiOf<struct ShopBuyItem> = UserApi::ShopBuyItem;
template <> inline constexpr auto UserApiOf<struct ShopGetLimitItem> = UserApi::ShopGetLimitItem;
template <> inline constexpr auto UserApiOf<struct ShopListBillingProduct> = UserApi::ShopListBillingProduct;
// Asks "shop/listcombinedsale" for the user; the master record `ShopCombinedsale` belongs to
// "shop/combinedsale".
template <> inline constexpr auto UserApiOf<struct ShopListCombinedsale> = UserApi::ShopListCombinedSale;
template <> inline constexpr auto UserApiOf<struct StillList> = UserApi::StillList;
template <> inline constexpr auto UserApiOf<struct StoryCompleteMission> = UserApi::StoryCompleteMission;
template <> inline constexpr auto UserApiOf<struct StoryCompleteTicket> = UserApi::StoryCompleteTicket;
template <> inline constexpr auto UserApiOf<struct StoryInit> = UserApi::StoryInit;
// Carries the prefix `User` to keep it apart from the master's `StoryListMst`; the action is plain
// `StoryList`.
template <> inline constexpr auto UserApiOf<struct UserStoryList> = UserApi::StoryList;
// The user's side of the special stories, at "story/listspecial". Their master data is
// `StorySpecialMst`, at "story/special".
template <> inline constexpr auto UserApiOf<struct StoryListSpecial> = UserApi::StoryListSpecial;
template <> inline constexpr auto UserApiOf<struct StoryStatus> = UserApi::StoryStatus;
template <> inline constexpr auto UserApiOf<struct SubscriptionStatus> = UserApi::SubscriptionStatus;
// The four takeover records write `TakeOver`, the actions `Takeover`.
template <> inline constexpr auto UserApiOf<struct TakeOverConfirm> = UserApi::TakeoverConfirm;
template <> inline constexpr auto UserApiOf<struct TakeOverExec> = UserApi::TakeoverExec;
template <> inline constexpr auto UserApiOf<struct TakeOverReserve> = UserApi::TakeoverReserve;
template <> inline constexpr auto UserApiOf<struct TakeOverSave> = UserApi::TakeoverSave;
// Both first-use records capitalise each word, while the actions end in `firstuse`. `TutorialSave`
// is not paired.
template <> inline constexpr auto UserApiOf<struct TutorialGetFirstUse> = UserApi::TutorialGetfirstuse;
template <> inline constexpr auto UserApiOf<struct TutorialSaveFirstUse> = UserApi::TutorialSavefirstuse;
template <> inline constexpr auto UserApiOf<struct UserBadge> = UserApi::UserBadge;
template <> inline constexpr auto UserApiOf<struct UserEventStatus> = UserApi::UserEventStatus;
template <> inline constexpr auto UserApiOf<struct UserGameStart> = UserApi::UserGameStart;
template <> inline constexpr auto UserApiOf<struct UserMypage> = UserApi::UserMypage;
template <> inline constexpr auto UserApiOf<struct UserStatus> = UserApi::UserStatus;
// A type and an action of its own, "user/statusmin". Asking for it does not bring a `UserStatus`.
template <> inline constexpr auto UserApiOf<struct UserStatusMin> = UserApi::UserStatusMin;
template <> inline constexpr auto UserApiOf<struct UserContactUs> = UserApi::UserContactUs;
template <> inline constexpr auto UserApiOf<struct UserCollectionBadge> = UserApi::UserCollectionBadge;
template <> inline constexpr auto UserApiOf<struct CharaAnnounce> = UserApi::CharaAnnounce;
template <> inline constexpr auto UserApiOf<struct BirthdayBonus> = UserApi::BirthdayBonus;
template <> inline constexpr auto UserApiOf<struct AdNetworkGet> = UserApi::AdNetworkGet;
template <> inline constexpr auto UserApiOf<struct AdNetworkSave> = UserApi::AdNetworkSave;
// The second half of the pair for `ShopItem`. It has to be a specialisation of `UserApiOf`, as
// `MasterApiOf` already has one for this record.
template <> inline constexpr auto UserApiOf<struct ShopItem> = UserApi::ShopItem;
template <> inline constexpr auto UserApiOf<struct CommuCharaLimitbreak> = UserApi::CommuCharaLimitbreak;
template <> inline constexpr auto UserApiOf<struct PartyUserStatus> = UserApi::PartyUserStatus;
template <> inline constexpr auto UserApiOf<struct PartyBonusEarlylist> = UserApi::PartyBonusEarlylist;
template <> inline constexpr auto UserApiOf<struct PartyBonusReceive> = UserApi::PartyBonusReceive;
template <> inline constexpr auto UserApiOf<struct PartyDeckRental> = UserApi::PartyDeckRental;
template <> inline constexpr auto UserApiOf<struct PartyMinigameExec> = UserApi::PartyMinigameExec;
template <> inline constexpr auto UserApiOf<struct PartyRankingList> = UserApi::PartyRankingList;
// The party's own action, "party/user/mypage", separate from `UserMypage` at "user/mypage".
template <> inline constexpr auto UserApiOf<struct PartyUserMypage> = UserApi::PartyUserMypage;
template <> inline constexpr auto UserApiOf<struct ArchiveEventList> = UserApi::ArchiveEventList;
template <> inline constexpr auto UserApiOf<struct ArchiveBonusReceive> = UserApi::ArchiveBonusReceive;
template <> inline constexpr auto UserApiOf<struct ArchiveBonusSpecialitem> = UserApi::ArchiveBonusSpecialitem;
template <> inline constexpr auto UserApiOf<struct ArchiveCharaChange> = UserApi::ArchiveCharaChange;
template <> inline constexpr auto UserApiOf<struct ArchiveEpilogueGet> = UserApi::ArchiveEpilogueGet;
template <> inline constexpr auto UserApiOf<struct ArchiveMinigameExec> = UserApi::ArchiveMinigameExec;
// The archive's records repeat the event's one for one where both exist, but are types of their
// own, so a template given an event record never asks for archive data.
template <> inline constexpr auto UserApiOf<struct ArchiveStoryCompleteMission> = UserApi::ArchiveStoryCompleteMission;
template <> inline constexpr auto UserApiOf<struct ArchiveStoryCompleteTicket> = UserApi::ArchiveStoryCompleteTicket;
template <> inline constexpr auto UserApiOf<struct ArchiveStoryList> = UserApi::ArchiveStoryList;
template <> inline constexpr auto UserApiOf<struct ArchiveStoryNextTicket> = UserApi::ArchiveStoryNextTicket;
template <> inline constexpr auto UserApiOf<struct ArchiveStoryValid> = UserApi::ArchiveStoryValid;
template <> inline constexpr auto UserApiOf<struct ArchiveUserStatus> = UserApi::ArchiveUserStatus;
// Partner rankings have a list and a status of their own and do not come with `EventRankingList`.
template <> inline constexpr auto UserApiOf<struct EventRankingPartnerList> = UserApi::EventRankingPartnerList;
template <> inline constexpr auto UserApiOf<struct EventRankingPartnerStatus> = UserApi::EventRankingPartnerStatus;
template <> inline constexpr auto UserApiOf<struct ExchangeExec> = UserApi::ExchangeExec;
template <> inline constexpr auto UserApiOf<struct ExchangeHistory> = UserApi::ExchangeHistory;
template <> inline constexpr auto UserApiOf<struct ExchangeList> = UserApi::ExchangeList;
template <> inline constexpr auto UserApiOf<struct CollectRankingVoteChara> = UserApi::CollectRankingVoteChara;
template <> inline constexpr auto UserApiOf<struct AdNetworkList> = UserApi::AdNetworkList;
// Of the title actions, the holder and the information have records; reading and setting a title
// are not paired.
template <> inline constexpr auto UserApiOf<struct TitleHolder> = UserApi::TitleHolder;
template <> inline constexpr auto UserApiOf<struct TitleInfo> = UserApi::TitleInfo;
template <> inline constexpr auto UserApiOf<struct PurchaseInfo> = UserApi::PurchaseInfo;
template <> inline constexpr auto UserApiOf<struct UserIdfa> = UserApi::UserIdfa;
// The name gives no hint of the path, which is "promotepackage/dailycheck"; the catalogue is the
// place to look it up.
template <> inline constexpr auto UserApiOf<struct MonthlySpecialDailyCheck> = UserApi::MonthlySpecialDailyCheck;
template <> inline constexpr auto UserApiOf<struct OauthStatus> = UserApi::OauthStatus;
template <> inline constexpr auto UserApiOf<struct OauthSNSCheck> = UserApi::OauthSNSCheck;
template <> inline constexpr auto UserApiOf<struct OauthFacebookLogin> = UserApi::OauthFacebookLogin;
template <> inline constexpr auto UserApiOf<struct OauthGoogleLogin> = UserApi::OauthGoogleLogin;
template <> inline constexpr auto UserApiOf<struct OauthAppleLogin> = UserApi::OauthAppleLogin;
// The one logout among the pairs. The other two login services have no such action in the
// catalogue.
template <> inline constexpr auto UserApiOf<struct OauthAppleLogout> = UserApi::OauthAppleLogout;
// clang-format on

}
