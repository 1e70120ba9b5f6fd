/*
 * Names the store keys of the game's settings and declares the functions that read and write them.
 * There is no object to create or pass around, because the state lives in the shared store behind
 * `PreferenceAccess`. A getter answers with a fallback when nothing is stored, and the fallback
 * differs between groups, so check it before comparing. The re-exported `GetValue` and `SaveValue`
 * let callers use a key through this namespace without a function of its own.
 */
#pragma once

#include "Vestra/User/PreferenceAccess.h"

#include <string>

/// The game's per-device state. Time stamps are server Unix seconds, stored in 32 bits.
namespace App::Common::User::UserConfig
{

// The text, not the constant's name, finds the value on a device. A constant can be renamed
// freely, but a changed text leaves the old value behind under its old key, and the getter then
// returns its fallback as if nothing had been stored.
inline constexpr char UCScenarioEventFeverModalLastShowTimestamp[] = "scenario_event_fever_modal_last_show_timestamp";
// The text says `last_fever_code`, without the "show" of the constant's name. Take the text from
// here and do not derive it from the name.
inline constexpr char UCScenarioEventFeverModalLastShowFeverCode[] = "scenario_event_fever_modal_last_fever_code";
inline constexpr char UCScenarioEventFeverModalLastShowFeverEndTimestamp[] =
    "scenario_event_fever_modal_last_fever_end_timestamp";
inline constexpr char UCCollectEventFeverModalLastShowTimestamp[] = "collect_event_fever_modal_last_show_timestamp";
inline constexpr char UCCollectEventFeverModalLastShowFeverCode[] = "collect_event_fever_modal_last_fever_code";
inline constexpr char UCCollectEventFeverModalLastShowFeverEndTimestamp[] =
    "collect_event_fever_modal_last_fever_end_timestamp";
inline constexpr char UCRookieEventFeverModalLastShowTimestamp[] = "rookie_event_fever_modal_last_show_timestamp";
inline constexpr char UCRookieEventFeverModalLastShowFeverCode[] = "rookie_event_fever_modal_last_fever_code";
inline constexpr char UCRookieEventFeverModalLastShowFeverEndTimestamp[] =
    "rookie_event_fever_modal_last_fever_end_timestamp";
inline constexpr char UCPartyEventFeverModalLastShowTimestamp[] = "party_event_fever_modal_last_show_timestamp";
inline constexpr char UCPartyEventFeverModalLastShowFeverCode[] = "party_event_fever_modal_last_fever_code";
inline constexpr char UCPartyEventFeverModalLastShowFeverEndTimestamp[] =
    "party_event_fever_modal_last_fever_end_timestamp";
// Two constants with the same text would share one value, so each text spells out its own popup in
// full.
inline constexpr char UCSpecialBillingModalLastShowTimestamp[] = "special_billing_modal_last_show_timestamp";
inline constexpr char UCSpecialCombinedSaleModalLastShowTimestamp[] = "special_combined_sale_modal_last_show_timestamp";
inline constexpr char UCSpecialCardSaleModalLastShowTimestamp[] = "special_card_sale_modal_last_show_timestamp";
inline constexpr char UCSpecialRookieCardSaleModalLastShowTimestamp[] =
    "special_rookie_card_sale_modal_last_show_timestamp";
inline constexpr char UCMonthlySpecialSaleModalLastShowTimestamp[] = "monthly_special_sale_modal_last_show_timestamp";
inline constexpr char UCResidentCombinedSaleModalLastShowTimestamp[] =
    "resident_combined_sale_modal_last_show_timestamp";
inline constexpr char UCPersonalCombinedSaleModalLastShowTimestamp[] =
    "personal_combined_sale_modal_last_show_timestamp";
inline constexpr char UCRookieEventPromoteModalLastShowTimestamp[] = "rookie_event_promote_modal_last_show_timestamp";
inline constexpr char UCScenarioEventReadPrologueEventCd[] = "scenario_event_read_prologue_event_cd";
inline constexpr char UCCollectEventReadPrologueEventCd[] = "collect_event_read_prologue_event_cd";
inline constexpr char UCPartyEventReadPrologueEventCd[] = "party_event_read_prologue_event_cd";
inline constexpr char UCScenarioEventNextTicketNo[] = "scenario_event_next_ticket_no";
inline constexpr char UCArchiveEventNextTicketNo[] = "archive_event_next_ticket_no";
inline constexpr char UCPartyEventDeckNo[] = "party_event_deck_no";
// A base key, not a complete one: `PerChara` combines it with a character code, so reading the
// store with this text alone does not find a character's mission.
inline constexpr char UCScenarioEventParameterMissionCanClearCheck[] =
    "scenario_event_parameter_mission_can_clear_check_modal_value";
inline constexpr char UCRookieEventParameterMissionCanClearCheck[] =
    "rookie_event_parameter_mission_can_clear_check_modal_value";
inline constexpr char UCArchiveEventParameterMissionCanClearCheck[] =
    "archive_event_parameter_mission_can_clear_check_modal_value";
// The stored text speaks of `story_comp` where the code says "complete ticket result". The
// signature and the data below it are two separate entries, and nothing in the store ties them
// together.
inline constexpr char UCScenarioEventCompleteTicketResultSignature[] = "scenario_event_story_comp_signature";
inline constexpr char UCScenarioEventCompleteTicketResult[] = "scenario_event_story_comp_data";
inline constexpr char UCArchiveEventCompleteTicketResultSignature[] = "archive_event_story_comp_signature";
inline constexpr char UCArchiveEventCompleteTicketResult[] = "archive_event_story_comp_data";
// This key and the two agreement keys below are used with `GetValue` and `SaveValue`; the
// functions for the keys above use the store directly.
inline constexpr char UCCardRentalListSortType[] = "card_rental_list_sort_type";
inline constexpr char UCAgreeTermsOfService[] = "agree_terms_of_service";
inline constexpr char UCAgreeSubscriptionTermsOfService[] = "agree_subscription_terms_of_service";

// The set purchase in progress; the purchase flows use these on the store directly.
inline constexpr char UCPreBuyCombinedsaleItemShopBillingProductCd[] =
    "pre_buy_combinedsale_item_shop_billing_product_cd";
inline constexpr char UCPreBuyCombinedsaleItemShopUserShopConditionId[] =
    "pre_buy_combinedsale_item_shop_user_shop_condition_id";
// The capital "I" in `shop_Item_cd` is part of the key. Making it lower case would name a
// different entry, and a purchase in progress stored under this one would no longer be found.
inline constexpr char UCPreBuyCombinedsaleItemShopShopItemCd[] = "pre_buy_combinedsale_item_shop_shop_Item_cd";

using Vestra::User::PreferenceAccess::GetValue;
using Vestra::User::PreferenceAccess::SaveValue;

// Fever popups of the home page
int GetScenarioEventFeverModalLastShowTimestamp();
// Takes 32-bit seconds, so a caller that holds a 64-bit time has to narrow it first. Passing -1
// puts the popup back to "not shown".
void SetScenarioEventFeverModalLastShowTimestamp(int timestamp);
std::string GetScenarioEventFeverModalLastShowFeverCode();
// An empty code is the same as none, so a real fever must have a code that is not empty.
void SetScenarioEventFeverModalLastShowFeverCode(const std::string& code);
int GetScenarioEventFeverModalLastShowFeverEndTimestamp();
// The end of the fever that was shown, not the moment of showing. Both are plain `int`, so the
// compiler does not notice when they are swapped.
void SetScenarioEventFeverModalLastShowFeverEndTimestamp(int timestamp);
int GetCollectEventFeverModalLastShowTimestamp();
void SetCollectEventFeverModalLastShowTimestamp(int timestamp);
std::string GetCollectEventFeverModalLastShowFeverCode();
void SetCollectEventFeverModalLastShowFeverCode(const std::string& code);
int GetCollectEventFeverModalLastShowFeverEndTimestamp();
void SetCollectEventFeverModalLastShowFeverEndTimestamp(int timestamp);
int GetRookieEventFeverModalLastShowTimestamp();
void SetRookieEventFeverModalLastShowTimestamp(int timestamp);
std::string GetRookieEventFeverModalLastShowFeverCode();
void SetRookieEventFeverModalLastShowFeverCode(const std::string& code);
int GetRookieEventFeverModalLastShowFeverEndTimestamp();
void SetRookieEventFeverModalLastShowFeverEndTimestamp(int timestamp);
int GetPartyEventFeverModalLastShowTimestamp();
void SetPartyEventFeverModalLastShowTimestamp(int timestamp);
std::string GetPartyEventFeverModalLastShowFeverCode();
void SetPartyEventFeverModalLastShowFeverCode(const std::string& code);
int GetPartyEventFeverModalLastShowFeverEndTimestamp();
void SetPartyEventFeverModalLastShowFeverEndTimestamp(int timestamp);

// Popups shown once per period
int GetSpecialBillingModalLastShowTimestamp();
// For this popup and the three sale popups after it, an absent time reads as 0.
void SetSpecialBillingModalLastShowTimestamp(int timestamp);
int GetSpecialCombinedSaleModalLastShowTimestamp();
void SetSpecialCombinedSaleModalLastShowTimestamp(int timestamp);
int GetSpecialCardSaleModalLastShowTimestamp();
void SetSpecialCardSaleModalLastShowTimestamp(int timestamp);
int GetSpecialRookieCardSaleModalLastShowTimestamp();
void SetSpecialRookieCardSaleModalLastShowTimestamp(int timestamp);
int GetMonthlySpecialSaleModalLastShowTimestamp();
// For this popup and the three after it, an absent time reads as -1, unlike the group before.
void SetMonthlySpecialSaleModalLastShowTimestamp(int timestamp);
int GetResidentCombinedSaleModalLastShowTimestamp();
void SetResidentCombinedSaleModalLastShowTimestamp(int timestamp);
int GetPersonalCombinedSaleModalLastShowTimestamp();
void SetPersonalCombinedSaleModalLastShowTimestamp(int timestamp);
int GetRookieEventPromoteModalLastShowTimestamp();
void SetRookieEventPromoteModalLastShowTimestamp(int timestamp);

// Event stories
std::string GetScenarioEventReadPrologueEventCd();
// Replaces the code of the event read before. The getter hands back the code itself, so the caller
// compares it with the running event.
void SetScenarioEventReadPrologueEventCd(const std::string& eventCd);
std::string GetCollectEventReadPrologueEventCd();
void SetCollectEventReadPrologueEventCd(const std::string& eventCd);
std::string GetPartyEventReadPrologueEventCd();
void SetPartyEventReadPrologueEventCd(const std::string& eventCd);
int GetScenarioEventNextTicketNo();
// Sets the number of the ticket to come, not of the one just finished: after finishing ticket 3,
// pass 4. An absent number reads as 1.
void SetScenarioEventNextTicketNo(int number);
int GetArchiveEventNextTicketNo();
void SetArchiveEventNextTicketNo(int number);
int GetPartyEventDeckNo();
// An absent deck number reads as -1, which is also the value to pass to forget the choice.
void SetPartyEventDeckNo(int number);

// Per character, the parameter mission whose "can be cleared" notice is armed
bool GetScenarioEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode);
// Takes the character first and the mission second. Both are strings, so swapped arguments compile
// and store the mission under a wrong key.
void SetScenarioEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode);
// Answers whether exactly this mission is stored for the character. It does not reveal which other
// mission is, so false can mean a different one or none at all.
bool GetRookieEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode);
void SetRookieEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode);
bool GetArchiveEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode);
void SetArchiveEventParameterMissionCanClearCheck(const std::string& charaCode, const std::string& missionCode);

// The saved completion result of an event story, and the tag that says whose it is
std::string GetScenarioEventCompleteTicketResultSignature();
// Call this together with the setter of the result, so that the tag describes the JSON that is
// really stored.
void SetScenarioEventCompleteTicketResultSignature(const std::string& signature);
// Compare the signature before using this text; the getter returns whatever is stored, even when
// it belongs to something else.
std::string GetScenarioEventCompleteTicketResult();
void SetScenarioEventCompleteTicketResult(const std::string& json);
std::string GetArchiveEventCompleteTicketResultSignature();
void SetArchiveEventCompleteTicketResultSignature(const std::string& signature);
std::string GetArchiveEventCompleteTicketResult();
// The text is stored as given, without a check that it is valid JSON, so a broken string shows up
// only when a reader parses it.
void SetArchiveEventCompleteTicketResult(const std::string& json);

// Settings and agreements: the only ones here that are saved at once
int GetCardRentalListSortType();
// The type is kept as a bare number. If it comes from an enum, reordering that enum changes the
// meaning of what is already stored.
void SetCardRentalListSortType(int type);
// Without an argument, an absent agreement reads as an empty string.
std::string GetAgreeTermsOfService(const std::string& defaultValue = {});
// Keeps a keyword and not a yes or no, so a caller can compare it with the current one and ask
// again when they differ.
void SetAgreeTermsOfService(const std::string& keyword);
std::string GetAgreeSubscriptionTermsOfService(const std::string& defaultValue = {});
void SetAgreeSubscriptionTermsOfService(const std::string& keyword);

/// Forgets what belongs to the previous player of this device, the framework's settings included.
void ClearByInitUser();

}
