/*
 * Groups the player's event entries by kind, with one list for each. Scenario, rookie and archive
 * events share a record type, so a change to it reaches all three. The test for having entered is
 * not the same in every type, so ask the record's own `IsEntry` instead of comparing times by
 * hand.
 */
#pragma once

#include "Engine/Data/Record.h"

#include <string>
#include <vector>

namespace App::Common::Api
{

/// The player's entry into the running events.
struct UserEventStatus
{
    struct ScenarioInfo
    {
        std::string event_cd;
        int entry_at = 0;
        int event_parameter = 0;
        std::string event_chara_cd;
        int partner_event_parameter = 0;
        int required_parameter_mission_parameter = 0;
        int started_at = 0;
        int ended_at = 0;

        // Only a negative time means no entry, so a default record, with 0, counts as entered.
        bool IsEntry() const { return entry_at >= 0; }
    };

    struct CollectInfo
    {
        struct MessageInfo
        {
            std::string message_text;
        };

        std::string event_cd;
        int entry_at = 0;
        int collect_event_parameter = 0;
        Nested<MessageInfo> minigame;
        Nested<MessageInfo> story;
        Nested<MessageInfo> mission;

        // Strictly above 0: a default record is not entered.
        bool IsEntry() const { return entry_at > 0; }
    };

    struct PartyInfo
    {
        std::string event_cd;
        int joined_at = 0;
        int party_point = 0;
        int party_stamina_point = 0;

        bool IsEntry() const { return joined_at >= 0; }
    };

    std::vector<ScenarioInfo> scenario;
    std::vector<CollectInfo> collect;
    std::vector<ScenarioInfo> rookie;
    std::vector<PartyInfo> party;
    std::vector<ScenarioInfo> archive;
};

}
