/*
 * Turns steps of the story into calls on the context's UI controller, managers and layers.
 * Animations and movies can outlast their Start, so their Update asks the manager or the player
 * whether it is still at work, while colours and particles are done in one call. The movie player
 * lives in the context, where a movie also leaves the flag that lets the next page wait end by
 * itself.
 */
#include "Vestra/Story/Driver/Commands/StageCommands.h"

#include "Vestra/Movie/MiddlewareMovieController.h"
#include "Vestra/Movie/MoviePath.h"
#include "Vestra/ResourceData/PackageDataRequest.h"
#include "Vestra/Story/Driver/Contexts/NovelContext.h"

namespace Vestra::Story::Driver
{

void BackgroundColorCommand::Start(NovelContext& context)
{
    context.uiController->SetBackgroundColor(color);
}

void EffectCommand::Start(NovelContext& context)
{
    effect->Start(context);
}

void EffectCommand::Update(NovelContext& context)
{
    effect->Update(context);
}

void EffectCommand::Flush(NovelContext& context)
{
    effect->Flush(context);
}

void AnimationCommand::Start(NovelContext& context)
{
    if (isStop)
        context.GetAnimationManager().Stop(channelId);
    else
        context.GetAnimationManager().Start(channelId, animationId, position);
    // A stop command is built busy, so a flush that comes before Start still stops the channel.
    // After Start the flag is false and a flush does nothing more.
    isBusy = !isStop;
}

void AnimationCommand::Update(NovelContext& context)
{
    isBusy = isBusy && context.GetAnimationManager().IsLoading(channelId);
}

void AnimationCommand::Flush(NovelContext& context)
{
    if (std::exchange(isBusy, false) && isStop)
        context.GetAnimationManager().Stop(channelId);
}

void ParticleCommand::Apply(NovelContext& context)
{
    IParticleManager& particles = *context.particleManager;
    if (particleId.empty())
    {
        particles.RemoveAll(particleSlot);
        return;
    }
    if (isRemoveOther)
        particles.RemoveTargetOtherId(particleSlot, particleId);
    // If no image layer has that name, the particle is added without a position.
    const auto layer = context.layerManager->GetLayer<IImageLayer>(layerName);
    particles.Add(particleSlot, particleId, layer ? std::optional(layer->GetPosition()) : std::nullopt);
}

void MovieCommand::Start(NovelContext& context)
{
    layer = context.layerManager->GetLayer<IMovieLayer>(layerName);
    if (!layer)
        return;
    if (fileName.empty())
    {
        layer->Hide();
        return;
    }

    layer->Show();
    // A player already in the context is used again; a new one is made below the layer only when
    // there is none.
    if (!context.movieController)
        context.SetMovieController(Instantiate(context.movieControllerPrefab, layer->GetTransform()));
    context.movieController->Play(context.movieLoader ? context.movieLoader->binder : nullptr,
                                  Movie::GetMoviePath(fileName));
    context.isInterruptAutoPagingMode = true;
}

void MovieCommand::Update(NovelContext& context)
{
    // Start does not set `isBusy`; it follows from the player here. The end of the movie goes
    // through Flush, although the command refuses taps, because the layer must be hidden and the
    // player destroyed.
    isBusy = layer && context.movieController && context.movieController->IsPlaying();
    if (!isBusy)
        Flush(context);
}

void MovieCommand::Flush(NovelContext& context)
{
    if (!layer)
        return;
    layer->Hide();
    context.RemoveMovieController();
}

}
