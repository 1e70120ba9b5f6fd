#include "Engine/Render/SceneSurvey.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Masks.h"
#include "Engine/Render/PostProcessVolume.h"
#include "Engine/Render/RenderLayers.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/Screen.h"

#include <unordered_map>

namespace Engine
{

namespace
{

using Entry = SceneSurvey::Entry;

struct View
{
    Camera* camera;
    Mat4 worldToPixels;
    float pixelsPerUnit;
    int depth;
};

/// What an object inherits from those above it.
struct Inherited
{
    Mat4 toWorld{1};
    /// Null while the canvas's camera does not draw into this picture.
    const View* view = nullptr;
    bool isInCanvas = false;
    float pixelsPerUnit = 1;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float z = 0;
    Rect clip;
    int mask = SceneSurvey::NoMask;
    float alpha = 1;
    bool blocksRaycasts = true;
};

/// What a component is to the survey.
enum class Role
{
    Other,
    Canvas,
    Group,
    Mask,
    RectMask,
    Camera,
    Drawable,
    WorldDrawable,
    Effect,
};

Role Classify(const Component& component)
{
    const std::type_info& type = typeid(component);
    if (type == typeid(Canvas))
        return Role::Canvas;
    if (type == typeid(CanvasGroup))
        return Role::Group;
    if (type == typeid(Mask))
        return Role::Mask;
    if (type == typeid(RectMask))
        return Role::RectMask;
    if (type == typeid(Camera))
        return Role::Camera;
    if (type == typeid(PostProcessVolume))
        return Role::Effect;
    if (dynamic_cast<const WorldDrawable*>(&component))
        return Role::WorldDrawable;
    return dynamic_cast<const Drawable*>(&component) ? Role::Drawable : Role::Other;
}

/// Found once for each type: comparing types and casting cost more than all the rest of a visit.
Role RoleOf(const Component& component)
{
    thread_local std::unordered_map<const std::type_info*, Role> roles;
    const auto [found, isNew] = roles.try_emplace(&typeid(component), Role::Other);
    if (isNew)
        found->second = Classify(component);
    return found->second;
}

std::optional<SceneSurvey::Kind> DrawableKind(Role role)
{
    switch (role)
    {
    case Role::Drawable: return SceneSurvey::Kind::Interface;
    case Role::WorldDrawable: return SceneSurvey::Kind::World;
    case Role::Effect: return SceneSurvey::Kind::Effect;
    default: return std::nullopt;
    }
}

/// The enabled components of one object that matter here.
struct Roles
{
    explicit Roles(const SceneObject& object)
    {
        for (const auto& component : object.ComponentList())
        {
            const Role role = RoleOf(*component);
            if (role == Role::Canvas)
                canvas = static_cast<Canvas*>(component.get());
            else if (role == Role::Other || !component->IsEnabled())
                continue;
            else if (role == Role::Group)
                group = static_cast<CanvasGroup*>(component.get());
            else if (role == Role::Mask)
                mask = static_cast<Mask*>(component.get());
            else if (role == Role::RectMask)
                clips = true;
        }
    }

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    bool clips = false;
};

Rect PixelBounds(const SceneObject& object, const Inherited& state)
{
    const Rect rect = object.LocalRect();
    return ProjectBounds(state.view->worldToPixels * state.toWorld, Vec3(rect.Min(), 0), Vec3(rect.Max(), 0));
}

class Surveyor
{
public:
    Surveyor(SceneSurvey& survey, bool hasDefaultView)
        : survey(survey), whole(Rect::FromCorners({0, 0}, survey.resolution))
    {
        if (hasDefaultView)
            views.push_back({nullptr, Camera::DefaultWorldToPixels(), Camera::DefaultPixelsPerUnit(), 0});
        for (Camera* camera : survey.cameras)
            views.push_back({camera, camera->WorldToPixels(), camera->PixelsPerUnit(), camera->Depth()});
    }

    void Run()
    {
        Visit(Runtime::Current().Root(),
              {.view = ViewOf(nullptr), .pixelsPerUnit = Camera::DefaultPixelsPerUnit(), .clip = whole});
        std::ranges::stable_sort(survey.entries, std::less(), &Entry::order);
    }

private:
    const View* ViewOf(const Camera* camera) const
    {
        const auto found = std::ranges::find(views, camera, &View::camera);
        return found == views.end() ? nullptr : &*found;
    }

    void Visit(const SceneObject& object, Inherited state)
    {
        const Roles roles(object);
        if (roles.canvas && !roles.canvas->IsEnabled())
            return;

        state.toWorld *= object.LocalToParent();
        if (roles.canvas)
            Enter(*roles.canvas, state);
        if (roles.group)
        {
            state.alpha *= roles.group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && roles.group->blocksRaycasts;
        }
        if (roles.clips && state.view)
            state.clip = state.clip.Intersection(PixelBounds(object, state));

        const std::size_t firstEntry = survey.entries.size();
        for (const auto& component : object.ComponentList())
        {
            if (const auto kind = DrawableKind(RoleOf(*component)); kind && component->IsEnabled())
                Add(static_cast<Drawable&>(*component), *kind, object.Layer(), state);
        }
        if (roles.mask && state.view)
        {
            state.clip = state.clip.Intersection(PixelBounds(object, state));
            if (survey.entries.size() > firstEntry)
                UseAsMask(survey.entries[firstEntry], *roles.mask, state);
        }

        for (const SceneObjectPtr& child : object.ChildList())
        {
            if (child->IsActive())
                Visit(*child, state);
        }
    }

    void Enter(const Canvas& canvas, Inherited& state) const
    {
        const bool isRoot = !std::exchange(state.isInCanvas, true);
        if (!isRoot && !canvas.OverridesSorting())
            return;
        if (isRoot)
            state.pixelsPerUnit = canvas.Scaler().PixelsPerUnit(survey.resolution);
        if (isRoot || canvas.GetCamera())
            state.view = ViewOf(canvas.GetCamera().Get());
        state.sortingLayer = 0;
        state.sortingOrder = canvas.SortingOrder();
        state.z = state.toWorld[3].z;
        state.clip = whole;
        state.mask = SceneSurvey::NoMask;
    }

    void UseAsMask(Entry& shape, const Mask& mask, Inherited& state)
    {
        shape.isHidden = !mask.ShowsMaskGraphic();
        state.mask = static_cast<int>(survey.masks.size());
        survey.masks.push_back(shape);
    }

    void Add(Drawable& drawable, SceneSurvey::Kind kind, int layer, const Inherited& state)
    {
        if (kind != SceneSurvey::Kind::Interface)
            AddWorldDrawable(static_cast<WorldDrawable&>(drawable), kind, layer, state);
        else if (state.view)
            Append(drawable, kind, *state.view, state);
    }

    void AddWorldDrawable(WorldDrawable& world, SceneSurvey::Kind kind, int layer, Inherited state)
    {
        state.z = state.toWorld[3].z;
        if (!world.SortingLayerName().empty())
            state.sortingLayer = SortingLayers::ValueOf(world.SortingLayerName());
        if (const std::optional<int> sortingOrder = world.SortingOrder())
        {
            state.sortingOrder = *sortingOrder;
            state.clip = whole;
            state.mask = SceneSurvey::NoMask;
        }

        const bool needsNoCamera = layer == RenderLayers::Default || layer == RenderLayers::UI;
        if (needsNoCamera && state.view)
            Append(world, kind, *state.view, state);
        else if (!needsNoCamera || !state.isInCanvas)
        {
            for (const View& view : views)
            {
                if (view.camera && view.camera->Takes(layer))
                    Append(world, kind, view, state);
            }
        }
    }

    void Append(Drawable& drawable, SceneSurvey::Kind kind, const View& view, const Inherited& state)
    {
        survey.entries.push_back({.drawable = &drawable,
                                  .kind = kind,
                                  .camera = view.camera,
                                  .toPixels = view.worldToPixels * state.toWorld,
                                  .pixelsPerUnit = state.pixelsPerUnit,
                                  .order = {view.depth, state.sortingLayer, state.sortingOrder, -state.z},
                                  .clip = state.clip,
                                  .mask = state.mask,
                                  .groupAlpha = state.alpha,
                                  .blocksRaycasts = state.blocksRaycasts,
                                  .isHidden = false});
    }

    SceneSurvey& survey;
    Rect whole;
    std::vector<View> views;
};

void FindCameras(const SceneObject& object, SceneSurvey& survey)
{
    for (const auto& component : object.ComponentList())
    {
        if (RoleOf(*component) != Role::Camera || !component->IsEnabled())
            continue;
        auto* camera = static_cast<Camera*>(component.get());
        (camera->TargetTexture() ? survey.otherCameras : survey.cameras).push_back(camera);
    }
    for (const SceneObjectPtr& child : object.ChildList())
    {
        if (child->IsActive())
            FindCameras(*child, survey);
    }
}

}

SceneSurvey SceneSurvey::OfScreen()
{
    SceneSurvey survey{.resolution = Service<Screen>().Size()};
    FindCameras(Runtime::Current().Root(), survey);
    Surveyor(survey, true).Run();
    return survey;
}

SceneSurvey SceneSurvey::OfCamera(Camera& camera)
{
    SceneSurvey survey{.resolution = camera.Resolution(), .cameras = {&camera}};
    Surveyor(survey, false).Run();
    return survey;
}

Vec2 Project(const Mat4& toPixels, Vec3 point)
{
    // What comes too near a perspective camera stops growing.
    constexpr float NearestW = 0.1f;
    const Vec4 projected = toPixels * Vec4(point, 1);
    return Vec2(projected) / std::max(projected.w, NearestW);
}

Rect ProjectBounds(const Mat4& toPixels, Vec3 min, Vec3 max)
{
    Vec2 low = Project(toPixels, min), high = low;
    for (int corner = 1; corner < (min.z == max.z ? 4 : 8); ++corner)
    {
        const Vec2 point =
            Project(toPixels, {corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

}
