/*
 * Puts a saved state back before the story goes on: `Prepare` turns the filled-in fields into
 * commands, and `GetCommand` serves those first and the ticket's own afterwards.
 */
#include "Vestra/Story/Corvalis/Models/SceneResumeContext.h"

#include "Vestra/Story/Corvalis/Services/Generators/Generators.h"

namespace Vestra::Story::Corvalis
{

SceneResumeContext::SceneResumeContext(std::shared_ptr<StoryTicket> ticket, const std::string& lastSceneCode,
                                       int choiceId)
    : ticket(std::move(ticket))
{
    // Goes through `this->ticket`, because the parameter of the same name has been moved from and
    // is null by now.
    if (!lastSceneCode.empty())
        this->ticket->SetSceneCode(lastSceneCode);
    this->ticket->ReserveChoice(choiceId);
}

void SceneResumeContext::Prepare()
{
    commands = AnimationCommandGenerator::Generate(animationEffects, popups);
    commands.Append(SoundCommandGenerator::GenerateBgm(bgmData));
    commands.Append(SoundCommandGenerator::GenerateSe(seData));
    if (cutInData)
        commands.Add(CutinCommandGenerator::GenerateCommand(*cutInData));
}

Driver::CommandPtr SceneResumeContext::GetCommand()
{
    return commands.IsEmpty() ? ticket->GetCommand() : commands.Take();
}

}
