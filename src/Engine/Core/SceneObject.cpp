/*
 * Keeps the scene tree consistent while objects are added, moved, switched, copied and destroyed.
 * Parents own their children and components by shared pointer, while the pointers back up are raw
 * and must be cleared by hand. AddChild is the central step: it detaches, links and sizes the
 * child, then wakes a dormant subtree or refreshes the activation of a live one. Flags are settled
 * over the whole subtree before component hooks run, and those hooks may change the tree again, so
 * most walks that call them work on a snapshot of shared pointers.
 */
#include "Engine/Core/SceneObject.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Stream.h"

#include <stdexcept>

namespace Engine
{

// Children, components, parent and the state flags are not taken over, so the new object starts
// dormant and unlinked. The template list is copied as shared pointers: both objects hold the same
// templates.
SceneObject::SceneObject(const SceneObject& other)
    : Object(other), name(other.name), templates(other.templates), placement(other.placement), size(other.size),
      layer(other.layer), isActive(other.isActive)
{
}

SceneObject::~SceneObject()
{
    // Parts of a dormant tree may be held elsewhere and outlive it.
    for (const auto& child : children)
        child->parent = nullptr;
    for (const auto& component : components)
        component->owner = nullptr;
}

SceneObjectPtr SceneObject::Make(std::string name)
{
    return std::make_shared<SceneObject>(std::move(name));
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    return Runtime::Current().ParentOrDefault(parent).AddChild(Make(std::move(name)));
}

SceneObjectPtr SceneObject::Self()
{
    return std::static_pointer_cast<SceneObject>(shared_from_this());
}

std::string SceneObject::Path() const
{
    // An unnamed object adds neither text nor a slash: "Level", "" and "Button" give
    // "Level/Button".
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

void SceneObject::SetActive(bool active)
{
    if (isActive == active)
        return;
    isActive = active;
    RefreshActivation();
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActivation()
{
    // The whole subtree changes before any hook runs, so that hooks see a settled tree.
    std::vector<std::shared_ptr<Component>> affected;
    PropagateActivation(affected);
    for (const auto& component : affected)
    {
        // A hook run earlier in this loop may have removed the component, which leaves it without
        // an owner; the list keeps it alive.
        if (component->owner && !component->owner->isActiveInHierarchy)
            component->StopAllRoutines();
        component->SyncRunning();
    }
}

void SceneObject::PropagateActivation(std::vector<std::shared_ptr<Component>>& affected)
{
    // An object without a parent comes out inactive here, whatever its own switch says.
    const bool active = isAwake && isActive && parent && parent->isActiveInHierarchy;
    // Descendants derive their state from this one, so when nothing changes here the walk can
    // stop.
    if (active == isActiveInHierarchy)
        return;
    isActiveInHierarchy = active;
    Runtime::Current().MarkChanged();
    for (const auto& child : children)
        child->PropagateActivation(affected);
    // Added after the children's, so hooks run from the leaves upwards.
    affected.insert(affected.end(), components.begin(), components.end());
}

void SceneObject::SetLayer(int value, bool includeChildren)
{
    if (std::exchange(layer, value) != value)
        MarkChanged();
    if (!includeChildren)
        return;
    for (const auto& child : children)
        child->SetLayer(value, true);
}

void SceneObject::SetParent(Ref<SceneObject> next, bool keepWorldPosition)
{
    SceneObject& target = Runtime::Current().ParentOrDefault(next);
    if (&target == parent)
        return;
    // Both depend on the parent, so they must be read before the move. Size is kept too because
    // stretched anchors would take a new one from the new parent; rotation and scale keep their
    // local values.
    const Vec3 position = WorldPosition();
    const Vec2 oldSize = size;
    target.AddChild(Self());
    if (keepWorldPosition)
    {
        SetSize(oldSize);
        SetWorldPosition(position);
    }
}

Ref<SceneObject> SceneObject::AddChild(SceneObjectPtr child)
{
    // Also catches an object put below itself directly. It must come before Detach, so that a
    // refused move leaves the tree as it was.
    if (IsBelow(*child))
        throw std::logic_error(fmt::format("'{}' cannot be put below itself", child->Path()));
    // The parameter holds a shared pointer, so the child survives when its former parent lets go
    // of it.
    child->Detach();
    child->parent = this;
    children.push_back(child);
    child->RefreshSize();
    MarkChanged();

    if (child->isAwake)
    {
        // Detach left the old activation flag in place, so a move between two active parents
        // compares as unchanged and switches nothing off and on.
        child->RefreshActivation();
        for (const auto& component : child->AllComponents())
        {
            if (component->isCreated && !component->isFinished)
                component->Call(&Component::OnParentChanged);
        }
    }
    else if (isAwake)
        child->Wake();
    // Comes last, so that the parent's components see the child already awake or refreshed.
    Notify(&Component::OnChildrenChanged);
    return child;
}

// Works in three passes: flags for the whole subtree, then Create on each component, then
// SyncRunning. A component thus starts running only when the others collected with it have been
// created. One added by a hook meanwhile is brought up by Attach, as its object is already marked
// awake.
void SceneObject::Wake()
{
    const auto mark = [](const auto& self, SceneObject& object) -> void {
        object.isAwake = true;
        // Needs a parent, and needs it marked first, hence the walk from the top down.
        object.isActiveInHierarchy = object.isActive && object.parent->isActiveInHierarchy;
        for (const auto& child : object.children)
            self(self, *child);
    };
    mark(mark, *this);

    const auto all = AllComponents();
    for (const auto& component : all)
        component->Create();
    for (const auto& component : all)
        component->SyncRunning();
}

void SceneObject::Detach()
{
    SceneObject* former = std::exchange(parent, nullptr);
    if (!former)
        return;
    // This may drop the last owning pointer, so the caller must hold one of its own.
    std::erase_if(former->children, [this](const SceneObjectPtr& child) { return child.get() == this; });
    former->MarkChanged();
    former->Notify(&Component::OnChildrenChanged);
}

Ref<SceneObject> SceneObject::HoldTemplate(SceneObjectPtr dormant)
{
    return templates.emplace_back(std::move(dormant));
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

// Takes one name per level: "Background/On" splits at 10 into "Background" and "On". Only the
// first child that matches is followed, so if two are called "Background" and just the second
// holds "On", the result is empty.
Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    for (const auto& child : children)
    {
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref<SceneObject>(child) : child->Find(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const
{
    for (const auto& child : children)
    {
        if (child->name == descendantName)
            return child;
        if (Ref<SceneObject> found = child->FindDescendant(descendantName))
            return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const
{
    if (!parent)
        return 0;
    return static_cast<int>(std::ranges::find(parent->children, this, &SceneObjectPtr::get) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    const int from = SiblingIndex();
    // The index is the place in the finished list. With A, B, C, moving A to 2 first leaves B, C
    // and then gives B, C, A. Values out of range go to the nearest end.
    const int to = std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to)
        return;
    // Keeps the object alive between the erase and the insert.
    const SceneObjectPtr self = Self();
    parent->children.erase(parent->children.begin() + from);
    parent->children.insert(parent->children.begin() + to, self);
    MarkChanged();
    parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// On a dormant object the component is only stored, and Wake creates it later.
void SceneObject::Attach(std::shared_ptr<Component> component)
{
    component->owner = this;
    components.push_back(component);
    if (!isAwake)
        return;
    component->Create();
    component->SyncRunning();
}

void SceneObject::SendMessage(std::string_view method, std::string_view argument)
{
    // Walks a copy, so a handler may add or remove components; one that an earlier handler
    // finished is skipped by the test below.
    for (const auto& component : std::vector(components))
    {
        if (component->isCreated && !component->isFinished)
            CatchAndLog(method, [&] { component->OnMessage(method, argument); });
    }
}

std::vector<std::shared_ptr<Component>> SceneObject::AllComponents() const
{
    std::vector<std::shared_ptr<Component>> all;
    const auto collect = [&all](const auto& self, const SceneObject& object) -> void {
        for (const auto& child : object.children)
            self(self, *child);
        all.insert(all.end(), object.components.begin(), object.components.end());
    };
    collect(collect, *this);
    return all;
}

void SceneObject::Notify(void (Component::*hook)())
{
    // By index: a hook may add components.
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        if (components[i]->isCreated && !components[i]->isFinished)
            components[i]->Call(hook);
    }
}

void SceneObject::MarkChanged() const
{
    if (isActiveInHierarchy)
        Runtime::Current().MarkChanged();
}

// Enrols the whole subtree before making the first copy, so a component that cannot be copied
// throws before anything is built.
SceneObjectPtr SceneObject::Clone() const
{
    Detail::CopyScope scope;
    EnrolForCopy(scope);
    return CopyTree();
}

void SceneObject::EnrolForCopy(Detail::CopyScope& scope) const
{
    scope.Add(*this);
    for (const auto& component : components)
    {
        if (!component->copy)
            throw std::logic_error(fmt::format("a component of '{}' cannot be copied", Path()));
        scope.Add(*component);
    }
    for (const auto& child : children)
        child->EnrolForCopy(scope);
}

SceneObjectPtr SceneObject::CopyTree() const
{
    // The copy constructor is private, which rules out std::make_shared.
    const SceneObjectPtr copy(new SceneObject(*this));
    for (const auto& component : components)
        copy->Attach(component->copy(*component));
    for (const auto& child : children)
    {
        // Links the child directly instead of through AddChild: the sizes were copied already and
        // no hook should run. Doomed children are left out.
        if (!child->isDoomed)
            copy->children.emplace_back(child->CopyTree())->parent = copy.get();
    }
    return copy;
}

void SceneObject::ExpireTree()
{
    for (const auto& child : children)
        child->ExpireTree();
    for (const auto& component : components)
    {
        // Finish runs while the component still has its owner; the link is cut only afterwards.
        component->Finish();
        component->Expire();
        component->owner = nullptr;
    }
    isAwake = isActiveInHierarchy = false;
    Expire();
}

void SceneObject::Remove(Component& component)
{
    // Hands over a shared pointer before the list drops its own, as the reference is still used
    // below.
    Runtime::Current().Bury(component.shared_from_this());
    component.Finish();
    component.Expire();
    component.owner = nullptr;
    std::erase_if(components, [&](const auto& other) { return other.get() == &component; });
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent)
{
    return Runtime::Current().ParentOrDefault(parent).AddChild(original->Clone());
}

void Destroy(Ref<SceneObject> object, float delay)
{
    if (!object)
        return;
    // The object owns the subscription, so the timer ends with it if it goes earlier.
    if (delay > 0)
        Timer(delay).Subscribe(object, [object] { Destroy(object); });
    else if (!std::exchange(object->isDoomed, true))
        Runtime::Current().DestroyAtFrameEnd(object);
}

void DestroyImmediate(Ref<SceneObject> object)
{
    // Uses a flag of its own, so an object already waiting for the end of the frame can still go
    // now, while a repeated call from one of its hooks does nothing.
    if (object && !std::exchange(object->isBeingDestroyed, true))
        Runtime::Current().DestroyNow(*object);
}

void DestroyComponent(Ref<Component> component)
{
    if (component)
        component->Owner()->Remove(*component);
}

Ref<SceneObject> AddLasting(SceneObjectPtr object)
{
    return Runtime::Current().Root().AddChild(std::move(object));
}

}
