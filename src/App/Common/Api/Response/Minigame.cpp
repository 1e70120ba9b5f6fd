/*
 * Turns the raw minigame records into what callers use and lists their fields for the readers at
 * the end. The OnAfterDeserialize methods need the raw strings and lists to be filled first: they
 * derive map positions, result flags and the order of the history from them. The other methods
 * look up events and decks, convert times, choose a history list or parse a message type. Look-ups
 * scan from the front and give null when nothing matches.
 */
#include "App/Common/Api/Response/Minigame.h"

#include "App/Common/Api/Response/DeckFields.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Api/Response/MinigameFields.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Common::Api
{
namespace
{

// The index of a word is the value of its MapPosition, so both must stay in the same order and
// have the same length.
constexpr const char* PositionWords[] = {"pos_1", "pos_2", "pos_3", "pos_4", "pos_5", "pos_6", "center"};

}

MapPosition MapPositionHelper::FromString(std::string_view text)
{
    // Compares text, not addresses, because the value sought is a string_view. "pos_3" is found at
    // index 2, which is MapPosition::Pos3.
    const auto* word = std::ranges::find(PositionWords, text);
    return word == std::end(PositionWords) ? MapPosition::Pos1 : static_cast<MapPosition>(word - PositionWords);
}

std::string MapPositionHelper::ToApiString(MapPosition position)
{
    // A negative value becomes a huge index here, so the one upper bound below catches it too and
    // "pos_1" is returned.
    const auto index = static_cast<std::size_t>(position);
    return PositionWords[index < std::size(PositionWords) ? index : 0];
}

void EventMinigameMst::Location::OnAfterDeserialize()
{
    mapPosition = MapPositionHelper::FromString(map_position);
}

void EventMinigameMst::OnAfterDeserialize()
{
    // Must come before the next line, which copies the parsed position into the location.
    mapPosition = MapPositionHelper::FromString(map_position);
    // Replaces the list with the event's single location, so a second call does not add another.
    // The entry's raw map_position stays empty; running Location::OnAfterDeserialize on it would
    // reset its position to Pos1.
    locationList = {{.location_cd = location_cd, .location_name = location_name, .mapPosition = mapPosition}};
}

const EventMinigameMst* EventMinigameList::GetEventByEventCd(std::string_view eventCd) const
{
    return FindBy(event_minigame_mst_list, &EventMinigameMst::event_cd, eventCd);
}

const MinigameTop::Deck* MinigameTop::GetDeckByDeckNo(int deckNo) const
{
    // deck_no comes from the base DeckGet::Deck. It is matched by value and is not an index into
    // deck_list.
    return FindBy(deck_list, &Deck::deck_no, deckNo);
}

void MinigameStart::ResultInfo::OnAfterDeserialize()
{
    // The text must be exactly "good". Anything else, even an empty status, counts as excellent,
    // so exactly one of the two flags is set afterwards.
    isGood = status == "good";
    isExcellent = !isGood;
}

DateTime MinigameHistory::History::Timestamp() const
{
    return Vestra::Utilities::UnixTime::FromUnixTime(timestamp);
}

DateTime MinigameHistory::HistoryInfo::Date() const
{
    return Vestra::Utilities::UnixTime::FromUnixTime(date);
}

void MinigameHistory::HistoryInfo::OnAfterDeserialize()
{
    // Greater-than on the timestamp puts the newest first: 10, 30, 20 become 30, 20, 10. Being
    // stable, the sort keeps plays with the same timestamp in the order they came.
    std::ranges::stable_sort(histories, std::greater(), &History::timestamp);
}

const std::vector<MinigameHistory::HistoryInfo>& MinigameHistory::GetHistoryInfoList(MinigameType type) const
{
    switch (type)
    {
    // Scenario and archive events share one list. A type without a case of its own gets the
    // ordinary list, so a new event type with its own history needs a case here.
    case MinigameType::ScenarioEvent:
    case MinigameType::ArchiveEvent: return event_minigame_history_list;
    case MinigameType::RookieEvent: return rookie_minigame_history_list;
    case MinigameType::PartyEvent: return party_minigame_history_list;
    default: return minigame_history_list;
    }
}

std::optional<MinigameTop::AppealMessageType> MinigameTop::AppealMessageInfo::Type() const
{
    using enum AppealMessageType;
    // "Fever" and "FEVER" both give fever. The words are written out by hand, so a new enumerator
    // is not recognised until it has an entry here.
    return ParseName<AppealMessageType>(type, {{"parameter_mission", parameter_mission},
                                               {"scenario_parameter_mission", scenario_parameter_mission},
                                               {"collect", collect},
                                               {"fever", fever},
                                               {"rookie_parameter_mission", rookie_parameter_mission},
                                               {"archive_parameter_mission", archive_parameter_mission}});
}

// Only the raw map_position is listed; mapPosition is derived from it afterwards. The same holds
// for EventMinigameMst, where locationList is left out as well.
BOOST_DESCRIBE_STRUCT(EventMinigameMst::Location, (), (location_cd, location_name, map_position))
BOOST_DESCRIBE_STRUCT(EventMinigameMst, (),
                      (event_cd, minigame_cd, background_effect, minichara_cd, location_cd, location_name, map_position,
                       started_at, ended_at))
BOOST_DESCRIBE_STRUCT(EventMinigameList, (), (event_minigame_mst_list))
BOOST_DESCRIBE_STRUCT(RookieMinigameList, (EventMinigameList), ())
BOOST_DESCRIBE_STRUCT(MinigameTop::RentaledBonusInfo, (), (rentaled_count, get_gold, title, message))
BOOST_DESCRIBE_STRUCT(MinigameTop::Deck, (DeckGet::Deck),
                      (expect_get_minigame_p, expect_get_event_minigame_p, expect_get_party_point))
BOOST_DESCRIBE_STRUCT(MinigameTop::RentalFriendInfo, (OtherUserStatus), (is_guest_flg))
BOOST_DESCRIBE_STRUCT(MinigameTop::AppealMessageInfo, (), (type, bind_parameter))
BOOST_DESCRIBE_STRUCT(MinigameTop, (),
                      (rentaled_bonus, minigame_p, event_minigame_p, partner_minigame_p, total_party_point, avatar_p,
                       deck_list, rental_friend, appeal_message_list, require_stamina_p, require_party_stamina_point))
BOOST_DESCRIBE_STRUCT(MinigameHistory::History, (),
                      (timestamp, chara_cd, event_chara_cd, add_gold, after_gold, add_minigame_p, add_event_minigame_p,
                       after_minigame_p, after_event_minigame_p, after_partner_minigame_p, after_stamina_p,
                       consumed_stamina_p, bonus_present_item_cd, add_party_point, after_party_point,
                       after_party_stamina_point, consumed_party_stamina_point))
BOOST_DESCRIBE_STRUCT(MinigameHistory::HistoryInfo, (), (date, histories))
BOOST_DESCRIBE_STRUCT(MinigameHistory, (),
                      (minigame_history_list, event_minigame_history_list, rookie_minigame_history_list,
                       party_minigame_history_list))
BOOST_DESCRIBE_STRUCT(MinigameGuestList, (), (guest_list))

}

RECORD_READER(App::Common::Api::EventMinigameMst);
RECORD_READER(App::Common::Api::EventMinigameList);
// Its field list names EventMinigameList as the base and no fields of its own, so its data is the
// base's event_minigame_mst_list.
RECORD_READER(App::Common::Api::RookieMinigameList);
RECORD_READER(App::Common::Api::MinigameTop);
// The field lists for this record and for MinigameExec come from MinigameFields.h, not from the
// lists above.
RECORD_READER(App::Common::Api::MinigameStart);
RECORD_READER(App::Common::Api::MinigameExec);
RECORD_READER(App::Common::Api::MinigameHistory);
RECORD_READER(App::Common::Api::MinigameGuestList);
