/*
 * Lists what the screen or one camera shows, as sorted entries with their masks beside them. A
 * full survey finds the cameras, makes their views and walks the tree from the root, each object
 * passing an `Inherited` state to its drawables and children. `Renew` walks only restyled objects
 * again and puts the new entries in the places of the old; where they do not fit, it gives none
 * and the survey has to be made afresh. That rests on the walk making entries and masks in visit
 * order, with `byVisit` leading from there to the sorted place.
 */
#include "Engine/Render/SceneSurvey.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeCache.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Masks.h"
#include "Engine/Render/PostProcessVolume.h"
#include "Engine/Render/RenderLayers.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/Screen.h"

namespace Engine
{

namespace
{

using Entry = SceneSurvey::Entry;
using View = SceneSurvey::View;

using Inherited = SceneSurvey::Inherited;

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

// The order of the tests matters: a `PostProcessVolume` is also a `WorldDrawable`, and that is
// also a `Drawable`, so the most derived comes first. The types compared by `typeid` match
// exactly; a class derived from one of them would not count as it.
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
    // One cache for each thread, so that looking a type up needs no lock.
    thread_local TypeCache<Role> roles;
    return roles.Get(typeid(component), [&] { return Classify(component); });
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
            // Counts disabled drawables too; `AddDrawables` leaves them out. This merely spares
            // objects without any a second pass over their components.
            hasDrawables = hasDrawables || DrawableKind(role).has_value();
            // A canvas is kept even when disabled, because `TakeOn` must see it to stop the walk
            // there. Of several enabled groups or masks on one object, the last counts.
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
    bool hasDrawables = false;
};

// Needs a view in the state, which callers check first, and a `toWorld` that already includes the
// object's own transform.
Rect PixelBounds(const SceneObject& object, const Inherited& state)
{
    const Rect rect = object.LocalRect();
    return ProjectBounds(state.view->worldToPixels * state.toWorld, Vec3(rect.Min(), 0), Vec3(rect.Max(), 0));
}

// Walks the tree and appends to the survey it is given. The state goes down by value, so what one
// child changes does not reach its siblings. It points into `survey.views`, which must not grow
// during a walk.
class Surveyor
{
public:
    /// Walks with the survey's views. New masks are numbered from `firstMask`.
    explicit Surveyor(SceneSurvey& survey, std::size_t firstMask = 0)
        : survey(survey), whole(Rect::FromCorners({0, 0}, survey.resolution)), firstMask(firstMask)
    {
    }

    void Run()
    {
        Visit(Runtime::Current().Root(), RootState());
        // `visit` was set to the place before sorting. A stable sort keeps drawables of equal
        // order as the tree has them, so that later siblings stay after earlier ones. The two
        // tables are filled afterwards, from the final places: if the entry visited third ends up
        // first, `byVisit[2]` is 0.
        std::ranges::stable_sort(survey.entries, std::less(), &Entry::order);
        survey.byVisit.resize(survey.entries.size());
        survey.visited.resize(survey.entries.size());
        for (std::size_t index = 0; index < survey.entries.size(); ++index)
        {
            survey.byVisit[survey.entries[index].visit] = index;
            survey.visited[survey.entries[index].visit] = survey.entries[index].drawable;
        }
    }

    /// The state that the objects above one leave, whose masks `masks` holds; none where they draw nothing or it is
    /// not on the tree.
    std::optional<Inherited> StateAbove(const SceneObject& object, const std::vector<Entry>& masks) const
    {
        std::vector<const SceneObject*> above;
        for (const SceneObject* parent = object.Parent().Get(); parent; parent = parent->Parent().Get())
            above.push_back(parent);
        if (!above.empty() && above.back() != &Runtime::Current().Root())
            return std::nullopt;
        Inherited state = RootState();
        // Gathered from the object upwards but applied from the root downwards, since transforms,
        // clips and canvas resets depend on what came before them.
        for (auto parent = above.rbegin(); parent != above.rend(); ++parent)
        {
            if (!PassThrough(**parent, masks, state))
                return std::nullopt;
        }
        return state;
    }

    /// Walks only the object and what lies below it, in the state that the objects above it leave.
    void RunBelow(const SceneObject& object, const Inherited& state) { Visit(object, state); }

private:
    Inherited RootState() const
    {
        // In the survey of a single camera there is no default view, so `view` is null here and
        // interface drawables are left out until a canvas with that camera sets it.
        return {.view = ViewOf(nullptr), .pixelsPerUnit = Camera::DefaultPixelsPerUnit(), .clip = whole};
    }

    const View* ViewOf(const Camera* camera) const
    {
        const auto found = std::ranges::find(survey.views, camera, &View::camera);
        return found == survey.views.end() ? nullptr : &*found;
    }

    /// Takes on what an object passes to its drawables and children. False when it draws nothing.
    bool TakeOn(const SceneObject& object, const Roles& roles, Inherited& state) const
    {
        // A disabled canvas hides its own object and everything below it, nested canvases
        // included.
        if (roles.canvas && !roles.canvas->IsEnabled())
            return false;
        // Comes before the canvas and the clip, which both read the object's own place in the
        // world.
        state.toWorld *= object.LocalToParent();
        if (roles.canvas)
            Enter(*roles.canvas, state);
        if (roles.group)
        {
            // Groups multiply: 0.5 within 0.5 leaves 0.25. Once one group lets the pointer
            // through, no group further down can block it again.
            state.alpha *= roles.group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && roles.group->blocksRaycasts;
        }
        // Follows `Enter`, which resets the clip, so that a `RectMask` on the canvas's own object
        // still holds. Being part of `TakeOn`, it also clips the drawables of its own object,
        // unlike a `Mask`.
        if (roles.clips && state.view)
            state.clip = state.clip.Intersection(PixelBounds(object, state));
        return true;
    }

    /// What an object above those walked passes to them, its mask found among those of the last walk.
    bool PassThrough(const SceneObject& object, const std::vector<Entry>& masks, Inherited& state) const
    {
        const Roles roles(object);
        if (!TakeOn(object, roles, state))
            return false;
        if (roles.mask && state.view)
        {
            // The same narrowing as in `Visit`, but the mask is looked up instead of made. A mask
            // object without a drawable has no entry there, and the mask from further up stays in
            // force.
            state.clip = state.clip.Intersection(PixelBounds(object, state));
            const auto isOwn = [&](const Entry& mask) { return mask.drawable->Owner().Get() == &object; };
            if (const auto own = std::ranges::find_if(masks, isOwn); own != masks.end())
                state.mask = static_cast<int>(own - masks.begin());
        }
        return true;
    }

    void Visit(const SceneObject& object, Inherited state)
    {
        const Roles roles(object);
        if (!TakeOn(object, roles, state))
            return;

        // Remembers where this object's entries begin: the first of them becomes the shape of its
        // mask. Without one, the mask still cuts what lies below to its rectangle.
        const std::size_t firstEntry = survey.entries.size();
        if (roles.hasDrawables)
            AddDrawables(object, state);
        if (roles.mask && state.view)
        {
            // Done after the object's own drawables were added, so that a mask does not cut its
            // own graphic.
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

    void AddDrawables(const SceneObject& object, const Inherited& state)
    {
        for (const auto& component : object.ComponentList())
        {
            if (const auto kind = DrawableKind(RoleOf(*component)); kind && component->IsEnabled())
                Add(static_cast<Drawable&>(*component), *kind, object.Layer(), state);
        }
    }

    void Enter(const Canvas& canvas, Inherited& state) const
    {
        // The outermost canvas sets the scale and the view, taking the default view when it has no
        // camera. A nested one changes nothing unless it overrides sorting, and then keeps the
        // view it inherits if it has no camera.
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
        // A canvas that sorts for itself leaves the clips and masks above it. Alpha and
        // `blocksRaycasts` are not reset, so groups above still apply.
        state.clip = whole;
        state.mask = SceneSurvey::NoMask;
    }

    void UseAsMask(Entry& shape, const Mask& mask, Inherited& state)
    {
        // Set before the copy is made, so that the entry and its mask agree. The copy keeps the
        // number of the mask around it in `mask`, which links nested masks from the inside out.
        shape.isHidden = !mask.ShowsMaskGraphic();
        // A walk of one object numbers its masks as the whole survey did: with `firstMask` 3, the
        // second mask found gets 4, though it lies at 1 in the walk's own list.
        state.mask = static_cast<int>(firstMask + survey.masks.size());
        survey.masks.push_back(shape);
    }

    void Add(Drawable& drawable, SceneSurvey::Kind kind, int layer, const Inherited& state)
    {
        if (kind != SceneSurvey::Kind::Interface)
            AddWorldDrawable(static_cast<WorldDrawable&>(drawable), kind, layer, state);
        else if (state.view)
            Append(drawable, kind, *state.view, state);
    }

    // Takes the state by value, as a drawable's own layer and order must not reach the others. One
    // with its own sorting order also leaves the clips and masks above it; one with only a layer
    // name keeps them.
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

        // On `Default` or `UI` it is added once, in the view it inherits. On another layer it is
        // added for each camera that takes the layer, so two such cameras give two entries.
        // Without an inherited view, the first kind also goes to the cameras, but not inside a
        // canvas, which then shows nothing.
        const bool needsNoCamera = layer == RenderLayers::Default || layer == RenderLayers::UI;
        if (needsNoCamera && state.view)
            Append(world, kind, *state.view, state);
        else if (!needsNoCamera || !state.isInCanvas)
        {
            for (const View& view : survey.views)
            {
                if (view.camera && view.camera->Takes(layer))
                    Append(world, kind, view, state);
            }
        }
    }

    void Append(Drawable& drawable, SceneSurvey::Kind kind, const View& view, const Inherited& state)
    {
        // The z is negated, so that of two with otherwise equal order the greater z comes earlier:
        // 5 sorts as -5, before 2 as -2. `visit` is the entry's own index, read before it is
        // added.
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
                                  .isHidden = false,
                                  .visit = survey.entries.size()});
    }

    SceneSurvey& survey;
    Rect whole;
    std::size_t firstMask;
};

View DefaultView()
{
    return {nullptr, Camera::DefaultWorldToPixels(), Camera::DefaultPixelsPerUnit(), 0};
}

View ViewThrough(Camera* camera)
{
    return {camera, camera->WorldToPixels(), camera->PixelsPerUnit(), camera->Depth()};
}

// The default view, if there is one, comes first and the others follow in the order of the
// cameras. `AreViewsNow` relies on both.
std::vector<View> ViewsNow(const std::vector<Camera*>& cameras, bool hasDefaultView)
{
    std::vector<View> views;
    if (hasDefaultView)
        views.push_back(DefaultView());
    for (Camera* camera : cameras)
        views.push_back(ViewThrough(camera));
    return views;
}

/// Whether the cameras still see as they did, found one at a time without making the views again.
bool AreViewsNow(const std::vector<View>& views, const std::vector<Camera*>& cameras)
{
    const bool hasDefaultView = !views.empty() && !views.front().camera;
    const std::span<const View> ofCameras = std::span(views).subspan(hasDefaultView ? 1 : 0);
    return (!hasDefaultView || views.front() == DefaultView()) &&
           std::ranges::equal(ofCameras, cameras, {}, {}, ViewThrough);
}

/// Where the entries or masks that lie below an object are: one walk of it made them, so they are next to one another.
struct Span
{
    std::size_t first = 0;
    std::size_t count = 0;
};

// Gives none when the matches have a gap: 4, 5, 6 make first 4 and count 3, while 4 and 6 fail at
// 6, as 4 + 1 is not 6. No match at all is a valid span of count 0.
template <class Test>
std::optional<Span> SpanWhere(std::size_t size, Test isBelow)
{
    Span span;
    for (std::size_t index = 0; index < size; ++index)
    {
        if (!isBelow(index))
            continue;
        if (span.count > 0 && span.first + span.count != index)
            return std::nullopt;
        if (span.count++ == 0)
            span.first = index;
    }
    return span;
}

bool IsBelow(const Entry& entry, const SceneObject& object)
{
    const Ref<SceneObject> owner = entry.drawable->Owner();
    return owner && owner->IsBelow(object);
}

/// `SpanWhere` for as many as a walk below the object found, the first of them that drawable, which `indexOf` finds:
/// a walk makes all those below one object one after another, so only the first of them and those on either side
/// need a look.
template <class EntryAt, class IndexOf>
std::optional<Span> SpanFrom(std::size_t size, std::span<const Entry> found, const SceneObject& object, EntryAt at,
                             IndexOf indexOf)
{
    const auto isBelow = [&](std::size_t index) { return IsBelow(at(index), object); };
    // With nothing found there is no first drawable to start from, so all are looked at. The count
    // then tells whether the object had any before.
    if (found.empty())
        return SpanWhere(size, isBelow);
    const std::size_t first = indexOf(found.front().drawable);
    const std::size_t end = first + found.size();
    // A drawable that `indexOf` does not find gives `size`, which makes `end` too large and fails
    // here. A neighbour that also lies below the object means that there used to be more than were
    // found now.
    if (end > size || (first > 0 && isBelow(first - 1)) || (end < size && isBelow(end)))
        return std::nullopt;
    return Span{first, found.size()};
}

// Compares what decides the entry's identity and its place in the sorted list. Transform, clip,
// mask and alpha may differ, as they can be replaced without sorting again.
bool IsSameDrawing(const Entry& was, const Entry& now)
{
    return was.drawable == now.drawable && was.kind == now.kind && was.camera == now.camera && was.order == now.order;
}

/// Takes the renewed entries of an object into the survey, if they are the same drawables in the same order.
bool TakeRenewed(SceneSurvey& survey, const SceneSurvey& renewed, const SceneObject& object,
                 SceneSurvey::Renewal& renewal)
{
    // A drawable seen by several cameras has several visits in a row; the search gives the first,
    // where its span begins.
    const auto visitOf = [&](const Drawable* drawable) {
        return static_cast<std::size_t>(std::ranges::find(survey.visited, drawable) - survey.visited.begin());
    };
    const auto entries = SpanFrom(
        survey.entries.size(), renewed.entries, object,
        [&](std::size_t visit) -> auto& { return survey.entries[survey.byVisit[visit]]; }, visitOf);
    const auto maskOf = [&](const Drawable* drawable) {
        return static_cast<std::size_t>(std::ranges::find(survey.masks, drawable, &Entry::drawable) -
                                        survey.masks.begin());
    };
    const auto masks = SpanFrom(
        survey.masks.size(), renewed.masks, object, [&](std::size_t index) -> auto& { return survey.masks[index]; },
        maskOf);
    // The counts can differ when the walk found nothing but the survey still holds entries or
    // masks of the object, as when it has just been hidden.
    if (!entries || !masks || entries->count != renewed.entries.size() || masks->count != renewed.masks.size())
        return false;
    for (std::size_t index = 0; index < entries->count; ++index)
    {
        const std::size_t target = survey.byVisit[entries->first + index];
        Entry& entry = survey.entries[target];
        // Entries before this one may already have been replaced. After false the survey is a
        // mixture and must be made again.
        if (!IsSameDrawing(entry, renewed.entries[index]))
            return false;
        // The new walk counts its visits from 0, so the old number is put back, or `byVisit` would
        // no longer match: visits 7 to 9 come back as 0 to 2.
        const std::size_t visit = entry.visit;
        entry = renewed.entries[index];
        entry.visit = visit;
        renewal.entries.push_back(target);
    }
    for (std::size_t index = 0; index < masks->count; ++index)
    {
        Entry& mask = survey.masks[masks->first + index];
        if (!IsSameDrawing(mask, renewed.masks[index]))
            return false;
        mask = renewed.masks[index];
        renewal.masks.push_back(masks->first + index);
    }
    return true;
}

// Sorts enabled cameras on active objects into those that draw on the screen and those with a
// target texture, which get no view in the survey of the screen.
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
    // The views must be complete before the walk, which keeps pointers to them.
    survey.views = ViewsNow(survey.cameras, true);
    Surveyor(survey).Run();
    return survey;
}

SceneSurvey SceneSurvey::OfCamera(Camera& camera)
{
    SceneSurvey survey{.resolution = camera.Resolution(), .cameras = {&camera}};
    // No default view: what is shown is what this camera takes or what canvases assigned to it
    // hold.
    survey.views = ViewsNow(survey.cameras, false);
    Surveyor(survey).Run();
    return survey;
}

std::optional<SceneSurvey::Renewal> SceneSurvey::Renew(std::span<const Ref<SceneObject>> restyled)
{
    // Unless the tree changes, a camera that draws into the screen sees otherwise only as its object, or one above it,
    // moves: a restyle of that object.
    const auto mayHaveMoved = [&](const Camera* camera) {
        return camera->TargetTexture() || std::ranges::any_of(restyled, [&](const Ref<SceneObject>& object) {
                   return object && camera->Owner()->IsBelow(*object);
               });
    };
    // Every entry's transform is built on its view, so a camera that sees differently makes all of
    // them stale, not just those of restyled objects.
    if (std::ranges::any_of(cameras, mayHaveMoved) && !AreViewsNow(views, cameras))
        return std::nullopt;

    Renewal renewal;
    const auto isBelowAnother = [&](const Ref<SceneObject>& object) {
        // An object below another restyled one is covered by the walk of that one. The comparison
        // keeps an object from ruling itself out.
        return std::ranges::any_of(restyled, [&](const Ref<SceneObject>& other) {
            return other && other.Get() != object.Get() && object->IsBelow(*other);
        });
    };
    for (const Ref<SceneObject>& object : restyled)
    {
        // An object that is gone cannot tell which entries were its own, so the whole survey has
        // to be made again.
        if (!object)
            return std::nullopt;
        if (isBelowAnother(object))
            continue;
        // A walk reads only the resolution and the views.
        SceneSurvey renewed{.resolution = resolution, .views = views};
        // Where nothing is passed to it, it shows nothing now.
        if (const Above* passed = PassedTo(*object))
        {
            // Works on a copy, since the kept state is used again for later renewals. Its view is
            // set from the index to the one in `renewed`, the survey being walked.
            Inherited state = passed->state;
            if (passed->view)
                state.view = &renewed.views[*passed->view];
            Surveyor(renewed, passed->firstMask).RunBelow(*object, state);
        }
        if (!TakeRenewed(*this, renewed, *object, renewal))
            return std::nullopt;
    }
    return renewal;
}

// Remembers the state handed to recently restyled objects, so that one which moves in every frame
// does not cost a climb to the root each time. The pointer holds until the next call, which may
// erase or move what it points to.
const SceneSurvey::Above* SceneSurvey::PassedTo(const SceneObject& object)
{
    // Beyond a few, looking through them costs more than walking down to one.
    constexpr std::size_t MostKept = 8;
    // A restyle may have moved it or changed its colours, and with them those of what lies below it.
    std::erase_if(above, [&](const Above& kept) { return kept.object != &object && kept.object->IsBelow(object); });
    if (const auto kept = std::ranges::find(above, &object, &Above::object); kept != above.end())
        return &*kept;

    const std::optional<Inherited> state = Surveyor(*this).StateAbove(object, masks);
    if (!state)
        return nullptr;
    // Masks are numbered in visit order, so those below the object follow one another from this
    // first one. Walking with that number gives them their old numbers, which other entries refer
    // to.
    const auto masksBelow = std::ranges::find_if(masks, [&](const Entry& mask) { return IsBelow(mask, object); });
    Above& kept = above.emplace_back(
        Above{.object = &object, .state = *state, .firstMask = static_cast<std::size_t>(masksBelow - masks.begin())});
    if (state->view)
    {
        // Kept as an index, because a pointer would go stale with the vector it points into. No
        // value in `view` means that the state had none.
        kept.view = static_cast<std::size_t>(state->view - views.data());
        kept.state.view = nullptr;
    }
    if (above.size() > MostKept)
        above.erase(above.begin());
    // Taken afresh instead of using `kept`, as erasing the oldest in front moves the rest down.
    return &above.back();
}

// Dividing by w gives the perspective: x = 4 lands at 2 with w = 2. With w = 0.05 the divisor is
// 0.1 and x lands at 40, not 80; points behind the camera, with negative w, use 0.1 as well and so
// do not flip over.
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
    // The bits of `corner` pick max over min for x, y and z: 5 is max x, min y, max z. Corner 0 is
    // `min` itself, already taken as the start. A flat box needs just the first four, as the
    // others would repeat them.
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
