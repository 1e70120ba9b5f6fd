/*
 * Rebuilds the state of a half-read story without playing it. Resume follows the script from the
 * first scene to the saved one, writes the passed lines into the backlog and lets UpdateContext
 * keep what would still be running. The resulting context then serves as the driver's command
 * provider.
 */
#include "App/Common/StoryPlayer/ResumeSceneService.h"

#include "Vestra/Story/Corvalis/Models/SceneResumeContext.h"
#include "Vestra/Story/Driver/Histories/TextLog.h"
#include "Vestra/Story/Driver/StoryDriver.h"

namespace App::Common::StoryPlayer::ResumeSceneService
{

namespace AddTextLogService = Vestra::Story::Driver::AddTextLogService;

namespace
{

// Scenes without text leave no entry in the backlog.
void AddTextLog(Vestra::Story::Driver::NovelContext& context, const StorySceneData& scene)
{
    if (!scene.speech.text.empty())
        AddTextLogService::Log(context, scene.code, scene.speech.speaker, scene.speech.text, scene.speech.VoiceName());
}

/// An effect takes over its channel; one that plays nothing only frees it.
template <class Effect>
void TakeChannel(std::vector<Effect>& running, const Effect& next, bool plays)
{
    std::erase_if(running, [&](const Effect& old) { return old.id == next.id; });
    if (plays)
        running.push_back(next);
}

}

CommandProviderPtr Resume(StoryDriver& driver, const TicketPtr& ticket, const std::string& lastSceneCode,
                          int selectionId)
{
    const auto context = std::make_shared<SceneResumeContext>(ticket, lastSceneCode, selectionId);
    if (!lastSceneCode.empty())
    {
        for (const StorySceneData* scene : FilterScenes(*ticket, lastSceneCode))
        {
            AddTextLog(driver.Context(), *scene);
            UpdateContext(*scene, *context);
        }
        AddTextLogService::Commit(driver.Context());
    }
    // Comes last, after the passed scenes have been noted, and also runs when there is no saved
    // scene.
    context->Prepare();
    return context;
}

// With A, B, C in a row and C saved, the result is A and B; the saved scene is left out, as it
// will be played. If the code does not turn up on the way, the walk goes on to the end of the
// script.
std::vector<const StorySceneData*> FilterScenes(const StoryTicket& ticket, const std::string& lastSceneCode)
{
    std::vector<const StorySceneData*> passed;
    const StorySceneData* scene = ticket.FindScene(ticket.firstSceneCode);
    // The count ends a script that runs in a circle.
    while (scene && scene->code != lastSceneCode && passed.size() < ticket.Scenes().size())
    {
        passed.push_back(scene);
        // After a choice the way on depends on the answer, so the walk stops there.
        scene = scene->choice || scene->nextSceneCode.empty() ? nullptr : ticket.FindScene(scene->nextSceneCode);
    }
    return passed;
}

void UpdateContext(const StorySceneData& scene, SceneResumeContext& context)
{
    using SeEffect = Vestra::Story::Corvalis::Se::SeEffect;

    // A scene without music data leaves the music as it is; one whose data plays nothing clears
    // it.
    if (scene.bgmData)
        context.bgmData = scene.bgmData->WillBePlayed() ? scene.bgmData : std::nullopt;
    // A sound played once is over by now and changes nothing. A loop replaces the kept one, and
    // the remaining effects end it.
    if (scene.seData && scene.seData->effect != SeEffect::Play)
        context.seData = scene.seData->effect == SeEffect::Loop ? scene.seData : std::nullopt;
    for (const auto& animation : scene.animationEffects)
        TakeChannel(context.animationEffects, animation, !animation.effect.empty());
    if (scene.cutInData)
        context.cutInData = scene.cutInData->WillShow() ? scene.cutInData : std::nullopt;
    for (const auto& popup : scene.popups)
        TakeChannel(context.popups, popup, popup.effect.has_value());
}

}
