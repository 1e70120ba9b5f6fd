#include "Vestra/Story/Driver/Stage/CharacterTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/RenderLayers.h"
#include "Engine/Scene/Resources.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "Vestra/Story/Driver/Images/MaterialFactory.h"
#include "Vestra/Story/Driver/Layers/LayerManager.h"

namespace Vestra::Story::Driver::CharacterTemplates
{

namespace
{

/// Each moves the body and ends at rest.
std::vector<Clip> Gestures()
{
    const auto gesture = [](std::string name, Property property, std::vector<Keyframe> keys) {
        Clip clip(std::move(name), keys.back().time);
        return clip.Track("Body", property, std::move(keys)).Then("Idle");
    };
    return {
        Clip("Idle", 0),
        gesture("Nod", Property::OffsetY, {{0, 0}, {0.25f, -26}, {0.55f, 0}}),
        gesture("Surprise", Property::OffsetY, {{0, 0}, {0.1f, 44, Ease::OutQuad}, {0.3f, 0, Ease::InQuad}}),
        gesture("Collision", Property::OffsetX,
                {{0, 0}, {0.06f, 48, Ease::OutQuad}, {0.2f, -18}, {0.32f, 7}, {0.42f, 0}}),
        gesture("Roll", Property::Rotation, {{0, 0}, {0.25f, 2.5f}, {0.75f, -2.5f}, {1, 0}}),
        gesture("Pitching", Property::OffsetY, {{0, 0}, {0.15f, 16}, {0.45f, -16}, {0.75f, 16}, {0.9f, 0}}),
        gesture("Shock", Property::Scale, {{0, 1}, {0.07f, 1.06f, Ease::OutQuad}, {0.2f, 0.985f}, {0.35f, 1}}),
        gesture("Shake", Property::OffsetX,
                {{0, 0}, {0.07f, -12}, {0.14f, 12}, {0.21f, -12}, {0.28f, 12}, {0.35f, -6}, {0.42f, 0}}),
    };
}

Ref<CharacterRenderer> AddPart(SceneObject& parent, std::string name, float z, Vec2 pivot = Vec2(0.5f))
{
    const Ref<SceneObject> object = parent.AddChild(SceneObject::Make(std::move(name)));
    object->SetPivot(pivot);
    object->SetLocalPosition({0, 0, z});
    object->AddComponent<MeshRenderer>()->SetMaterial(MaterialFactory::Create(MaterialType::Character));
    return object->AddComponent<CharacterRenderer>();
}

/// Where the distances' offsets count from on the stage: above its middle, so that the face of a close-up clears the
/// message window, which covers the lowest fifth of the screen.
constexpr Vec2 StageAnchor(0.5f, 0.61f);

SceneObjectPtr Build(bool isOnStage)
{
    // The extra layers hang from the top of the body.
    constexpr Vec2 Top(0.5f, 1);
    const SceneObjectPtr root = SceneObject::Make("Character");
    if (isOnStage)
        root->SetAnchors(StageAnchor, StageAnchor);
    const Ref<CharacterImage2D> character = root->AddComponent<CharacterImage2D>();

    // On the stage the back layer follows the body and is set behind it; in an interface it must come before it.
    if (!isOnStage)
        character->bodyBack = AddPart(*root, "BodyBack", 0, Top);
    character->body = AddPart(*root, "Body", 0);
    SceneObject& body = *character->body->Owner();
    if (isOnStage)
        character->bodyBack = AddPart(body, "BodyBack", 1, Top);
    character->face = AddPart(body, "Face", 0);
    character->eyes = AddPart(*character->face->Owner(), "Eyes", 0);
    character->lowerFace = AddPart(*character->face->Owner(), "LowerFace", 0);
    character->bodyFront = AddPart(body, "BodyFront", 0, Top);

    root->AddComponent<Animator>(Gestures());
    root->SetLayer(isOnStage ? RenderLayers::Named(StoryContentsLayerName) : RenderLayers::UI, true);
    return root;
}

}

Ref<SceneObject> Load(std::string_view name)
{
    Resources& resources = Service<Resources>();
    if (!resources.HasTemplate(name))
        resources.RegisterTemplate(std::string(name),
                                   [isOnStage = name == CharacterTemplateName] { return Build(isOnStage); });
    return resources.LoadTemplate(name);
}

}
