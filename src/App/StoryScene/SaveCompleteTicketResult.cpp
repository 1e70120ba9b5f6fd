/*
 * Keeps a ticket's result as JSON text in UserConfig, together with a key that names its owner.
 * Save writes the text, Load parses it back, and Remove overwrites it with empty text, which Load
 * takes for no result.
 */
#include "App/StoryScene/SaveCompleteTicketResult.h"

#include "Engine/Data/Json.h"
#include "Vestra/User/UserConfig.h"

namespace App::StoryScene::SaveCompleteTicketResult
{

using Common::Api::StoryCompleteTicket;

namespace
{

// Chapter "12" with ticket 3 gives "12_3", so two tickets of one chapter do not share a key.
std::string OwnerKey(const std::string& chapterCode, int ticketNo)
{
    return chapterCode + '_' + std::to_string(ticketNo);
}

}

void Save(const std::string& chapterCode, int ticketNo, const StoryCompleteTicket& result)
{
    Vestra::User::UserConfig::SetCompleteTicketResult(OwnerKey(chapterCode, ticketNo),
                                                      WriteJsonIndented(WriteRecord(result)));
}

std::optional<StoryCompleteTicket> Load(const std::string& chapterCode, int ticketNo)
{
    const std::string text = Vestra::User::UserConfig::GetCompleteTicketResult(OwnerKey(chapterCode, ticketNo));
    return text.empty() ? std::nullopt : ParseRecord<StoryCompleteTicket>(text);
}

void Remove(const std::string& chapterCode, int ticketNo)
{
    Vestra::User::UserConfig::SetCompleteTicketResult(OwnerKey(chapterCode, ticketNo), "");
}

}
