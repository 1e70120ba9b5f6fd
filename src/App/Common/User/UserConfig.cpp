/*
 * Every setting is a pair of free functions over one shared key-value store. The keys come from
 * the header and no copy is kept here, so a getter sees what the last setter wrote. When a key is
 * absent the getter returns a fallback, which is how callers learn that nothing is stored. Most
 * setters only change the store; the card rental sort order and the two agreements go through
 * `GetValue` and `SaveValue` instead. `ClearByInitUser` puts a chosen set of values back to their
 * fallbacks when the player changes.
 */
#include "App/Common/User/UserConfig.h"

#include "App/Common/User/MinorsPrefs.h"
#include "Vestra/User/UserConfig.h"

namespace App::Common::User::UserConfig
{

using Vestra::User::PreferenceAccess::PerChara;
using Vestra::User::PreferenceAccess::Store;

// -1 stands for "not shown yet", as no real server time is negative. Test for it before doing date
// arithmetic, because read as Unix seconds it is a valid moment one second before the epoch.
int GetScenarioEventFeverModalLastShowTimestamp()
{
    return Store().GetInt(UCScenarioEventFeverModalLastShowTimestamp, -1);
}

// The time waits in the store until something saves it. If the app dies before that, the popup can
// count as not shown again.
void SetScenarioEventFeverModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCScenarioEventFeverModalLastShowTimestamp, timestamp);
}

// The code is kept apart from the time of showing, so a caller can tell a new fever from the last
// one even when both fall on the same day.
std::string GetScenarioEventFeverModalLastShowFeverCode()
{
    return Store().GetString(UCScenarioEventFeverModalLastShowFeverCode, "");
}

// Only the newest code is kept: after "A" and then "B" the getter returns "B", and nothing tells
// that "A" was ever shown.
void SetScenarioEventFeverModalLastShowFeverCode(const std::string& code)
{
    Store().SetString(UCScenarioEventFeverModalLastShowFeverCode, code);
}

// The fallback lies before any real end time, so a test such as `end < now` is also true when no
// fever was recorded.
int GetScenarioEventFeverModalLastShowFeverEndTimestamp()
{
    return Store().GetInt(UCScenarioEventFeverModalLastShowFeverEndTimestamp, -1);
}

// Leaves the show time and the code as they were. A caller that records a whole showing has to
// call all three setters.
void SetScenarioEventFeverModalLastShowFeverEndTimestamp(int timestamp)
{
    Store().SetInt(UCScenarioEventFeverModalLastShowFeverEndTimestamp, timestamp);
}

// Collect events have three keys of their own, so showing the scenario popup does not change what
// is read here.
int GetCollectEventFeverModalLastShowTimestamp()
{
    return Store().GetInt(UCCollectEventFeverModalLastShowTimestamp, -1);
}

void SetCollectEventFeverModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCCollectEventFeverModalLastShowTimestamp, timestamp);
}

std::string GetCollectEventFeverModalLastShowFeverCode()
{
    return Store().GetString(UCCollectEventFeverModalLastShowFeverCode, "");
}

void SetCollectEventFeverModalLastShowFeverCode(const std::string& code)
{
    Store().SetString(UCCollectEventFeverModalLastShowFeverCode, code);
}

int GetCollectEventFeverModalLastShowFeverEndTimestamp()
{
    return Store().GetInt(UCCollectEventFeverModalLastShowFeverEndTimestamp, -1);
}

void SetCollectEventFeverModalLastShowFeverEndTimestamp(int timestamp)
{
    Store().SetInt(UCCollectEventFeverModalLastShowFeverEndTimestamp, timestamp);
}

int GetRookieEventFeverModalLastShowTimestamp()
{
    return Store().GetInt(UCRookieEventFeverModalLastShowTimestamp, -1);
}

void SetRookieEventFeverModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCRookieEventFeverModalLastShowTimestamp, timestamp);
}

std::string GetRookieEventFeverModalLastShowFeverCode()
{
    return Store().GetString(UCRookieEventFeverModalLastShowFeverCode, "");
}

void SetRookieEventFeverModalLastShowFeverCode(const std::string& code)
{
    Store().SetString(UCRookieEventFeverModalLastShowFeverCode, code);
}

int GetRookieEventFeverModalLastShowFeverEndTimestamp()
{
    return Store().GetInt(UCRookieEventFeverModalLastShowFeverEndTimestamp, -1);
}

void SetRookieEventFeverModalLastShowFeverEndTimestamp(int timestamp)
{
    Store().SetInt(UCRookieEventFeverModalLastShowFeverEndTimestamp, timestamp);
}

// Party events follow the same three-part pattern. A change to the meaning of one part has to be
// made for the scenario, collect, rookie and party groups alike, since they share no code.
int GetPartyEventFeverModalLastShowTimestamp()
{
    return Store().GetInt(UCPartyEventFeverModalLastShowTimestamp, -1);
}

void SetPartyEventFeverModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCPartyEventFeverModalLastShowTimestamp, timestamp);
}

std::string GetPartyEventFeverModalLastShowFeverCode()
{
    return Store().GetString(UCPartyEventFeverModalLastShowFeverCode, "");
}

void SetPartyEventFeverModalLastShowFeverCode(const std::string& code)
{
    Store().SetString(UCPartyEventFeverModalLastShowFeverCode, code);
}

int GetPartyEventFeverModalLastShowFeverEndTimestamp()
{
    return Store().GetInt(UCPartyEventFeverModalLastShowFeverEndTimestamp, -1);
}

void SetPartyEventFeverModalLastShowFeverEndTimestamp(int timestamp)
{
    Store().SetInt(UCPartyEventFeverModalLastShowFeverEndTimestamp, timestamp);
}

// The fallback is 0 here, not the -1 of the fever popups. Subtracting it from the current time
// gives the whole Unix time, so an "enough time has passed" test succeeds, but a test for -1 does
// not notice the missing value.
int GetSpecialBillingModalLastShowTimestamp()
{
    return Store().GetInt(UCSpecialBillingModalLastShowTimestamp, 0);
}

void SetSpecialBillingModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCSpecialBillingModalLastShowTimestamp, timestamp);
}

int GetSpecialCombinedSaleModalLastShowTimestamp()
{
    return Store().GetInt(UCSpecialCombinedSaleModalLastShowTimestamp, 0);
}

void SetSpecialCombinedSaleModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCSpecialCombinedSaleModalLastShowTimestamp, timestamp);
}

int GetSpecialCardSaleModalLastShowTimestamp()
{
    return Store().GetInt(UCSpecialCardSaleModalLastShowTimestamp, 0);
}

void SetSpecialCardSaleModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCSpecialCardSaleModalLastShowTimestamp, timestamp);
}

int GetSpecialRookieCardSaleModalLastShowTimestamp()
{
    return Store().GetInt(UCSpecialRookieCardSaleModalLastShowTimestamp, 0);
}

void SetSpecialRookieCardSaleModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCSpecialRookieCardSaleModalLastShowTimestamp, timestamp);
}

// From here on the popup times fall back to -1 again. Code that serves both these and the four
// sale popups above has to take 0 and -1 alike for "not shown", for instance by testing `<= 0`.
int GetMonthlySpecialSaleModalLastShowTimestamp()
{
    return Store().GetInt(UCMonthlySpecialSaleModalLastShowTimestamp, -1);
}

void SetMonthlySpecialSaleModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCMonthlySpecialSaleModalLastShowTimestamp, timestamp);
}

int GetResidentCombinedSaleModalLastShowTimestamp()
{
    return Store().GetInt(UCResidentCombinedSaleModalLastShowTimestamp, -1);
}

void SetResidentCombinedSaleModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCResidentCombinedSaleModalLastShowTimestamp, timestamp);
}

int GetPersonalCombinedSaleModalLastShowTimestamp()
{
    return Store().GetInt(UCPersonalCombinedSaleModalLastShowTimestamp, -1);
}

void SetPersonalCombinedSaleModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCPersonalCombinedSaleModalLastShowTimestamp, timestamp);
}

int GetRookieEventPromoteModalLastShowTimestamp()
{
    return Store().GetInt(UCRookieEventPromoteModalLastShowTimestamp, -1);
}

void SetRookieEventPromoteModalLastShowTimestamp(int timestamp)
{
    Store().SetInt(UCRookieEventPromoteModalLastShowTimestamp, timestamp);
}

// Holds one event code and not a list. After "e1" and then "e2" were stored, only "e2" compares
// equal, so "e1" looks unread again.
std::string GetScenarioEventReadPrologueEventCd()
{
    return Store().GetString(UCScenarioEventReadPrologueEventCd, "");
}

void SetScenarioEventReadPrologueEventCd(const std::string& eventCd)
{
    Store().SetString(UCScenarioEventReadPrologueEventCd, eventCd);
}

std::string GetCollectEventReadPrologueEventCd()
{
    return Store().GetString(UCCollectEventReadPrologueEventCd, "");
}

void SetCollectEventReadPrologueEventCd(const std::string& eventCd)
{
    Store().SetString(UCCollectEventReadPrologueEventCd, eventCd);
}

std::string GetPartyEventReadPrologueEventCd()
{
    return Store().GetString(UCPartyEventReadPrologueEventCd, "");
}

void SetPartyEventReadPrologueEventCd(const std::string& eventCd)
{
    Store().SetString(UCPartyEventReadPrologueEventCd, eventCd);
}

// Falls back to 1, so the count starts at the first ticket without anyone having to write a
// starting value.
int GetScenarioEventNextTicketNo()
{
    return Store().GetInt(UCScenarioEventNextTicketNo, 1);
}

// Stores the number as given. Neither a step backwards nor a number past the last ticket is
// refused, so the caller does the counting.
void SetScenarioEventNextTicketNo(int number)
{
    Store().SetInt(UCScenarioEventNextTicketNo, number);
}

int GetArchiveEventNextTicketNo()
{
    return Store().GetInt(UCArchiveEventNextTicketNo, 1);
}

void SetArchiveEventNextTicketNo(int number)
{
    Store().SetInt(UCArchiveEventNextTicketNo, number);
}

// -1 means that no deck number is stored; it must not reach code that uses the number as an index.
int GetPartyEventDeckNo()
{
    return Store().GetInt(UCPartyEventDeckNo, -1);
}

void SetPartyEventDeckNo(int number)
{
    Store().SetInt(UCPartyEventDeckNo, number);
}

// One mission code is stored per character, and the result is a comparison with it. With "m1"
// stored for a character, asking for "m1" gives true and "m2" false; another character has another
// key and is not affected.
bool GetScenarioEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode)
{
    return Store().GetString(PerChara(UCScenarioEventParameterMissionCanClearCheck, charaCode), "") == missionCode;
}

// Overwrites the character's earlier mission, so at most one is armed at a time. Storing an empty
// string disarms it, as no real mission code equals that.
void SetScenarioEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode)
{
    Store().SetString(PerChara(UCScenarioEventParameterMissionCanClearCheck, charaCode), missionCode);
}

// The rookie base key keeps this apart from the scenario notice: the same character can have one
// mission armed in each.
bool GetRookieEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode)
{
    return Store().GetString(PerChara(UCRookieEventParameterMissionCanClearCheck, charaCode), "") == missionCode;
}

void SetRookieEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode)
{
    Store().SetString(PerChara(UCRookieEventParameterMissionCanClearCheck, charaCode), missionCode);
}

bool GetArchiveEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode)
{
    return Store().GetString(PerChara(UCArchiveEventParameterMissionCanClearCheck, charaCode), "") == missionCode;
}

void SetArchiveEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode)
{
    Store().SetString(PerChara(UCArchiveEventParameterMissionCanClearCheck, charaCode), missionCode);
}

std::string GetScenarioEventCompleteTicketResultSignature()
{
    return Store().GetString(UCScenarioEventCompleteTicketResultSignature, "");
}

// Writes the tag alone. Until the result is written too, the new tag stands beside the old JSON,
// so the two calls belong together.
void SetScenarioEventCompleteTicketResultSignature(const std::string& signature)
{
    Store().SetString(UCScenarioEventCompleteTicketResultSignature, signature);
}

// Returns the JSON unparsed and does not look at the signature; comparing that is up to the
// caller. An empty string is not valid JSON, so check for it before parsing.
std::string GetScenarioEventCompleteTicketResult()
{
    return Store().GetString(UCScenarioEventCompleteTicketResult, "");
}

void SetScenarioEventCompleteTicketResult(const std::string& json)
{
    Store().SetString(UCScenarioEventCompleteTicketResult, json);
}

std::string GetArchiveEventCompleteTicketResultSignature()
{
    return Store().GetString(UCArchiveEventCompleteTicketResultSignature, "");
}

void SetArchiveEventCompleteTicketResultSignature(const std::string& signature)
{
    Store().SetString(UCArchiveEventCompleteTicketResultSignature, signature);
}

std::string GetArchiveEventCompleteTicketResult()
{
    return Store().GetString(UCArchiveEventCompleteTicketResult, "");
}

void SetArchiveEventCompleteTicketResult(const std::string& json)
{
    Store().SetString(UCArchiveEventCompleteTicketResult, json);
}

// 0 doubles as the fallback and as a possible stored type, so the caller cannot tell a player who
// chose type 0 from one who never chose.
int GetCardRentalListSortType()
{
    return GetValue(UCCardRentalListSortType, 0);
}

void SetCardRentalListSortType(int type)
{
    SaveValue(UCCardRentalListSortType, type);
}

// The caller picks the fallback, so it should be a text that cannot be mistaken for a real
// keyword.
std::string GetAgreeTermsOfService(const std::string& defaultValue)
{
    return GetValue(UCAgreeTermsOfService, defaultValue);
}

void SetAgreeTermsOfService(const std::string& keyword)
{
    SaveValue(UCAgreeTermsOfService, keyword);
}

// Has its own key, so agreeing to the general terms does not count as agreeing to these.
std::string GetAgreeSubscriptionTermsOfService(const std::string& defaultValue)
{
    return GetValue(UCAgreeSubscriptionTermsOfService, defaultValue);
}

void SetAgreeSubscriptionTermsOfService(const std::string& keyword)
{
    SaveValue(UCAgreeSubscriptionTermsOfService, keyword);
}

void ClearByInitUser()
{
    // The full qualification is needed: an unqualified call would find this very function and
    // recurse without end.
    Vestra::User::UserConfig::ClearByInitUser();
    // The age and consent records have their own functions, and none of the resets below reaches
    // them.
    MinorsPrefs::ClearData();
    // These values are overwritten, not removed. Each reset writes exactly what its getter falls
    // back to, so readers cannot tell a cleared value from one never stored. If a getter's
    // fallback changes, its reset here has to change with it.
    SetScenarioEventFeverModalLastShowTimestamp(-1);
    SetScenarioEventFeverModalLastShowFeverCode("");
    // The tag and its JSON are emptied as a pair, so that neither is left to be matched with the
    // next player's half.
    SetScenarioEventCompleteTicketResultSignature("");
    SetScenarioEventCompleteTicketResult("");
    SetCollectEventFeverModalLastShowTimestamp(-1);
    SetCollectEventFeverModalLastShowFeverCode("");
    SetRookieEventPromoteModalLastShowTimestamp(-1);
    SetArchiveEventCompleteTicketResultSignature("");
    SetArchiveEventCompleteTicketResult("");
}

}
