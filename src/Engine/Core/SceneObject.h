#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <array>
#include <string>

namespace Engine
{

/// Owns a dormant object until it is given a parent. Everything else holds a `Ref`.
using SceneObjectPtr = std::shared_ptr<SceneObject>;

/// A node of the scene tree: a named rectangle with a transform, children and components.
///
/// An object is dormant, and its components get no hooks, until it is put below `Runtime::Root`. A template is an
/// object that stays dormant.
class SceneObject final : public Object
{
public:
    explicit SceneObject(std::string name = {}) : name(std::move(name)) {}
    ~SceneObject() override;

    /// A dormant object.
    static SceneObjectPtr Make(std::string name = {});
    /// An object below `parent`, or in the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the scene down to here, joined by slashes; unnamed objects are left out.
    std::string Path() const;

    bool IsActive() const { return isActive; }
    /// In a scene, and active along with all its ancestors.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    bool IsDormant() const { return !isAwake; }
    void SetActive(bool active);

    /// The render layer, from 0 to 31, by which cameras choose what they draw.
    int Layer() const { return layer; }
    void SetLayer(int value, bool includeChildren = false);

    // The tree

    Ref<SceneObject> Parent() const { return parent; }
    /// Without a parent, it moves to the top of the active scene. It keeps its anchored position unless told otherwise.
    void SetParent(Ref<SceneObject> next, bool keepWorldPosition = false);
    /// Takes an object as the last child; below a live parent a dormant one wakes.
    Ref<SceneObject> AddChild(SceneObjectPtr child);
    /// Keeps a template for as long as this object or a copy of it lives. It is no child and stays dormant.
    Ref<SceneObject> HoldTemplate(SceneObjectPtr dormant);

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
    /// The live lists, for walks that change nothing.
    const std::vector<SceneObjectPtr>& ChildList() const { return children; }
    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return components; }

    /// True for the object itself too.
    bool IsBelow(const SceneObject& ancestor) const;
    /// By a path of child names, such as "Background/On".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components. `T` may be an interface.

    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args)
    {
        const std::shared_ptr<T> component = Component::Make<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    void Attach(std::shared_ptr<Component> component);

    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : components)
        {
            if (T* match = Detail::ComponentCast<T>(component.get()))
                return match;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// On this object or below it, depth first, active or not.
    template <class T>
    Ref<T> GetComponentInChildren() const
    {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetComponentInChildren<T>();
        return found;
    }

    /// On this object or above it.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> found;
        Collect(found, false, true);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = true) const
    {
        std::vector<Ref<T>> found;
        Collect(found, true, includeInactive);
        return found;
    }

    /// Calls `OnMessage` on each of its components.
    void SendMessage(std::string_view method, std::string_view argument = {});

    // The rectangle. Anchors and pivot are fractions of the parent's and of its own size; y points up.

    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    Vec2 Pivot() const { return placement.pivot; }
    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    /// The corners' offsets from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    Vec2 Size() const { return size; }
    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return Rect::FromCorners(-size * placement.pivot, size * (1.0f - placement.pivot)); }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetOffsets(Vec2 min, Vec2 max);
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 value);
    void SetWidth(float value) { SetSizeDelta({placement.sizeDelta.x + value - size.x, placement.sizeDelta.y}); }
    void SetHeight(float value) { SetSizeDelta({placement.sizeDelta.x, placement.sizeDelta.y + value - size.y}); }

    // The transform

    /// The pivot's offset from the parent's pivot.
    Vec3 LocalPosition() const;
    /// Degrees about x, y and z; positive z turns anticlockwise.
    Vec3 LocalRotation() const { return placement.rotation; }
    Vec3 LocalScale() const { return placement.scale; }
    Vec3 WorldPosition() const;

    void SetLocalPosition(Vec3 value);
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalRotation(Vec3 degrees);
    void SetLocalScale(Vec3 value);
    void SetWorldPosition(Vec3 value);

    Mat4 LocalToParent() const;
    Mat4 LocalToWorld() const;
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The smallest upright rectangle around the world corners.
    Rect WorldBounds() const;

    /// A dormant copy of this subtree as it is now. References into the subtree point into the copy.
    SceneObjectPtr Clone() const;

private:
    friend class Runtime;
    friend void Destroy(Ref<SceneObject> object, float delay);
    friend void DestroyImmediate(Ref<SceneObject> object);
    friend void DestroyComponent(Ref<Component> component);

    struct Placement
    {
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0}, sizeDelta{0};
        float z = 0;
        Vec3 rotation{0}, scale{1};

        bool operator==(const Placement&) const = default;
    };

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool descend, bool includeInactive) const
    {
        for (const auto& component : components)
        {
            if (T* match = Detail::ComponentCast<T>(component.get()))
                found.push_back(match);
        }
        for (const auto& child : children)
        {
            if (descend && (includeInactive || child->isActive))
                child->Collect(found, true, includeInactive);
        }
    }

    SceneObject(const SceneObject& other);

    SceneObjectPtr Self();
    /// The components of the subtree, children's before their parent's.
    std::vector<std::shared_ptr<Component>> AllComponents() const;
    void Notify(void (Component::*hook)());
    void Detach();
    void Wake();
    void RefreshActivation();
    void PropagateActivation(std::vector<std::shared_ptr<Component>>& affected);
    void ExpireTree();
    void Remove(Component& component);
    void EnrolForCopy(Detail::CopyScope& scope) const;
    SceneObjectPtr CopyTree() const;

    template <class Field>
    void Change(Field Placement::* field, Field value);
    void Place(const Placement& next);
    void RefreshSize(bool pivotChanged = false);
    Vec2 AnchorPoint() const;
    void MarkChanged() const;

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<SceneObjectPtr> children;
    std::vector<std::shared_ptr<Component>> components;
    std::vector<SceneObjectPtr> templates;
    Placement placement;
    Vec2 size{0};
    int layer = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isAwake = false;
    bool isDoomed = false;
    bool isBeingDestroyed = false;
};

/// Copies a template or a live subtree below `parent`, or into the active scene.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});

/// Copies a component's whole object, and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {})
{
    return Instantiate(original->Owner(), std::move(parent))->template GetComponent<T>();
}

/// At the end of the frame, or of the frame in which `delay` seconds have passed. Harmless on what is already gone.
void Destroy(Ref<SceneObject> object, float delay = 0);
void DestroyImmediate(Ref<SceneObject> object);
/// Takes one component off its object, at once.
void DestroyComponent(Ref<Component> component);

/// Puts a dormant object where it survives every scene load.
Ref<SceneObject> AddLasting(SceneObjectPtr object);

/// The bound `T`; on first use a component on a new lasting object of that name, also bound as each of `Interfaces`.
template <std::derived_from<Component> T, class... Interfaces>
T& Install(std::string objectName)
{
    if (T* installed = TryResolve<T>())
        return *installed;
    const SceneObjectPtr object = SceneObject::Make(std::move(objectName));
    T* component = object->AddComponent<T>().Get();
    // Bound before it wakes, so that whatever its created hook installs can ask for it.
    Container::Current().Bind<T>(component);
    (Container::Current().Bind<Interfaces>(component), ...);
    AddLasting(object);
    return *component;
}

}
