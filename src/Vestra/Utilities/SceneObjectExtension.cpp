/*
 * Copies, attaches, removes and lists scene objects, and resets their local transforms. `AddChild`
 * places a template's copy under a parent, while `SetParentUnit` moves an existing object and
 * clears its transform through `ResetLocal`.
 */
#include "Vestra/Utilities/SceneObjectExtension.h"

#include "Engine/Scene/Resources.h"

namespace Vestra::Utilities::SceneObjectExtension
{

std::optional<Ref<SceneObject>> InstantiateOption(const Ref<SceneObject>& original)
{
    if (!original)
        return std::nullopt;
    return Instantiate(original);
}

Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, std::string_view templateName, std::string displayName)
{
    // Checked before anything is copied, so an unknown name leaves the parent unchanged.
    const Ref<SceneObject> original = Service<Resources>().LoadTemplate(templateName);
    if (!original)
        throw std::invalid_argument(fmt::format("there is no template named '{}'", templateName));

    Ref<SceneObject> child = Instantiate(original, parent);
    child->SetLocalPosition(Vec3(0));
    child->SetLocalScale(Vec3(1));
    child->SetName(std::move(displayName));
    return child;
}

void DestroyAllChildren(const Ref<SceneObject>& self)
{
    // A copy of the list, since detaching a child changes the parent's own.
    const std::vector<Ref<SceneObject>> children = self->Children();
    for (auto next = children.rbegin(); next != children.rend(); ++next)
    {
        const Ref<SceneObject>& child = *next;
        if (!child)
            continue;
        // Leaving a template or a hidden parent must not bring it to life for its last frame.
        if (child->IsDormant())
        {
            DestroyImmediate(child);
            continue;
        }
        // Must precede the detaching, after which the parent's state no longer counts for the
        // child.
        child->SetActive(child->IsActiveInHierarchy());
        child->SetParent(nullptr);
        Destroy(child);
    }
}

std::vector<Ref<SceneObject>> EnumChildren(const Ref<SceneObject>& root)
{
    std::vector<Ref<SceneObject>> found = root->Children();
    // Walks the root's children again because `found` grows meanwhile. Each child's whole subtree
    // is appended before the next one's, so a grandchild of the first child precedes the children
    // of the second.
    for (const Ref<SceneObject>& child : root->Children())
        std::ranges::move(EnumChildren(child), std::back_inserter(found));
    return found;
}

void SetLayer(const Ref<SceneObject>& self, int layer, bool needSetChildrens)
{
    self->SetLayer(layer, needSetChildrens);
}

}

namespace Vestra::Utilities::TransformExtension
{

void SetParentUnit(const Ref<SceneObject>& self, const Ref<SceneObject>& parent)
{
    // Parent first: the reset then overwrites whatever local values the move leaves.
    self->SetParent(parent);
    ResetLocal(self);
}

void ResetLocal(const Ref<SceneObject>& self)
{
    self->SetLocalPosition(Vec3(0));
    self->SetLocalRotation(Vec3(0));
    self->SetLocalScale(Vec3(1));
}

}
