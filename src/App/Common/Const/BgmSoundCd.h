/*
 * Gives each screen a named cue, as compile-time text grouped by cue. Many screens share a cue yet
 * have constants of their own, so the music of one can change without touching the rest. For the
 * same reason a cue cannot be traced back to a single screen.
 */
#pragma once

/// Each screen's cue in the built-in music sheet.
namespace App::Common::Const::BgmSoundCd
{

inline constexpr char Title[] = "1001";

inline constexpr char StoryList[] = "1003";

// Play and result share 1004, while MinigameTop is 1002, so the cue changes on entering a game but
// not between play and result.
inline constexpr char MinigamePlay[] = "1004";
inline constexpr char MinigameResult[] = "1004";

// All four animation constants hold one cue, which differs from the 1027 of GachaTop and
// GachaResult. The value therefore changes on the way into the animation and again at the result.
inline constexpr char GachaAnimationPoint[] = "1005";
inline constexpr char GachaAnimationPointAnimationStart[] = "1005";
inline constexpr char GachaAnimationGold[] = "1005";
inline constexpr char GachaAnimationGoldAnimationStart[] = "1005";

// Only normal play has this cue; the party event's top, special-time and result screens are all
// 1002.
inline constexpr char PartyEventMinigamePlay[] = "1006";

// AvatarMission is not on this cue but on 1002.
inline constexpr char Avatar[] = "1013";

// Gacha and shop share this cue, so its value stays the same when going from one to the other.
inline constexpr char GachaTop[] = "1027";
inline constexpr char GachaResult[] = "1027";
inline constexpr char GachaOther[] = "1027";
inline constexpr char ShopTop[] = "1027";
inline constexpr char ShopOther[] = "1027";
inline constexpr char ShopScenarioSale[] = "1027";

// The cue shared by most screens; one added to this group has the same music as MyPage.
inline constexpr char MyPage[] = "1002";
inline constexpr char MinigameTop[] = "1002";
inline constexpr char ItemBoxTop[] = "1002";
inline constexpr char PresentBox[] = "1002";
inline constexpr char ConfigHelp[] = "1002";
inline constexpr char DownLoading[] = "1002";
inline constexpr char CollectionTop[] = "1002";
inline constexpr char CollectionSavedStory[] = "1002";
inline constexpr char CollectionStill[] = "1002";
inline constexpr char CollectionCard[] = "1002";
inline constexpr char CollectionLetter[] = "1002";
inline constexpr char CollectionMinitalk[] = "1002";
inline constexpr char CollectionCommuStory[] = "1002";
inline constexpr char CollectionTitle[] = "1002";
inline constexpr char FriendTop[] = "1002";
inline constexpr char FriendSearch[] = "1002";
inline constexpr char FriendList[] = "1002";
inline constexpr char FriendApprovalPending[] = "1002";
inline constexpr char FriendApplicate[] = "1002";
inline constexpr char FriendHistory[] = "1002";
inline constexpr char FriendBlacklist[] = "1002";
inline constexpr char Notice[] = "1002";
inline constexpr char ChangePartner[] = "1002";
inline constexpr char LoginBonus[] = "1002";
inline constexpr char TakeOver[] = "1002";
inline constexpr char Profile[] = "1002";
inline constexpr char Panelmission[] = "1002";
inline constexpr char Ranking[] = "1002";
inline constexpr char CardTop[] = "1002";
inline constexpr char CardDeckOrganizeTop[] = "1002";
inline constexpr char CardList[] = "1002";
inline constexpr char WorldView[] = "1002";
inline constexpr char CompleteTicket[] = "1002";
inline constexpr char Movie[] = "1002";
inline constexpr char ParameterMission[] = "1002";
inline constexpr char AvatarMission[] = "1002";
inline constexpr char CollectEvent[] = "1002";
inline constexpr char ScenarioEvent[] = "1002";
inline constexpr char ScenarioEventMinigameTop[] = "1002";
// Unlike MinigamePlay and PartyEventMinigamePlay, this play screen keeps the cue of its top and
// result screens.
inline constexpr char ScenarioEventMinigamePlay[] = "1002";
inline constexpr char ScenarioEventMinigamePlaySpTime[] = "1002";
inline constexpr char ScenarioEventMinigameResult[] = "1002";
inline constexpr char CharaAnnounce[] = "1002";
inline constexpr char LikeList[] = "1002";
inline constexpr char CommuList[] = "1002";
inline constexpr char CommuRoom[] = "1002";
inline constexpr char PartyEvent[] = "1002";
inline constexpr char PartyEventMinigameTop[] = "1002";
inline constexpr char PartyEventMinigamePlaySpTime[] = "1002";
inline constexpr char PartyEventMinigameResult[] = "1002";
inline constexpr char ArchiveEvent[] = "1002";
inline constexpr char AdList[] = "1002";

}

namespace App
{
namespace BgmSoundCd = Common::Const::BgmSoundCd;
}
