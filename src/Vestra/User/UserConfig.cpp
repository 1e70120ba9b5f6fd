/*
 * Gives each user setting a named getter and setter over a fixed key, using four ways of keeping
 * values. Most go through SaveValue and GetValue, which log the key and save on each write. A few
 * use Store() directly and neither log nor save. Hashes, fetch times and the friend search code go
 * to CustomPlayerPrefs and are flushed by their setters. The two user cache times are held in
 * memory only. ClearByInitUser builds on the other functions to reset a chosen part of all this.
 */
#include "Vestra/User/UserConfig.h"

#include "Engine/Core/Container.h"
#include "Vestra/User/PreferenceAccess.h"
#include "Vestra/Utilities/CustomPlayerPrefs.h"

#include <limits>

namespace Vestra::User::UserConfig
{

using namespace PreferenceAccess;
namespace CustomPlayerPrefs = Utilities::CustomPlayerPrefs;

namespace
{

// Never written to a store, so a new process begins with these values again. Until a setter runs,
// the getters return the largest 64-bit number; adding to it would overflow.
struct UserCacheTimes
{
    std::int64_t userCacheAtPerAll = std::numeric_limits<std::int64_t>::max();
    std::int64_t userCacheAtPerUser = std::numeric_limits<std::int64_t>::max();
};

}

std::string GetPlayerName(const std::string& defaultValue)
{
    return GetValue(UCPlayerName, defaultValue);
}

void SetPlayerName(const std::string& name)
{
    SaveValue(UCPlayerName, name);
}

int GetAccountBindType()
{
    const int type = GetValue(UCAccountBindType, 0);
    // Anything but 1 or 2 reads as 0: a stored 3 looks the same as a missing key.
    return type == 1 || type == 2 ? type : 0;
}

// Stores the number as given; the range is enforced only on reading.
void SetAccountBindType(int type)
{
    SaveValue(UCAccountBindType, type);
}

void DeleteAccountBindType()
{
    Delete(UCAccountBindType);
}

// Id, name and address are separate keys, here and for the other sign-in services. Storing all
// three means three saves, and replacing one leaves the others as they were.
std::string GetFacebookUserId(const std::string& defaultValue)
{
    return GetValue(UCFacebookUserId, defaultValue);
}

void SetFacebookUserId(const std::string& id)
{
    SaveValue(UCFacebookUserId, id);
}

std::string GetFacebookUserName(const std::string& defaultValue)
{
    return GetValue(UCFacebookUserName, defaultValue);
}

void SetFacebookUserName(const std::string& name)
{
    SaveValue(UCFacebookUserName, name);
}

std::string GetFacebookUserEmail(const std::string& defaultValue)
{
    return GetValue(UCFacebookUserEmail, defaultValue);
}

void SetFacebookUserEmail(const std::string& email)
{
    SaveValue(UCFacebookUserEmail, email);
}

std::string GetGoogleUserId(const std::string& defaultValue)
{
    return GetValue(UCGoogleUserId, defaultValue);
}

void SetGoogleUserId(const std::string& id)
{
    SaveValue(UCGoogleUserId, id);
}

std::string GetGoogleUserName(const std::string& defaultValue)
{
    return GetValue(UCGoogleUserName, defaultValue);
}

void SetGoogleUserName(const std::string& name)
{
    SaveValue(UCGoogleUserName, name);
}

std::string GetGoogleUserEmail(const std::string& defaultValue)
{
    return GetValue(UCGoogleUserEmail, defaultValue);
}

void SetGoogleUserEmail(const std::string& email)
{
    SaveValue(UCGoogleUserEmail, email);
}

std::string GetTwitterUserId()
{
    return GetValue(UCTwitterUserId, "");
}

void SetTwitterUserId(std::int64_t id)
{
    // Kept as decimal text because the integer overload takes an int, which is too small for large
    // ids such as 3000000000.
    SaveValue(UCTwitterUserId, std::to_string(id));
}

std::string GetTwitterUserName()
{
    return GetValue(UCTwitterUserName, "");
}

void SetTwitterUserName(const std::string& name)
{
    SaveValue(UCTwitterUserName, name);
}

std::string GetTwitterUserEmail()
{
    return GetValue(UCTwitterUserEmail, "");
}

void SetTwitterUserEmail(const std::string& email)
{
    SaveValue(UCTwitterUserEmail, email);
}

std::string GetAppleUserId()
{
    return GetValue(UCAppleUserId, "");
}

void SetAppleUserId(const std::string& id)
{
    SaveValue(UCAppleUserId, id);
}

// Each Apple entry has its own deletion, so removing them all takes three calls.
void DeleteAppleUserId()
{
    Delete(UCAppleUserId);
}

std::string GetAppleUserName()
{
    return GetValue(UCAppleUserName, "");
}

void SetAppleUserName(const std::string& name)
{
    SaveValue(UCAppleUserName, name);
}

void DeleteAppleUserName()
{
    Delete(UCAppleUserName);
}

std::string GetAppleUserEmail(const std::string& defaultValue)
{
    return GetValue(UCAppleUserEmail, defaultValue);
}

void SetAppleUserEmail(const std::string& email)
{
    SaveValue(UCAppleUserEmail, email);
}

void DeleteAppleUserEmail()
{
    Delete(UCAppleUserEmail);
}

// The last story position is spread over five keys: chapter, ticket, scene, kind and number in the
// chapter. Each setter saves only its own part, so a caller that moves the position has to update
// all the parts that change.
std::string GetLastStoryChapterCode()
{
    return GetValue(UCLastStoryChapterCode, "");
}

void SetLastStoryChapterCode(const std::string& code)
{
    SaveValue(UCLastStoryChapterCode, code);
}

std::string GetLastStoryTicketCode()
{
    return GetValue(UCLastStoryTicketCode, "");
}

void SetLastStoryTicketCode(const std::string& code)
{
    SaveValue(UCLastStoryTicketCode, code);
}

std::string GetLastStorySceneCode()
{
    return GetValue(UCLastStorySceneCode, "");
}

void SetLastStorySceneCode(const std::string& code)
{
    SaveValue(UCLastStorySceneCode, code);
}

int GetLastStoryKind()
{
    return GetValue(UCLastStoryKind, 0);
}

void SetLastStoryKind(int kind)
{
    SaveValue(UCLastStoryKind, kind);
}

int GetLastStoryTicketNoInChapter()
{
    return GetValue(UCLastStoryTicketNoInChapter, 0);
}

void SetLastStoryTicketNoInChapter(int number)
{
    SaveValue(UCLastStoryTicketNoInChapter, number);
}

bool GetOpeningMoviePlayedFlg()
{
    // The default has to stay false, because the bool GetValue returns true whenever its default
    // is true, whatever is stored.
    return GetValue(UCOpeningMoviePlayedFlg, false);
}

void SetOpeningMoviePlayedFlg(bool played)
{
    SaveValue(UCOpeningMoviePlayedFlg, played);
}

int GetStoryTextSpeed()
{
    // Without a stored speed the answer is 3.
    return GetValue(UCStoryTextSpeed, 3);
}

void SetStoryTextSpeed(int speed)
{
    SaveValue(UCStoryTextSpeed, speed);
}

std::string GetCompleteTicketResult(const std::string& key)
{
    // The stored key tells whose result is held. After saving under "A", a request for "B" gets an
    // empty string rather than A's result.
    if (GetValue(UCCompleteTicketResultKey, "") != key)
        return {};
    return GetValue(UCCompleteTicketResult, "");
}

// There is one slot for all keys, so a new result replaces the previous one.
void SetCompleteTicketResult(const std::string& key, const std::string& rawResult)
{
    SaveValue(UCCompleteTicketResultKey, key);
    SaveValue(UCCompleteTicketResult, rawResult);
}

void RemoveCompleteTicketResult()
{
    // Overwrites both entries with blanks; the keys themselves remain in the store.
    SetCompleteTicketResult("", "");
}

int GetCardListSortType()
{
    return GetValue(UCCardListSortType, 0);
}

void SetCardListSortType(int type)
{
    SaveValue(UCCardListSortType, type);
}

int GetMyPageSetCardListSortType()
{
    return GetValue(UCMyPageSetCardListSortType, 0);
}

void SetMyPageSetCardListSortType(int type)
{
    SaveValue(UCMyPageSetCardListSortType, type);
}

std::string GetFriendlist()
{
    // The fallback is the same constant that ClearByInitUser writes, so a reset list and a missing
    // one read alike.
    return GetValue(UCFriendlist, UCFriendlistDefault);
}

void SetFriendlist(const std::string& json)
{
    SaveValue(UCFriendlist, json);
}

int GetLastFriendmessage()
{
    return GetValue(UCFriendmessageTimestamp, UCFriendmessageTimestampDefault);
}

// The time is a plain int, so a 64-bit time must be narrowed by the caller.
void SetLastFriendmessage(int timestamp)
{
    SaveValue(UCFriendmessageTimestamp, timestamp);
}

int GetCollectEventSelectCharaModalLastPick(const std::string& eventCode)
{
    // The event code is put in front of the fixed key, which gives each event its own last pick.
    // The setter must build the key in the same way.
    return GetValue(eventCode + UCCollectEventSelectCharaModalLastPick, UCCollectEventSelectCharaModalLastPickDefault);
}

void SetCollectEventSelectCharaModalLastPick(const std::string& eventCode, int index)
{
    SaveValue(eventCode + UCCollectEventSelectCharaModalLastPick, index);
}

std::string GetCommuLimitBreakStartInfoList()
{
    return GetValue(UCCommuLimitBreakStartInfoList, "");
}

// The JSON is stored as plain text and is not checked here.
void SetCommuLimitBreakStartInfoList(const std::string& json)
{
    SaveValue(UCCommuLimitBreakStartInfoList, json);
}

std::string GetFilterAndSortTitleInfo()
{
    return GetValue(UCFilterAndSortTitleInfo, "");
}

void SetFilterAndSortTitleInfo(const std::string& json)
{
    SaveValue(UCFilterAndSortTitleInfo, json);
}

bool GetStoreReviewModalShowedFlg()
{
    return GetValue(UCStoreReviewModalShowedFlg, false);
}

void SetStoreReviewModalShowedFlg(bool shown)
{
    SaveValue(UCStoreReviewModalShowedFlg, shown);
}

std::string GetMinigameAllExecCheck()
{
    return GetValue(UCMinigameAllExecCheck, "");
}

void SetMinigameAllExecCheck(const std::string& timestamp)
{
    SaveValue(UCMinigameAllExecCheck, timestamp);
}

int GetMinigameAnimationSpeed()
{
    return GetValue(UCMinigameAnimationSpeed, 0);
}

void SetMinigameAnimationSpeed(int speed)
{
    SaveValue(UCMinigameAnimationSpeed, speed);
}

bool GetMinigameReleaseCardStory()
{
    // Read as an integer and compared with 1, which is what the bool overload in the setter writes
    // for true.
    return GetValue(UCMinigameReleaseCardStory, 0) == 1;
}

void SetMinigameReleaseCardStory(bool released)
{
    SaveValue(UCMinigameReleaseCardStory, released);
}

void RemoveAllTutorialFlags()
{
    // The whole list sits under one key, so a single deletion removes it.
    Delete(UCFirstTutorialKeyNameList);
}

int GetLastMypageRoundModalValue()
{
    // Reads the store directly, without a log line; -1 means that nothing has been stored.
    return Store().GetInt(UCLastMypageRoundModalValue, -1);
}

void SetLastMypageRoundModalValue(int value)
{
    // Changes the store without saving it. SaveValue and Delete save the whole store, so the next
    // of those calls covers this value too.
    Store().SetInt(UCLastMypageRoundModalValue, value);
}

void DeleteLastMypageRoundModalValue()
{
    Store().DeleteKey(UCLastMypageRoundModalValue);
}

bool GetParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode)
{
    // Only one mission code is held for each character. Once "m2" replaces "m1", a check for "m1"
    // is false again.
    return Store().GetString(PerChara(UCParameterMissionCanClearCheck, charaCode), "") == missionCode;
}

void SetParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode)
{
    Store().SetString(PerChara(UCParameterMissionCanClearCheck, charaCode), missionCode);
}

bool GetPermissionPostNotifications()
{
    // The flag is the text "True" or "False" and the comparison is exact, so "true" or "1" would
    // read as false, as does a missing key.
    return Store().GetString(UCPermissionPostNotifications, "False") == "True";
}

void SetPermissionPostNotifications(bool granted)
{
    Store().SetString(UCPermissionPostNotifications, granted ? "True" : "False");
}

std::string GetResourceHash()
{
    return CustomPlayerPrefs::GetString(UCResourceHash);
}

void SetResourceHash(const std::string& hash)
{
    CustomPlayerPrefs::SetString(UCResourceHash, hash);
    // Setting and flushing are separate steps in CustomPlayerPrefs, so each setter that uses it
    // ends with a flush.
    CustomPlayerPrefs::Flush();
}

std::string GetMasterAPIHash()
{
    return CustomPlayerPrefs::GetString(UCMasterAPIHash);
}

void SetMasterAPIHash(const std::string& hash)
{
    CustomPlayerPrefs::SetString(UCMasterAPIHash, hash);
    CustomPlayerPrefs::Flush();
}

std::int64_t GetMasterTenkTime()
{
    return CustomPlayerPrefs::GetLong(UCTenkTime);
}

void SetMasterTenkTime(std::int64_t time)
{
    CustomPlayerPrefs::SetLong(UCTenkTime, time);
    CustomPlayerPrefs::Flush();
}

std::int64_t GetAPITenkTime(const std::string& actionPath)
{
    // The path goes in front of the key that the master time uses alone, so each path has its own
    // time and an empty path would share the master's.
    return CustomPlayerPrefs::GetLong(actionPath + UCTenkTime);
}

void SetAPITenkTime(const std::string& actionPath, std::int64_t time)
{
    CustomPlayerPrefs::SetLong(actionPath + UCTenkTime, time);
    CustomPlayerPrefs::Flush();
}

std::string GetFrinendSearchCode(const std::string& defaultValue)
{
    // The key is tested first because this GetString call takes no default.
    return CustomPlayerPrefs::HasKey(UCFriendSearchCode) ? CustomPlayerPrefs::GetString(UCFriendSearchCode)
                                                         : defaultValue;
}

void SetFriendSearchCode(const std::string& code)
{
    CustomPlayerPrefs::SetString(UCFriendSearchCode, code);
    CustomPlayerPrefs::Flush();
}

std::int64_t GetUserCacheAtPerAll()
{
    return Service<UserCacheTimes>().userCacheAtPerAll;
}

void SetUserCacheAtPerAll(std::int64_t time)
{
    // Changes memory only; there is nothing to save or flush.
    Service<UserCacheTimes>().userCacheAtPerAll = time;
}

std::int64_t GetUserCacheAtPerUser()
{
    return Service<UserCacheTimes>().userCacheAtPerUser;
}

void SetUserCacheAtPerUser(std::int64_t time)
{
    Service<UserCacheTimes>().userCacheAtPerUser = time;
}

// Resets the name, search code, tutorial list, three story codes, friend data and the round value.
// Sign-in data, text speed, sort types, hashes and fetch times stay, as do the last story kind and
// number. The steps take effect one by one, so a new per-user setting has to be added here if it
// should not outlive the user.
void ClearByInitUser()
{
    SetPlayerName("");
    SetFriendSearchCode("");
    RemoveAllTutorialFlags();
    SetLastStoryChapterCode("");
    SetLastStoryTicketCode("");
    SetLastStorySceneCode("");
    SetFriendlist(UCFriendlistDefault);
    SetLastFriendmessage(UCFriendmessageTimestampDefault);
    DeleteLastMypageRoundModalValue();
}

}
