#pragma once

#include "App/Common/StoryPlayer/StoryPlayerControllerBase.h"

namespace Vestra::Story::Corvalis
{
class SceneResumeContext;
struct StorySceneData;
}

/// Lets a story go on at a saved scene as if it had been played up to there.
namespace App::Common::StoryPlayer::ResumeSceneService
{

using Vestra::Story::Corvalis::SceneResumeContext;
using Vestra::Story::Corvalis::StorySceneData;

/// Fills the driver's backlog, and gives the provider that brings back the music and effects.
/// Without a scene code the ticket plays from its start.
CommandProviderPtr Resume(StoryDriver& driver, const TicketPtr& ticket, const std::string& lastSceneCode,
                          int selectionId);

/// The scenes before the saved one, up to and including the first that has choices.
std::vector<const StorySceneData*> FilterScenes(const StoryTicket& ticket, const std::string& lastSceneCode);
/// Notes what a scene starts or stops.
void UpdateContext(const StorySceneData& scene, SceneResumeContext& context);

}

namespace App
{
namespace ResumeSceneService = Common::StoryPlayer::ResumeSceneService;
}
