/*
 * Lists the fields of the event status and of its nested records for reflection, then sets up the
 * reader of the whole.
 */
#include "App/Common/Api/Response/UserEventStatus.h"

#include "Engine/Data/RecordFields.h"

namespace App::Common::Api
{

// One description serves `scenario`, `rookie` and `archive`, which share this type. A field added
// to the struct stays invisible to reflection until it is named here too.
BOOST_DESCRIBE_STRUCT(UserEventStatus::ScenarioInfo, (),
                      (event_cd, entry_at, event_parameter, event_chara_cd, partner_event_parameter,
                       required_parameter_mission_parameter, started_at, ended_at))
BOOST_DESCRIBE_STRUCT(UserEventStatus::CollectInfo::MessageInfo, (), (message_text))
BOOST_DESCRIBE_STRUCT(UserEventStatus::CollectInfo, (),
                      (event_cd, entry_at, collect_event_parameter, minigame, story, mission))
BOOST_DESCRIBE_STRUCT(UserEventStatus::PartyInfo, (), (event_cd, joined_at, party_point, party_stamina_point))
BOOST_DESCRIBE_STRUCT(UserEventStatus, (), (scenario, collect, rookie, party, archive))

}

RECORD_READER(App::Common::Api::UserEventStatus);
