/*
 * Plays a ticket as a chain of scenes. The driver keeps calling `GetCommand`, which empties the
 * current scene's commands and then lets `StartNextScene` load those of the next.
 * `currentSceneCode` holds the scene to come, and a choice, a resumed position or the scene itself
 * may set it; an empty or unknown code ends the story.
 */
#include "Vestra/Story/Corvalis/Models/StoryTicket.h"

#include "Vestra/Sounds/MiddlewareManager.h"

namespace Vestra::Story::Corvalis
{
namespace
{

void StopLoopingSounds()
{
    Sounds::MiddlewareManager::Instance().Sound().StopLoop(Sounds::SoundChannelKind::Se, false);
}

}

std::shared_ptr<StoryTicket> StoryTicket::Create(const Driver::IStoryTicketMst& record, const JsonObject& popupSource,
                                                 const Common::ICharaMst& charaMst)
{
    if (record.ticket_cd.empty() || record.story_chapter_cd.empty() || record.next_ticket_cd.empty())
        return nullptr;
    return std::make_shared<StoryTicket>(record, CreateScenes(record.scenes, popupSource, charaMst));
}

std::vector<StorySceneData> StoryTicket::CreateScenes(const std::vector<IScenes>& records,
                                                      const JsonObject& popupSource, const Common::ICharaMst& charaMst)
{
    std::vector<StorySceneData> created;
    for (const IScenes& record : records)
        created.push_back(StorySceneData::Create(record, popupSource, charaMst));
    return created;
}

StoryTicket::StoryTicket(const Driver::IStoryTicketMst& record, std::vector<StorySceneData> allScenes)
    : code(record.ticket_cd), chapterCode(record.story_chapter_cd), nextTicketCode(record.next_ticket_cd),
      firstSceneCode(allScenes.empty() ? std::string() : allScenes.front().code), hasMission(record.mission_flg == 1),
      currentSceneCode(firstSceneCode)
{
    // The index is taken before the scene is added, so it is the scene's place in `scenes`. Codes
    // A, B, A give A=0 and B=1, and the third scene is dropped.
    for (StorySceneData& scene : allScenes)
    {
        if (sceneIndices.emplace(scene.code, scenes.size()).second)
            scenes.push_back(std::move(scene));
    }
}

// The pointer leads into `scenes`, which stays unchanged after construction, so it is good for as
// long as the ticket lives.
const StorySceneData* StoryTicket::FindScene(const std::string& sceneCode) const
{
    const auto found = sceneIndices.find(sceneCode);
    return found == sceneIndices.end() ? nullptr : &scenes[found->second];
}

bool StoryTicket::HasSelection() const
{
    return std::ranges::any_of(scenes, [](const StorySceneData& scene) { return scene.choice.has_value(); });
}

Driver::CommandPtr StoryTicket::GetCommand()
{
    if (isAborted || isFinished)
        return nullptr;
    // Loops because a scene may yield no commands, in which case the next one starts within the
    // same call. A null command inside the optional is still an entry and is handed out.
    do
    {
        if (auto command = commands.Next())
            return std::move(*command);
    } while (StartNextScene());

    StopLoopingSounds();
    // Set before the event, so that listeners already see a finished ticket and further calls
    // return null.
    isFinished = true;
    onFinished.Raise();
    return nullptr;
}

bool StoryTicket::StartNextScene()
{
    const StorySceneData* scene = currentSceneCode.empty() ? nullptr : FindScene(currentSceneCode);
    // The code moves on first, so that a choice in this scene can overwrite it.
    currentSceneCode = scene ? scene->nextSceneCode : std::string();
    if (!scene)
        return false;
    // Raised before the commands are made, so a listener can still change the reserved choice for
    // this very scene. `forceToPause` is passed as a function, which reads the flag when it is
    // called.
    onSceneStart.Raise(*scene);
    commands = GenerateDriverCommandService::GetCommands(*scene, reservedSelectionId, [this] { return forceToPause; });
    return true;
}

bool StoryTicket::OnSelectChoices(const Driver::SelectItemValue& item)
{
    const auto* option = dynamic_cast<const SelectItemParam*>(item.parameter.get());
    if (!option)
        return false;
    if (!FindScene(option->nextSceneCode))
    {
        // An option that leads to no known scene ends the story: the empty code makes the next
        // `StartNextScene` return false.
        currentSceneCode.clear();
        return true;
    }
    // Set before the delegate is asked. If that returns false, the repeated call sets the same
    // code again, which does no harm.
    currentSceneCode = option->nextSceneCode;
    return !onSelectItem || onSelectItem(*option);
}

void StoryTicket::OnAbort()
{
    StopLoopingSounds();
    isAborted = true;
    onAborted.Raise();
}

}
