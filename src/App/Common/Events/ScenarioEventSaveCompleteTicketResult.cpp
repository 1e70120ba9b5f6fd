/*
 * Stores one finished-ticket result per slot in the user configuration as JSON, beside a signature
 * that names its route and mission. Save overwrites whatever the slot held, and Load gives the
 * result back just when the signature matches.
 */
#include "App/Common/Events/ScenarioEventSaveCompleteTicketResult.h"

#include "App/Common/User/UserConfig.h"

namespace App::Common::Events::ScenarioEventSaveCompleteTicketResult
{

namespace
{

using namespace User::UserConfig;

struct Slot
{
    std::string (*getSignature)();
    void (*setSignature)(const std::string&);
    std::string (*getData)();
    void (*setData)(const std::string&);
};

// Any kind but the archive event gets the scenario slot, so Save has to turn other kinds away
// before it asks.
Slot SlotOf(EventKind eventKind)
{
    if (eventKind == EventKind::ArchiveEvent)
        return {GetArchiveEventCompleteTicketResultSignature, SetArchiveEventCompleteTicketResultSignature,
                GetArchiveEventCompleteTicketResult, SetArchiveEventCompleteTicketResult};
    return {GetScenarioEventCompleteTicketResultSignature, SetScenarioEventCompleteTicketResultSignature,
            GetScenarioEventCompleteTicketResult, SetScenarioEventCompleteTicketResult};
}

}

void Save(const std::string& eventRouteCode, const Api::EventStoryCompleteTicket& result, EventKind eventKind)
{
    if (eventKind != EventKind::ScenarioEvent && eventKind != EventKind::ArchiveEvent)
        return;
    const Slot slot = SlotOf(eventKind);
    slot.setSignature(GetSignature(eventRouteCode, result.mission_cd));
    slot.setData(WriteJsonIndented(WriteRecord(result)));
}

std::string GetSignature(const std::string& eventRouteCode, const std::string& missionCode)
{
    // Route "r1" and mission "m2" give "r1/m2". Save and Load must both build it here, or a kept
    // result is not found again.
    return eventRouteCode + "/" + missionCode;
}

std::optional<Api::EventStoryCompleteTicket> Load(const std::string& eventRouteCode, const std::string& missionCode,
                                                  EventKind eventKind)
{
    const Slot slot = SlotOf(eventKind);
    if (slot.getSignature() != GetSignature(eventRouteCode, missionCode))
        return std::nullopt;
    const std::string data = slot.getData();
    // Empty data counts as no result and is not parsed.
    return data.empty() ? std::nullopt : ParseRecord<Api::EventStoryCompleteTicket>(data);
}

void Remove(EventKind eventKind)
{
    const Slot slot = SlotOf(eventKind);
    slot.setSignature("");
    slot.setData("");
}

}
