/*
 * Assembles the whole stage below one root: cameras, canvases, layers and the managers that run
 * them. `StageBuilder` adds each group in turn and registers its layers with the one
 * `LayerManager` on the root. The `Depth` values decide which camera draws over which, while a
 * camera given a render layer sees that layer alone. `StageLayout` runs the steps in a fixed
 * order, hands the managers out through `context`, and appends the caller's own layers last.
 */
#include "Vestra/Story/Driver/Stage/StageLayout.h"

#include "Engine/Render/RenderLayers.h"
#include "Vestra/Story/Driver/Images/MaterialFactory.h"
#include "Vestra/Story/Driver/Layers/BackgroundLayer.h"
#include "Vestra/Story/Driver/Layers/FilterLayer.h"
#include "Vestra/Story/Driver/Layers/LayerManager.h"
#include "Vestra/Story/Driver/Layers/OverlayLayers.h"
#include "Vestra/Story/Driver/Layers/ScreenFader.h"
#include "Vestra/Story/Driver/Stage/ParticleTemplates.h"
#include "Vestra/Story/Driver/Stage/PostEffectTemplates.h"
#include "Vestra/Story/Driver/Stage/ViewModeTemplates.h"

namespace Vestra::Story::Driver
{

namespace
{

/// The depths of the cameras, from the back.
enum Depth
{
    // The rest count up from here, so `Contents` is -15 and `Framing` is -11. The order of the
    // names is the drawing order: a new entry belongs where it should be drawn, and it shifts
    // those after it.
    BaseColor = -20,
    Background,
    FrontBackground,
    PersBackParticles,
    OrthoBackParticles,
    Contents,
    PersFrontParticles,
    OrthoFrontParticles,
    /// The filter and the animated effects; the post effect takes in everything up to here.
    Overlays,
    /// View mode, movie and flash.
    Framing,
};

// Given to the two perspective particle cameras; the orthographic ones get no distance at all.
constexpr float ParticlePerspective = 1200;

/// Builds dormant objects below one root. They are plain rectangles that fill their parents, with no layout.
class StageBuilder
{
public:
    // The manager becomes a component of the root, so it outlives this builder, which just holds
    // references to both.
    explicit StageBuilder(SceneObject& root) : root(root), layerManager(*root.AddComponent<LayerManager>()) {}

    // Without a render layer, the camera keeps its default layer and mask.
    Ref<Camera> AddCamera(std::string name, Depth depth, std::string_view renderLayer = {})
    {
        const Ref<Camera> camera = AddObject(root, std::move(name))->AddComponent<Camera>();
        camera->SetDepth(depth);
        if (!renderLayer.empty())
        {
            camera->Owner()->SetLayer(RenderLayers::Named(renderLayer));
            // The mask is taken from the layer just set, so that camera and object cannot
            // disagree.
            camera->SetCullingMask(RenderLayers::MaskOf(camera->Owner()->Layer()));
        }
        return camera;
    }

    void AddPictures()
    {
        const Ref<Canvas> canvas = AddCanvas("Scaling", AddCamera("ContentsCamera", Contents, StoryContentsLayerName));
        const Ref<ScalingLayer> scaling = canvas->Owner()->AddComponent<ScalingLayer>();
        scaling->scaler = canvas;
        const Ref<MasterLayer> master = AddObject(*canvas->Owner(), "Master")->AddComponent<MasterLayer>();
        master->layerManager = &layerManager;
        // The master layer and the manager each need to know the other, so the link is made in
        // both directions.
        layerManager.SetMasterLayer(master);
        layerManager.imageLayers = {{LayerName::Left, {-0.25f, 0}},
                                    {LayerName::Center, {0, 0}},
                                    {LayerName::Right, {0.25f, 0}},
                                    {LayerName::Cutin, {0, 0}}};

        // Both backgrounds sit inside the pictures' canvas, so they scale with it, yet each has a
        // camera of its own. This lets the particles at the back be drawn between them and the
        // characters.
        for (const auto& [name, depth] : {std::pair(LayerName::Bg, Background), {LayerName::FrontBg, FrontBackground}})
        {
            const Ref<BackgroundLayer> layer = AddLayer<BackgroundLayer>(*canvas->Owner(), name);
            layer->name = name;
            layer->camera = AddCamera(name + "Camera", depth, "Story " + name);
            layer->masterLayer = master;
            layer->scalingLayer = scaling;
            // Must match the camera's layer, since its mask lets nothing else through; otherwise
            // the background would not be drawn by it.
            layer->Owner()->SetLayer(layer->camera->Owner()->Layer());
        }
    }

    Ref<ParticleManager> AddParticles()
    {
        // Each particle camera gets a render layer named after it, so that it draws its own
        // particles and not those of the other three.
        const auto setting = [this](const std::string& name, Depth depth, std::optional<float> perspective) {
            const Ref<Camera> camera = AddCamera(name, depth, "Story " + name);
            camera->SetPerspectiveDistance(perspective);
            return ParticleManager::CameraSetting{camera, camera->Owner()};
        };
        const Ref<ParticleManager> manager = root.AddComponent<ParticleManager>();
        manager->persBackCameraSetting = setting("PersBackParticles", PersBackParticles, ParticlePerspective);
        manager->orthoBackCameraSetting = setting("OrthoBackParticles", OrthoBackParticles, std::nullopt);
        manager->persFrontCameraSetting = setting("PersFrontParticles", PersFrontParticles, ParticlePerspective);
        manager->orthoFrontCameraSetting = setting("OrthoFrontParticles", OrthoFrontParticles, std::nullopt);
        // The root holds the templates, so they last as long as the stage.
        manager->particleInfoList = MakeParticleTemplates(root);
        return manager;
    }

    Ref<PostEffectManager> AddOverlays()
    {
        SceneObject& canvas = *AddCanvas("Overlays", AddCamera("OverlaysCamera", Overlays))->Owner();
        const Ref<FilterLayer> filter = AddLayer<FilterLayer>(canvas, LayerName::Filter);
        filter->layerName = LayerName::Filter;
        // The cover fills the screen, so it stays disabled until a filter is wanted.
        AddCover(*filter->Owner(), MaterialType::Filter)->SetEnabled(false);
        AddLayer<EffectLayer>(canvas, LayerName::Effect)->Owner()->AddComponent<Canvas>();

        const Ref<PostEffectManager> manager = root.AddComponent<PostEffectManager>();
        // The effects go below this layer's object, while their templates stay with the root.
        manager->root = AddLayer<PostEffectLayer>(canvas, LayerName::PostEffect)->Owner();
        manager->effectInfoList = MakePostEffectTemplates(root);
        return manager;
    }

    Ref<ViewModeEffectManager> AddFraming()
    {
        SceneObject& canvas = *AddCanvas("Framing", AddCamera("FramingCamera", Framing))->Owner();
        const Ref<ViewModeEffectManager> manager = root.AddComponent<ViewModeEffectManager>();
        manager->root = AddLayer<ViewModeEffectLayer>(canvas, LayerName::ViewModeEffect)->Owner();
        manager->root->AddComponent<Canvas>();
        manager->effectInfoList = MakeViewModeTemplates(root);

        AddLayer<MovieLayer>(canvas, LayerName::Movie);
        // Added after the view mode and the movie, as the fader has to cover both.
        const Ref<ScreenFader> fader = AddLayer<ScreenFader>(canvas, LayerName::Intermidiate);
        fader->name = LayerName::Intermidiate;
        AddCover(*fader->Owner(), MaterialType::ScreenFader);
        return manager;
    }

    LayerManager& Layers() const { return layerManager; }

private:
    static Ref<SceneObject> AddObject(SceneObject& parent, std::string name)
    {
        const Ref<SceneObject> object = parent.AddChild(SceneObject::Make(std::move(name)));
        // Anchored to the parent's opposite corners, so that it follows the parent's size.
        object->SetAnchors({0, 0}, {1, 1});
        return object;
    }

    static Ref<Image> AddCover(SceneObject& object, MaterialType type)
    {
        const Ref<Image> image = object.AddComponent<Image>();
        image->SetMaterial(MaterialFactory::Create(type));
        return image;
    }

    Ref<Canvas> AddCanvas(std::string name, Ref<Camera> camera)
    {
        const Ref<Canvas> canvas = AddObject(root, std::move(name))->AddComponent<Canvas>();
        canvas->SetCamera(std::move(camera));
        // In case the story is played inside another canvas.
        canvas->SetOverridesSorting(true);
        return canvas;
    }

    // Registers the new object with the manager before adding its component. The order of the
    // calls is therefore the order in `layers`: the two backgrounds, then filter, effect and post
    // effect, then view mode, movie and fader.
    template <class Layer>
    Ref<Layer> AddLayer(SceneObject& parent, std::string objectName)
    {
        layerManager.layers.push_back(AddObject(parent, std::move(objectName)));
        return layerManager.layers.back()->AddComponent<Layer>();
    }

    SceneObject& root;
    LayerManager& layerManager;
};

}

// Fills `context` and `bgCamera` for the caller and returns the root that owns what they refer to,
// so keep the root for as long as either is in use.
Node StageLayout(StageContext& context, Ref<Camera>& bgCamera, const std::vector<Ref<SceneObject>>& otherLayers)
{
    const Node root = Node().Name("Stage").Fill();
    StageBuilder stage(*root);
    // The deepest camera clears to black, so that places without a background show black.
    bgCamera = stage.AddCamera("BaseColorCamera", BaseColor);
    bgCamera->SetClearColor(Color::Black());
    stage.AddPictures();
    // Initialisers in braces run in the order written, so particles, overlays and framing are
    // added one after another; moving these lines would change the order of the layers.
    context = {.layerManager = &stage.Layers(),
               .particleManager = stage.AddParticles(),
               .postEffectManager = stage.AddOverlays(),
               .viewModeEffectManager = stage.AddFraming()};
    // The caller's layers are only registered here, not moved below the root.
    std::ranges::copy(otherLayers, std::back_inserter(stage.Layers().layers));
    return root;
}

}
