/*
 * Names the values that the app remembers about its player and screens, and declares the typed
 * functions that read and write them. The constants give the text under which a value is kept;
 * callers work through the functions instead. The functions are grouped by how a value is kept:
 * some wait for the store's next save, some are flushed at once, and some live in memory, which
 * decides what survives a sudden end of the app. Structured values such as the friend list pass
 * through as JSON text, so parsing is left to the caller.
 */
#pragma once

#include <cstdint>
#include <string>

/// The framework's per-device settings: one key and one pair of accessors each.
namespace Vestra::User::UserConfig
{

// The texts below are what saved values are found by on a device. A constant can be renamed
// freely, but a changed text leaves the value saved under the old one unread.
inline constexpr char UCPlayerName[] = "player_name";
inline constexpr char UCAccountBindType[] = "account_bind_type";
inline constexpr char UCFacebookUserId[] = "facebook_user_id";
inline constexpr char UCFacebookUserName[] = "facebook_user_name";
inline constexpr char UCFacebookUserEmail[] = "facebook_user_email";
inline constexpr char UCGoogleUserId[] = "google_user_id";
inline constexpr char UCGoogleUserName[] = "google_user_name";
inline constexpr char UCGoogleUserEmail[] = "google_user_email";
inline constexpr char UCTwitterUserId[] = "twitter_user_id";
inline constexpr char UCTwitterUserName[] = "twitter_user_name";
inline constexpr char UCTwitterUserEmail[] = "twitter_user_email";
inline constexpr char UCAppleUserId[] = "apple_user_id";
inline constexpr char UCAppleUserName[] = "apple_user_name";
inline constexpr char UCAppleUserEmail[] = "apple_user_email";
// Chapter, ticket, scene, kind and number are five separate values that together describe one
// place in the stories, so a caller that moves the place has to write each one that changed.
inline constexpr char UCLastStoryChapterCode[] = "last_story_chapter_cd";
inline constexpr char UCLastStoryTicketCode[] = "last_story_ticket_cd";
inline constexpr char UCLastStorySceneCode[] = "last_story_scene_cd";
inline constexpr char UCLastStoryKind[] = "last_story_kind";
inline constexpr char UCLastStoryTicketNoInChapter[] = "last_story_ticket_no_in_chapter";
inline constexpr char UCOpeningMoviePlayedFlg[] = "movie_play_flg";
inline constexpr char UCStoryTextSpeed[] = "story_text_speed";
// Holds what the saved result belongs to, apart from the result itself, so that a read can tell a
// result saved for something else.
inline constexpr char UCCompleteTicketResultKey[] = "complete_ticket_result_key";
inline constexpr char UCCompleteTicketResult[] = "complete_ticket_result";
inline constexpr char UCCardListSortType[] = "card_list_sort_type";
// A key of its own keeps this sort choice apart from that of the card list, so changing one does
// not alter the other.
inline constexpr char UCMyPageSetCardListSortType[] = "mypage_set_card_list_sort_type";
// The leading underscore is part of the stored text, as is the mixed case of the next key; tidying
// either would cut off values already saved.
inline constexpr char UCFriendlist[] = "_friendlist";
inline constexpr char UCFriendmessageTimestamp[] = "_lastFriendmessageTimestamp";
inline constexpr char UCCollectEventSelectCharaModalLastPick[] = "_collect_event_select_chara_modal_last_pick";
inline constexpr char UCCommuLimitBreakStartInfoList[] = "commu_limit_break_start_info_list";
inline constexpr char UCFilterAndSortTitleInfo[] = "filter_and_sort_title_info";
inline constexpr char UCStoreReviewModalShowedFlg[] = "store_review_modal_show_flg";
inline constexpr char UCMinigameAllExecCheck[] = "minigame_all_exec_check_confirm";
inline constexpr char UCMinigameAnimationSpeed[] = "minigame_animation_speed";
inline constexpr char UCMinigameReleaseCardStory[] = "minigame_release_card_story";
inline constexpr char UCFirstTutorialKeyNameList[] = "first_tutorial_key_name_list";
inline constexpr char UCLastMypageRoundModalValue[] = "last_mypage_round_modal_value";
inline constexpr char UCParameterMissionCanClearCheck[] = "parameter_mission_can_clear_check_modal_value";
inline constexpr char UCPermissionPostNotifications[] = "permission_post_notifications";
inline constexpr char UCResourceHash[] = "resource_hash";
inline constexpr char UCMasterAPIHash[] = "master_api_hash";
inline constexpr char UCTenkTime[] = "tenk_time";
inline constexpr char UCFriendSearchCode[] = "friend_search_code";

// A valid JSON document, the empty object, which a parser accepts where it would reject an empty
// text.
inline constexpr char UCFriendlistDefault[] = "{}";
// Lies below any time counted up from zero, so it can be told from a stored 0.
inline constexpr int UCFriendmessageTimestampDefault = -1;
// No index counted from 0 can equal it, so "nothing picked" stays distinct from a pick of the
// first entry.
inline constexpr int UCCollectEventSelectCharaModalLastPickDefault = -1;

// The player and the bound accounts
std::string GetPlayerName(const std::string& defaultValue = {});
// UserTakeoverRecovery calls this with the name of an account that was taken over, and skips the
// call when that name is empty.
void SetPlayerName(const std::string& name);
/// 0 none, 1 Facebook, 2 Google.
int GetAccountBindType();
// Takes a plain int, so the compiler does not hold callers to the listed values.
void SetAccountBindType(int type);
void DeleteAccountBindType();
std::string GetFacebookUserId(const std::string& defaultValue = {});
void SetFacebookUserId(const std::string& id);
std::string GetFacebookUserName(const std::string& defaultValue = {});
void SetFacebookUserName(const std::string& name);
std::string GetFacebookUserEmail(const std::string& defaultValue = {});
void SetFacebookUserEmail(const std::string& email);
std::string GetGoogleUserId(const std::string& defaultValue = {});
void SetGoogleUserId(const std::string& id);
std::string GetGoogleUserName(const std::string& defaultValue = {});
void SetGoogleUserName(const std::string& name);
std::string GetGoogleUserEmail(const std::string& defaultValue = {});
void SetGoogleUserEmail(const std::string& email);
std::string GetTwitterUserId();
// The id goes in as a 64-bit number and comes out as text, unlike the Facebook, Google and Apple
// ids, which are text both ways. A caller that compares the two has to convert one side first.
void SetTwitterUserId(std::int64_t id);
std::string GetTwitterUserName();
void SetTwitterUserName(const std::string& name);
std::string GetTwitterUserEmail();
void SetTwitterUserEmail(const std::string& email);
std::string GetAppleUserId();
void SetAppleUserId(const std::string& id);
// Apple's id, name and email each have their own deletion, so forgetting all three takes three
// calls.
void DeleteAppleUserId();
std::string GetAppleUserName();
void SetAppleUserName(const std::string& name);
void DeleteAppleUserName();
std::string GetAppleUserEmail(const std::string& defaultValue = {});
void SetAppleUserEmail(const std::string& email);
void DeleteAppleUserEmail();

// Stories
std::string GetLastStoryChapterCode();
void SetLastStoryChapterCode(const std::string& code);
std::string GetLastStoryTicketCode();
void SetLastStoryTicketCode(const std::string& code);
std::string GetLastStorySceneCode();
void SetLastStorySceneCode(const std::string& code);
int GetLastStoryKind();
void SetLastStoryKind(int kind);
int GetLastStoryTicketNoInChapter();
void SetLastStoryTicketNoInChapter(int number);
bool GetOpeningMoviePlayedFlg();
void SetOpeningMoviePlayedFlg(bool played);
int GetStoryTextSpeed();
void SetStoryTextSpeed(int speed);
/// Empty unless the saved result was saved under `key`.
std::string GetCompleteTicketResult(const std::string& key);
// The later read has to present the same key: a result saved under "A" and asked for with "B"
// comes back empty.
void SetCompleteTicketResult(const std::string& key, const std::string& rawResult);
// Takes no key, so it removes the saved result whichever key it was saved under.
void RemoveCompleteTicketResult();

// Choices that screens remember
int GetCardListSortType();
void SetCardListSortType(int type);
int GetMyPageSetCardListSortType();
void SetMyPageSetCardListSortType(int type);
std::string GetFriendlist();
void SetFriendlist(const std::string& json);
int GetLastFriendmessage();
// The timestamp has to fit an int, while the times further down are 64-bit. Milliseconds since
// 1970, for example, would not fit.
void SetLastFriendmessage(int timestamp);
int GetCollectEventSelectCharaModalLastPick(const std::string& eventCode);
// An index stays meaningful only while the list it points into keeps its order, so check it
// against the current size before use.
void SetCollectEventSelectCharaModalLastPick(const std::string& eventCode, int index);
std::string GetCommuLimitBreakStartInfoList();
void SetCommuLimitBreakStartInfoList(const std::string& json);
std::string GetFilterAndSortTitleInfo();
void SetFilterAndSortTitleInfo(const std::string& json);
bool GetStoreReviewModalShowedFlg();
void SetStoreReviewModalShowedFlg(bool shown);
std::string GetMinigameAllExecCheck();
// Takes a timestamp as text, not a flag, although the name reads like a yes or no.
void SetMinigameAllExecCheck(const std::string& timestamp);
int GetMinigameAnimationSpeed();
void SetMinigameAnimationSpeed(int speed);
bool GetMinigameReleaseCardStory();
void SetMinigameReleaseCardStory(bool released);
void RemoveAllTutorialFlags();

// These reach the disk with the store's next save
int GetLastMypageRoundModalValue();
void SetLastMypageRoundModalValue(int value);
void DeleteLastMypageRoundModalValue();
bool GetParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode);
// There is no value parameter: the call can only record the check for this pair of codes, not take
// it back.
void SetParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode);
bool GetPermissionPostNotifications();
void SetPermissionPostNotifications(bool granted);

// What the network layer depends on: kept in `CustomPlayerPrefs` and flushed at once
std::string GetResourceHash();
// Setting an equal hash again does not by itself cause a file write, because CustomPlayerPrefs
// leaves its table unmarked and its Flush then returns early.
void SetResourceHash(const std::string& hash);
std::string GetMasterAPIHash();
void SetMasterAPIHash(const std::string& hash);
std::int64_t GetMasterTenkTime();
// CustomPlayerPrefs keeps the type with the value, so a time stored as a long must be read as a
// long; GetInt on it would give 0.
void SetMasterTenkTime(std::int64_t time);
std::int64_t GetAPITenkTime(const std::string& actionPath);
// The action path keeps the times of different API calls apart; the master time above needs no
// path.
void SetAPITenkTime(const std::string& actionPath, std::int64_t time);
std::string GetFrinendSearchCode(const std::string& defaultValue = {});
void SetFriendSearchCode(const std::string& code);

// In memory only
std::int64_t GetUserCacheAtPerAll();
void SetUserCacheAtPerAll(std::int64_t time);
std::int64_t GetUserCacheAtPerUser();
void SetUserCacheAtPerUser(std::int64_t time);

/// Forgets what belongs to the previous player of this device.
void ClearByInitUser();

}
