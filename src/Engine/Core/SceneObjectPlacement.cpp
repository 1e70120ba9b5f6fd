/*
 * Computes the rectangle and transform of a scene object from its placement. The setters build a
 * changed placement and hand it to Place, which skips equal values, reports the change and
 * refreshes the size. The size is stored and pushed down to the children, while positions and
 * matrices are worked out afresh from the chain of parents on each call.
 */
#include "Engine/Core/SceneObject.h"

#include "Engine/Core/Runtime.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

template <class Field>
void SceneObject::Change(Field Placement::* field, Field value)
{
    Placement next = placement;
    next.*field = value;
    Place(next);
}

void SceneObject::Place(const Placement& next)
{
    if (next == placement)
        return;
    // Must be compared before the placement is overwritten below.
    const bool pivotChanged = next.pivot != placement.pivot;
    // Moving, turning or scaling keeps the rectangle, and so what is drawn, but for where.
    const bool onlyMoves = !pivotChanged && next.anchorMin == placement.anchorMin &&
                           next.anchorMax == placement.anchorMax && next.sizeDelta == placement.sizeDelta;
    placement = next;
    if (onlyMoves && isActiveInHierarchy)
        Runtime::Current().MarkRestyled(*this);
    else
        MarkChanged();
    RefreshSize(pivotChanged);
}

void SceneObject::RefreshSize(bool pivotChanged)
{
    // With a parent 800 wide, anchors at 0 and 1 and a size delta of -40, the width is 760. Equal
    // anchors span nothing, so the delta alone is the size, as it is without a parent.
    const Vec2 span = parent ? parent->size * (placement.anchorMax - placement.anchorMin) : Vec2(0);
    const Vec2 next = span + placement.sizeDelta;
    // An unchanged size ends the walk down the tree. A new pivot goes on regardless, because it
    // shifts the local rectangle even at the same size.
    if (next == size && !pivotChanged)
        return;
    size = next;
    // Children settle before this object's own hook runs. The index keeps the loop valid if one of
    // their hooks adds a child here.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshSize();
    Notify(&Component::OnRectChanged);
}

Vec2 SceneObject::AnchorPoint() const
{
    if (!parent)
        return Vec2(0);
    // The own pivot picks a point between the anchors, measured from the parent's pivot. In a
    // parent 200 wide with its pivot at 0.5, anchors 0 and 1 and an own pivot of 0.25 give 200 *
    // (0.25 - 0.5) = -50.
    return parent->size * (glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot) - parent->Pivot());
}

Vec2 SceneObject::OffsetMin() const
{
    return placement.anchoredPosition - placement.sizeDelta * placement.pivot;
}

Vec2 SceneObject::OffsetMax() const
{
    return OffsetMin() + placement.sizeDelta;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max)
{
    Placement next = placement;
    next.anchorMin = min;
    next.anchorMax = max;
    Place(next);
}

void SceneObject::SetPivot(Vec2 value)
{
    Change(&Placement::pivot, value);
}

void SceneObject::SetAnchoredPosition(Vec2 value)
{
    Change(&Placement::anchoredPosition, value);
}

void SceneObject::SetSizeDelta(Vec2 value)
{
    Change(&Placement::sizeDelta, value);
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max)
{
    Placement next = placement;
    next.sizeDelta = max - min;
    // Reverses OffsetMin: offsets -40 and 60 give a delta of 100 and, with the pivot at 0.5, a
    // position of -40 + 50 = 10.
    next.anchoredPosition = min + next.sizeDelta * next.pivot;
    Place(next);
}

void SceneObject::SetSize(Vec2 value)
{
    // Takes off what the anchors already span: for a width of 300 where they span 400, the delta
    // becomes -100.
    SetSizeDelta(parent ? value - parent->size * (placement.anchorMax - placement.anchorMin) : value);
}

Vec3 SceneObject::LocalPosition() const
{
    return {AnchorPoint() + placement.anchoredPosition, placement.z};
}

Vec3 SceneObject::WorldPosition() const
{
    return parent ? parent->ToWorld(LocalPosition()) : LocalPosition();
}

void SceneObject::SetLocalPosition(Vec3 value)
{
    Placement next = placement;
    // The inverse of LocalPosition, so the anchors stay as they are and only the offset from them
    // changes.
    next.anchoredPosition = Vec2(value) - AnchorPoint();
    next.z = value.z;
    Place(next);
}

void SceneObject::SetLocalX(float x)
{
    SetAnchoredPosition({x - AnchorPoint().x, placement.anchoredPosition.y});
}

void SceneObject::SetLocalY(float y)
{
    SetAnchoredPosition({placement.anchoredPosition.x, y - AnchorPoint().y});
}

void SceneObject::SetLocalRotation(Vec3 degrees)
{
    Change(&Placement::rotation, degrees);
}

void SceneObject::SetLocalScale(Vec3 value)
{
    Change(&Placement::scale, value);
}

void SceneObject::SetWorldPosition(Vec3 value)
{
    // If the parent is scaled to nothing, ToLocal gives zero and the object lands on the parent's
    // pivot.
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

// Each glm call multiplies on the right, so a point is scaled first, then turned about z, x and y,
// and moved last. Changing the order of the calls changes the result.
Mat4 SceneObject::LocalToParent() const
{
    Mat4 matrix(1);
    matrix[3] = Vec4(LocalPosition(), 1);
    if (placement.rotation != Vec3(0))
    {
        const Vec3 radians = glm::radians(placement.rotation);
        matrix = glm::rotate(matrix, radians.y, {0, 1, 0});
        matrix = glm::rotate(matrix, radians.x, {1, 0, 0});
        matrix = glm::rotate(matrix, radians.z, {0, 0, 1});
    }
    return glm::scale(matrix, placement.scale);
}

Mat4 SceneObject::LocalToWorld() const
{
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 SceneObject::ToWorld(Vec3 local) const
{
    return LocalToWorld() * Vec4(local, 1);
}

Vec3 SceneObject::ToLocal(Vec3 world) const
{
    const Mat4 matrix = LocalToWorld();
    // An object scaled to nothing has no inverse.
    return glm::determinant(matrix) == 0 ? Vec3(0) : Vec3(glm::inverse(matrix) * Vec4(world, 1));
}

std::array<Vec3, 4> SceneObject::WorldCorners() const
{
    const Mat4 matrix = LocalToWorld();
    const Vec2 min = LocalRect().Min(), max = LocalRect().Max();
    const auto corner = [&](float x, float y) { return Vec3(matrix * Vec4(x, y, 0, 1)); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect SceneObject::WorldBounds() const
{
    const auto [a, b, c, d] = WorldCorners();
    // Rotation can make any corner the outermost, so all four are compared on each axis.
    return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

}
