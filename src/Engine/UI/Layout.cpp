/*
 * Sizes and arranges trees of objects whose rectangles or contents have changed. Changes only
 * queue objects; Flush, which runs in the layout phase, reduces the queue to the outermost
 * affected roots and arranges each from the top down, first the whole tree in width and then in
 * height. A nonzero current pass means that this work is under way: changes of rectangles are then
 * not queued, and Flush does nothing. Rebuild brings one object's tree up to date at once.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Core/Runtime.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroups.h"

#include <unordered_set>

namespace Engine::Layout
{

namespace
{

/// Hooks that answer a layout with more changes get this many rounds in one go.
constexpr int MaxRounds = 8;

struct Queue : Object
{
    Queue() { Runtime::Current().On(Phase::Layout).Add(this, Flush); }

    std::vector<Ref<SceneObject>> dirty;
    std::uint64_t passCount = 0;
    // Zero when nothing is being arranged. The count above never goes back, so each axis of each
    // tree gets a number of its own.
    std::uint64_t currentPass = 0;
};

ContentSizeFitter* FitterOf(const SceneObject& object)
{
    ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>().Get();
    return fitter && fitter->IsEnabled() ? fitter : nullptr;
}

/// The group that counts the object.
LayoutGroup* GroupAround(const SceneObject& object)
{
    const LayoutElement* element = LayoutElement::Of(object);
    if (!object.IsActive() || !object.Parent() || (element && element->Rules().ignoreLayout))
        return nullptr;
    return LayoutGroup::Of(*object.Parent());
}

bool HasFixedSize(const SceneObject& object)
{
    const LayoutElement* element = LayoutElement::Of(object);
    return element && element->FixedSize(Axis::Horizontal) && element->FixedSize(Axis::Vertical);
}

/// The topmost object that a change inside this one can resize.
SceneObject& RootFor(SceneObject& object)
{
    // Climbs through groups until it meets an object fixed on both axes, whose size its content
    // cannot change, or one that no group counts. An object without a parent ends the climb at the
    // latest.
    return HasFixedSize(object) || !GroupAround(object) ? object : RootFor(*object.Parent());
}

/// A row or column with nothing in it measures nothing across, yet is only its padding: not the size that its last
/// content left it.
std::optional<Extent> MeasureOwnSize(const SceneObject& object, Axis axis)
{
    if (std::optional<Extent> extent = Measure(object, axis))
        return extent;
    const auto* line = dynamic_cast<const LinearLayoutGroup*>(LayoutGroup::Of(object));
    if (!line || !line->IsEmpty())
        return std::nullopt;
    const float padding = line->Padding().Total(axis);
    return Extent{padding, padding};
}

void SizeItself(SceneObject& object, Axis axis)
{
    LayoutElement* element = LayoutElement::Of(object);
    // Stretching anchors, or a group that places the object, already decide its size, and writing
    // one here would work against them.
    const bool isFree = element && !IsStretched(object, axis) && !IsPlacedByParent(object);
    if (isFree && (element->Rules().fitsContent || element->FixedSize(axis)))
    {
        if (const std::optional<Extent> extent = MeasureOwnSize(object, axis))
            AssignSize(object, axis, extent->preferred);
    }

    if (ContentSizeFitter* fitter = FitterOf(object))
    {
        if (element)
            element->NoteAssigned(axis, Along(object.SizeDelta(), axis));
        if (axis == Axis::Horizontal)
            fitter->SetLayoutHorizontal();
        else
            fitter->SetLayoutVertical();
        if (element)
            element->NoteFitted(axis);
    }
}

void Arrange(SceneObject& object, Axis axis)
{
    // The object settles its own size before its group arranges the children, and the children
    // come last, since each works within the room given from above.
    SizeItself(object, axis);
    if (LayoutGroup* group = LayoutGroup::Of(object))
        group->Arrange(axis);
    // By index: a hook may add children.
    for (std::size_t i = 0; i < object.ChildList().size(); ++i)
    {
        if (const SceneObjectPtr child = object.ChildList()[i]; child->IsActive())
            Arrange(*child, axis);
    }
}

void ArrangeTree(SceneObject& root)
{
    Queue& queue = Service<Queue>();
    // A hook may call Rebuild during a pass. The outer number then comes back instead of 0, which
    // would let Flush start inside the outer pass.
    const ScopeExit restore([&queue, outer = queue.currentPass] { queue.currentPass = outer; });
    // Widths are settled through the whole tree first, because a height, such as that of wrapped
    // text, can depend on the width.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
    {
        queue.currentPass = ++queue.passCount;
        Arrange(root, axis);
    }
}

/// Without those that lie below another of them.
std::vector<Ref<SceneObject>> OutermostRoots(const std::vector<Ref<SceneObject>>& dirty)
{
    std::unordered_set<const SceneObject*> seen, all;
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<SceneObject>& object : dirty)
    {
        if (!object || !object->IsActiveInHierarchy() || !seen.insert(object.Get()).second)
            continue;
        if (SceneObject& root = RootFor(*object); all.insert(&root).second)
            roots.push_back(&root);
    }
    // If both a panel and a row inside it are roots, the row goes, as arranging the panel reaches
    // it.
    std::erase_if(roots, [&all](const Ref<SceneObject>& root) {
        for (Ref<SceneObject> above = root->Parent(); above; above = above->Parent())
        {
            if (all.contains(above.Get()))
                return true;
        }
        return false;
    });
    return roots;
}

std::optional<Extent> MeasureContent(const SceneObject& object, Axis axis)
{
    std::optional<Extent> content;
    for (const auto& component : object.ComponentList())
    {
        const auto* source =
            component->IsEnabled() ? Detail::ComponentCast<const ILayoutSource>(component.get()) : nullptr;
        const std::optional<Extent> extent = source ? source->Measure(axis) : std::nullopt;
        if (!extent)
            continue;
        const Extent before = content.value_or(Extent());
        // Extents of 10 to 40 and 20 to 30 join as 20 to 40, the larger of each bound. One rigid
        // source makes the result rigid.
        content = {std::max(before.min, extent->min), std::max(before.preferred, extent->preferred),
                   before.isRigid || extent->isRigid};
    }
    const ContentSizeFitter* fitter = content ? FitterOf(object) : nullptr;
    return fitter ? fitter->Limit(axis, *content) : content;
}

}

void MarkDirty(const SceneObject& object)
{
    if (object.IsActiveInHierarchy())
        Service<Queue>().dirty.push_back(const_cast<SceneObject*>(&object));
}

void MarkResized(const SceneObject& object)
{
    MarkDirty(object);
    if (object.IsActiveInHierarchy() && object.Parent() && LayoutGroup::Of(*object.Parent()))
        MarkDirty(*object.Parent());
}

void NoteRectChange(const SceneObject& object)
{
    // During a pass the layout itself changes rectangles, and queueing those changes would have it
    // answer itself round after round.
    if (CurrentPass() == 0)
        MarkResized(object);
}

void Flush()
{
    Queue& queue = Service<Queue>();
    for (int round = 0; round < MaxRounds && queue.currentPass == 0 && !queue.dirty.empty(); ++round)
    {
        // The queue is emptied before the work, so what a hook marks waits for the next round.
        // What is left after the last round stays queued for a later Flush.
        for (const Ref<SceneObject>& root : OutermostRoots(std::exchange(queue.dirty, {})))
        {
            if (root)
                ArrangeTree(*root);
        }
    }
}

void Rebuild(Ref<SceneObject> object)
{
    // Within a pass this does nothing, and the tree below is arranged as a nested one.
    Flush();
    // Hidden objects are in no queue, so a group around this one may never have been laid out.
    while (!object->IsActiveInHierarchy() && GroupAround(*object))
        object = object->Parent();
    ArrangeTree(RootFor(*object));
}

std::optional<Extent> Measure(const SceneObject& object, Axis axis)
{
    const LayoutElement* element = LayoutElement::Of(object);
    if (!element)
        return MeasureContent(object, axis);
    // A fixed size makes the content irrelevant on this axis, so it is not measured.
    return element->Constrain(axis, element->FixedSize(axis) ? std::nullopt : MeasureContent(object, axis));
}

float PreferredWidth(const SceneObject& object)
{
    return Measure(object, Axis::Horizontal).value_or(Extent()).preferred;
}

float PreferredHeight(const SceneObject& object)
{
    return Measure(object, Axis::Vertical).value_or(Extent()).preferred;
}

bool IsStretched(const SceneObject& object, Axis axis)
{
    return Along(object.AnchorMin(), axis) != Along(object.AnchorMax(), axis);
}

bool IsPlacedByParent(const SceneObject& object)
{
    const LayoutGroup* group = GroupAround(object);
    return group && group->PlacesChildren();
}

void AssignSize(SceneObject& object, Axis axis, float size)
{
    Vec2 sizeDelta = object.SizeDelta();
    Along(sizeDelta, axis) = size;
    if (LayoutElement* element = LayoutElement::Of(object))
        element->NoteAssigned(axis, size);
    object.SetSizeDelta(sizeDelta);
}

std::uint64_t CurrentPass()
{
    // Where no queue exists, nothing can be under way.
    const Queue* queue = TryResolve<Queue>();
    return queue ? queue->currentPass : 0;
}

}
