/*
 * Opens the story screens. The list, the playback and the completed ticket all go to the same
 * scene, and differ in the type of the argument they pass. The prologue skips the fade, and the
 * simple player stays out of the history.
 */
#include "App/Navigation/Story.h"

#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/Navigation.h"

namespace App::Navigation
{

namespace TimeLog = Common::Utility::TimeLog;

void Story::ChangeScene(bool isAddScene, std::optional<CollectionSceneParam> sceneParam)
{
    const SceneArgument argument = sceneParam ? SceneArgument(std::move(*sceneParam)) : SceneArgument();
    // Only the list is timed, and only if the scene was accepted.
    if (Open(SceneConst::Name::StoryScene, {.argument = argument, .isAddScene = isAddScene, .blocksInput = false}))
        TimeLog::Begin(TimeLog::EventKey::StoryList);
}

void Story::ChangeToPlayScene(MainSceneData sceneData)
{
    Open(SceneConst::Name::StoryScene, {.argument = std::move(sceneData), .blocksInput = false});
}

void Story::ChangeToTicketCompleteScene(std::string charaCode, std::string ticketCode, std::string route,
                                        Common::Api::StoryCompleteTicket result)
{
    // Gathered into a record of its own type, distinct from the list's and the playback's.
    CompleteSceneParam param{std::move(charaCode), std::move(ticketCode), std::move(route), std::move(result)};
    Open(SceneConst::Name::StoryScene, {.argument = std::move(param), .blocksInput = false});
}

void PrologueStory::ChangeScene()
{
    // Added without Open, so the registration check must be made here.
    if (CheckAvailable(SceneConst::Name::PrologueStoryScene))
        AppSceneManager::Instance().AdditiveScene(SceneConst::Name::PrologueStoryScene, true);
}

void SimpleStoryPlayer::ChangeScene(std::string storyTicketCode, Action doneCallback)
{
    SceneParam param{std::move(storyTicketCode), std::move(doneCallback)};
    // Kept out of the history, so going back does not replay the story.
    Open(SceneConst::Name::SimpleStoryPlayerScene,
         {.argument = std::move(param), .isAddScene = false, .blocksInput = false});
}

}
