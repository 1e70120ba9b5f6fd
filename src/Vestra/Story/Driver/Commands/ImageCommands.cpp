/*
 * Puts characters and other pictures on named layers, and changes the layers themselves. The two
 * image commands begin loading in Start and stay busy while Update polls their loaders. Once
 * loaded, the picture goes onto its layer first and is adjusted there, and the loader is
 * destroyed. A picture that the layer already has is adjusted without a load, and a layer that
 * cannot be found is passed over.
 */
#include "Vestra/Story/Driver/Commands/ImageCommands.h"

#include "Vestra/Story/Driver/Contexts/NovelContext.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "Vestra/Story/Driver/Layers/BackgroundLayer.h"
#include "Vestra/Story/Driver/Services/ClearLayerService.h"

namespace Vestra::Story::Driver
{
namespace
{

/// The layer must hold an image.
void Place(const Ref<IImageLayer>& layer, const Ref<ILayer>& frame, const ImagePosition& position, float z)
{
    // A layer that cannot be moved, or has no frame to be placed in, keeps its position.
    const auto relocatable = layer.As<IRelocatableLayer>();
    if (!relocatable || !frame)
        return;
    // Only x and y are worked out, from the frame, the layer's origin and the size of the image; z
    // is passed through as given.
    const Vec2 place = position.GetRealPosition(frame->GetRect(), layer->Origin(), layer->GetImage()->GetRect());
    relocatable->SetPosition({place, z});
}

void SetBrightnessAndStopScroll(const Ref<IImageLayer>& layer, float brightness)
{
    if (const auto colored = layer.As<IColorOperationLayer>())
        colored->SetBrightness(brightness);
    // Otherwise a scroll set for the last picture would go on under this one.
    if (const auto textured = layer.As<ITexturedLayer>())
        textured->SetUvScrollVelocity(Vec2(0));
}

}

CharaImageCommand::CharaImageCommand(const std::vector<CharaImageParam>& imageParams)
{
    for (const CharaImageParam& param : imageParams)
        actors.push_back({param});
}

void CharaImageCommand::Start(NovelContext& context)
{
    for (Actor& actor : actors)
        actor.Load(context);
    // Set even when nothing has to load, because the placing is done by Update, which first runs
    // in this same frame.
    isBusy = true;
}

void CharaImageCommand::Update(NovelContext& context)
{
    // One slow load holds back all the actors: if one arrives in frame 3 and another in frame 7,
    // both are set up in frame 7.
    if (!isBusy || std::ranges::any_of(actors, &Actor::IsLoading))
        return;
    // Cleared first, so that later updates neither repeat the setup nor touch the destroyed
    // loaders.
    isBusy = false;
    for (Actor& actor : actors)
    {
        // Without a loader, the actor either got its image in Load or has none, and Setup sorts
        // out which.
        if (actor.loader)
            actor.novelImage = actor.loader->Loaded();
        actor.Setup(context);
        if (actor.loader)
            actor.loader->DestroySelf();
    }
}

void CharaImageCommand::Actor::Load(NovelContext& context)
{
    imageLayer = context.layerManager->GetLayer<IImageLayer>(param.imageLayerName);
    if (!imageLayer)
        return;
    if (!imageLayer->HasImage(param.imageName))
    {
        // If no loader comes of this, novelImage stays empty and Setup leaves the layer as it is.
        if (context.characterImageLoader)
            loader = context.characterImageLoader->Create(param.imageName, param.distance, param.sizeCd, {});
        if (loader)
            loader->Load();
        return;
    }

    // The character is on the layer already, so its distance and face change now instead of
    // waiting for the other actors' loads.
    novelImage = imageLayer->GetImage();
    if (const auto character = novelImage.As<CharacterImage2D>())
    {
        character->SetCharacterDistance(param.distance);
        character->SetUpRect();
        character->SetExpression(param.expression);
        character->SetEyeBlinkState(param.eyeBlinkState);
    }
}

void CharaImageCommand::Actor::Setup(NovelContext& context) const
{
    // This also covers a missing layer: Load then leaves novelImage empty, so imageLayer is set
    // whenever the lines below run.
    const auto character = novelImage.As<ICharacterImage>();
    if (!character)
        return;
    // Must come before Place, which measures the image that the layer holds.
    imageLayer->SetImage(novelImage);
    character->SetExpression(param.expression);
    character->SetEyeBlinkState(param.eyeBlinkState);
    character->SetNumLettersInterruptActionParameter(param.progressNumLetters, param.progressExpressionName,
                                                     param.progressEyeBlinkState);
    if (const auto colored = imageLayer.As<IColorOperationLayer>())
        colored->ResetColor();
    // Characters are placed within the master layer, whereas a cut-in is placed within its layer's
    // parent.
    Place(imageLayer, context.layerManager->GetMasterLayer(), param.position, static_cast<float>(param.zPosIndex));
    SetBrightnessAndStopScroll(imageLayer, param.brightness);
}

// All the work is done in Start and the command is never busy, so it does not hold the story up.
void ClearCharacterCommand::Start(NovelContext& context)
{
    if (const auto layer = context.layerManager->GetLayer<IImageLayer>(layerName))
        layer->Clear();
}

void ImageCommand::Start(NovelContext& context)
{
    layer = context.layerManager->GetLayer<IImageLayer>(param.layerName);
    if (layer && context.rawImageLoaderFactory)
        loader = context.rawImageLoaderFactory->Create(param.packageName, param.imageName, param.preferedHeight);
    // Covers a missing layer as well, since a loader is made only when there is one. isBusy stays
    // false, so Update never reaches the empty loader.
    if (!loader)
        return;

    // The layer is asked for the loader's asset name, so a loader is needed even when nothing has
    // to load. In that case it is destroyed again unused.
    isBusy = !layer->HasImage(loader->AssetName());
    if (isBusy)
        loader->Load();
    else
    {
        SetupLayer(*layer->GetImage());
        loader->DestroySelf();
    }
}

void ImageCommand::Update(NovelContext&)
{
    if (!isBusy || loader->IsLoading())
        return;
    isBusy = false;
    if (const auto image = loader->Loaded())
    {
        layer->SetImage(image);
        // What the last picture faded or whitened to is not for this one.
        if (const auto colored = layer.As<IColorOperationLayer>())
            colored->ResetColor();
        SetupLayer(*image);
    }
    // Reached after a failed load too, so the loader does not outlive the command's work.
    loader->DestroySelf();
}

void ImageCommand::SetupLayer(INovelImage& image) const
{
    image.EnableColorConversion(param.enableColorConversion);
    if (param.isCutin)
    {
        Place(layer, layer->Parent(), param.position, static_cast<float>(param.zIndex));
        // No effect need follow that would show it.
        layer->Show();
    }
    SetBrightnessAndStopScroll(layer, param.brightness);
}

void LayerCommand::Apply(NovelContext& context)
{
    const auto layer = context.layerManager->GetLayer<ILayer>(layerName);
    if (!layer)
        return;
    // Each of these is empty when the layer is not of that kind. The branches below test the one
    // they need, so a command that does not suit its layer does nothing.
    const auto imageLayer = layer.As<IImageLayer>();
    const auto background = layer.As<BackgroundLayer>();
    const auto transformable = layer.As<ITransformableLayer>();

    // SetPosition needs an image to measure, hence its extra test. It reuses the image's present
    // z, as the command carries none.
    if (commandKind == Kind::Show)
        layer->Show();
    else if (commandKind == Kind::Hide)
        layer->Hide();
    else if (commandKind == Kind::Clear)
        ClearLayerService::Clear(layer);
    else if (commandKind == Kind::SetPosition && imageLayer && imageLayer->GetImage())
        Place(imageLayer, imageLayer->Parent(), position, imageLayer->GetImage()->GetPosition().z);
    else if (commandKind == Kind::AspectOptimize && background)
        background->OptimizeAspect();
    else if (commandKind == Kind::AspectHeightFit && background)
        background->ExpandAspect();
    else if (commandKind == Kind::ResetScale && transformable)
        transformable->SetScale(Vec3(1));
    else if (commandKind == Kind::ResetPosition && transformable)
        transformable->SetPosition(Vec3(0));
}

}
