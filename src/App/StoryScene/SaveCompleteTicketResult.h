#pragma once

#include "App/Common/Api/Response/StoryComplete.h"

#include <optional>

/// The server's answer to a completed ticket, kept on the device while the player is away at its mission, so that the
/// completion is not requested twice. There is one slot for the whole app.
namespace App::StoryScene::SaveCompleteTicketResult
{

void Save(const std::string& chapterCode, int ticketNo, const Common::Api::StoryCompleteTicket& result);
/// None when the slot is empty or holds another ticket's result.
std::optional<Common::Api::StoryCompleteTicket> Load(const std::string& chapterCode, int ticketNo);
void Remove(const std::string& chapterCode, int ticketNo);

}
