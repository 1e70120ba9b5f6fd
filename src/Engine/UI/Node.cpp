/*
 * Builds trees of UI objects through calls that can be chained: the setters change the node's
 * object at once and return the node. Size and placement are written as anchors, size deltas and
 * `LayoutRules`, from which the layout works out the rectangles. `Append` joins trees and adapts a
 * child to the kind of group it enters, so the child's anchors have to be set before it is added.
 * Where calls concern the same axis, a later one can undo an earlier one.
 */
#include "Engine/UI/Node.h"

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Masks.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroups.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ScrollRect.h"

#include <stdexcept>

namespace Engine
{

namespace
{

constexpr std::array Axes{Axis::Horizontal, Axis::Vertical};

LayoutElement& ElementOf(SceneObject& object)
{
    return *object.GetOrAddComponent<LayoutElement>();
}

LayoutRules& RulesOf(SceneObject& object)
{
    return ElementOf(object).EditRules();
}

/// Anchors the object at one point of an axis, with its pivot at the same point of itself.
void Pin(SceneObject& object, Axis axis, float anchor, float offset)
{
    Vec2 min = object.AnchorMin(), max = object.AnchorMax(), pivot = object.Pivot();
    Vec2 position = object.AnchoredPosition();
    // On a stretched axis the size delta is a difference from the parent's size and not a length,
    // so the size starts from 0.
    const float size = Layout::IsStretched(object, axis) ? 0 : Along(object.SizeDelta(), axis);
    Along(min, axis) = Along(max, axis) = Along(pivot, axis) = anchor;
    Along(position, axis) = offset;
    Layout::AssignSize(object, axis, size);
    object.SetAnchors(min, max);
    object.SetPivot(pivot);
    object.SetAnchoredPosition(position);
}

void Stretch(SceneObject& object, Axis axis, const Insets& insets)
{
    Vec2 min = object.AnchorMin(), max = object.AnchorMax(), pivot = object.Pivot();
    Vec2 position = object.AnchoredPosition(), sizeDelta = object.SizeDelta();
    Along(min, axis) = 0;
    Along(max, axis) = 1;
    Along(pivot, axis) = 0.5f;
    // Insets of 10 on the left and 30 on the right give position -10 and size delta -40. Since y
    // points up, the vertical axis takes bottom minus top.
    Along(position, axis) = Along(Vec2(insets.left - insets.right, insets.bottom - insets.top), axis) / 2;
    Along(sizeDelta, axis) = -insets.Total(axis);
    object.SetAnchors(min, max);
    object.SetPivot(pivot);
    object.SetAnchoredPosition(position);
    object.SetSizeDelta(sizeDelta);
    // Drops the size from an earlier `Width` or `Height`, which would otherwise still count as
    // fixed when the object is measured.
    if (LayoutElement* element = LayoutElement::Of(object))
        element->SetFixedSize(axis, std::nullopt);
}

void Unstretch(SceneObject& object, Axis axis)
{
    if (Layout::IsStretched(object, axis))
        Pin(object, axis, 0.5f, 0);
}

void FixSize(SceneObject& object, Axis axis, float size)
{
    LayoutElement& element = ElementOf(object);
    // Has to come before `SetFixedSize`, which assigns no size on a stretched axis.
    Unstretch(object, axis);
    element.SetFixedSize(axis, size);
    // A weight left from an earlier `Grow` would let a row or column stretch the object past its
    // fixed size.
    Along(element.EditRules().grow, axis) = 0;
}

/// Centred, at the size of its content.
void TakeOwnSize(SceneObject& object)
{
    RulesOf(object).fitsContent = true;
    for (const Axis axis : Axes)
        Pin(object, axis, 0.5f, 0);
}

std::string Describe(const SceneObject& object)
{
    return object.Name().empty() ? "an unnamed node" : fmt::format("the node '{}'", object.Name());
}

}

Node::Node() : object(SceneObject::Make())
{
    // Spans the parent on both axes, so a node that is given no size or anchor follows its parent.
    object->SetAnchors(Vec2(0), Vec2(1));
}

Node Node::Name(std::string name) const
{
    object->SetName(std::move(name));
    return *this;
}

Node Node::Hidden(bool isHidden) const
{
    object->SetActive(!isHidden);
    return *this;
}

Node Node::Width(float width) const
{
    FixSize(*object, Axis::Horizontal, width);
    return *this;
}

Node Node::Height(float height) const
{
    FixSize(*object, Axis::Vertical, height);
    return *this;
}

Node Node::MinWidth(float width) const
{
    RulesOf(*object).min.x = width;
    return *this;
}

Node Node::MinHeight(float height) const
{
    RulesOf(*object).min.y = height;
    return *this;
}

Node Node::MaxWidth(float width) const
{
    RulesOf(*object).max.x = width;
    return *this;
}

Node Node::MaxHeight(float height) const
{
    RulesOf(*object).max.y = height;
    return *this;
}

// The height is the width divided by `ratio`, which therefore must not be 0. The vertical stretch
// has to go, since the parent's height would otherwise decide. A fixed height still wins over the
// ratio.
Node Node::Aspect(float ratio) const
{
    LayoutRules& rules = RulesOf(*object);
    rules.aspect = ratio;
    rules.fitsContent = true;
    Unstretch(*object, Axis::Vertical);
    return *this;
}

// The weight is set for both axes, and a row or column reads the one it runs along. Clearing
// `isAnchored` lets a node that was filled or anchored before take part in a row instead of
// becoming an overlay.
Node Node::Grow(float weight) const
{
    LayoutRules& rules = RulesOf(*object);
    rules.grow = Vec2(weight);
    rules.isAnchored = false;
    return *this;
}

Node Node::AlignSelf(Align align) const
{
    RulesOf(*object).align = align;
    return *this;
}

Node Node::Fill(Insets insets) const
{
    RulesOf(*object).isAnchored = true;
    for (const Axis axis : Axes)
        Stretch(*object, axis, insets);
    return *this;
}

Node Node::Anchor(Corner corner, Vec2 offset) const
{
    LayoutRules& rules = RulesOf(*object);
    rules.isAnchored = rules.fitsContent = true;
    const int index = static_cast<int>(corner);
    // The corners count in rows of three from the top left: index 5 gives (1, 0.5), the middle of
    // the right edge. `Pin` puts the pivot at the same point, so the node lies inside its parent
    // when the offset is 0.
    const Vec2 anchor = Vec2(index % 3, 2 - index / 3) / 2.0f;
    for (const Axis axis : Axes)
        Pin(*object, axis, Along(anchor, axis), Along(offset, axis));
    return *this;
}

// Stretches the node along the edge and pins it across, where its content gives the thickness. The
// inset opposite the edge is not used: at the top, only left, top and right count. Right and top
// are negated because positions grow to the right and upwards.
Node Node::Dock(Edge edge, Insets insets) const
{
    LayoutRules& rules = RulesOf(*object);
    rules.isAnchored = rules.fitsContent = true;
    Stretch(*object, edge == Edge::Top || edge == Edge::Bottom ? Axis::Horizontal : Axis::Vertical, insets);
    switch (edge)
    {
    case Edge::Left: Pin(*object, Axis::Horizontal, 0, insets.left); break;
    case Edge::Right: Pin(*object, Axis::Horizontal, 1, -insets.right); break;
    case Edge::Top: Pin(*object, Axis::Vertical, 1, -insets.top); break;
    case Edge::Bottom: Pin(*object, Axis::Vertical, 0, insets.bottom); break;
    }
    return *this;
}

Node Node::Overlay() const
{
    RulesOf(*object).ignoreLayout = true;
    return *this;
}

// Moves the position along with the pivot so that the rectangle stays where it is: at size 100,
// going from 0.5 to 0 shifts the position by -50. `Anchor`, `Dock` and `Fill` set the pivot
// themselves, so call this after them.
Node Node::Pivot(Vec2 pivot) const
{
    object->SetAnchoredPosition(object->AnchoredPosition() + (pivot - object->Pivot()) * object->SizeDelta());
    object->SetPivot(pivot);
    return *this;
}

Node Node::Rotate(float degrees) const
{
    object->SetLocalRotation({0, 0, degrees});
    return *this;
}

Node Node::Scale(float x, float y) const
{
    object->SetLocalScale({x, y, 1});
    return *this;
}

Node Node::Tint(Color color) const
{
    const std::vector<Ref<Graphic>> own = object->GetComponents<Graphic>();
    // A hit area may have come before the picture.
    (own.empty() ? Get<Graphic>() : own.back())->SetColor(color);
    return *this;
}

Node Node::Alpha(float alpha) const
{
    Ensure<CanvasGroup>().SetAlpha(alpha);
    return *this;
}

Node Node::Clip() const
{
    return With<RectMask>();
}

Node Node::Blocking() const
{
    TakePointer(*object);
    return *this;
}

Node Node::OnClick(Action listener) const
{
    Ensure<Button>().ClickEvent().Wire(std::move(listener));
    return *this;
}

Node Node::Attach(std::shared_ptr<Component> component) const
{
    // Checked before the pointer is moved from on the next line.
    const bool handlesPointer = dynamic_cast<IPointerHandler*>(component.get()) != nullptr;
    object->Attach(std::move(component));
    return handlesPointer ? Blocking() : *this;
}

// The node's own components come first, and the first match wins. Below the node there must be
// exactly one match: none is an error, and so are two, since the choice between them would be
// arbitrary.
Component& Node::Require(Matcher matches, std::string_view type) const
{
    for (const auto& component : object->ComponentList())
    {
        if (matches(*component))
            return *component;
    }
    std::vector<Ref<Component>> below = object->GetComponentsInChildren<Component>();
    std::erase_if(below, [matches](const Ref<Component>& component) { return !matches(*component); });
    if (below.size() != 1)
        throw std::logic_error(fmt::format("{} has no {}, and {} below it", Describe(*object), type, below.size()));
    return *below.front();
}

// A node without a group becomes a stack with its first child. Padding is applied and overlays are
// decided here, once, from the child's state at this moment; anchoring the child afterwards does
// neither. A child that already has a parent is refused, because a node stands for one object and
// not for a template.
void Node::Append(const Node& child) const
{
    if (child->Parent())
        throw std::logic_error(fmt::format("{} is used twice", Describe(*child)));
    Ref<LayoutGroup> group = object->GetComponent<LayoutGroup>();
    if (!group)
        group = object->AddComponent<StackLayoutGroup>();

    if (const Ref<StackLayoutGroup> stack = group.As<StackLayoutGroup>())
        stack->ApplyPadding(*child);
    else if (const LayoutElement* element = LayoutElement::Of(*child); element && element->Rules().isAnchored)
        child.Overlay();
    object->AddChild(child);
}

void Node::Append(const std::vector<Node>& children) const
{
    for (const Node& child : children)
        Append(child);
}

void Node::Append(const std::optional<Node>& child) const
{
    if (child)
        Append(*child);
}

Node Detail::MakeLine(Axis direction, const LineOptions& options)
{
    if (direction == Axis::Horizontal)
        return Node().Attach(Component::Make<HorizontalLayoutGroup>(options));
    return Node().Attach(Component::Make<VerticalLayoutGroup>(options));
}

Node Detail::MakeGrid(const GridOptions& options)
{
    return Node().Attach(Component::Make<GridLayoutGroup>(options));
}

Node Detail::MakeStack(const StackOptions& options)
{
    return Node().Attach(Component::Make<StackLayoutGroup>(options));
}

Node Spacer()
{
    return Node().Grow();
}

// Sets `length` and not a width or height, because the direction of the row or column is not known
// yet. `ClaimOf` reads it before any other rule.
Node Spacer(float length)
{
    const Node node;
    RulesOf(*node).length = length;
    return node;
}

Node Picture(std::string_view spriteName)
{
    return Picture(Component::Make<Image>(), spriteName);
}

// A missing sprite is logged and still yields a node, so the tree can be built. Only a sprite with
// the default border gets its own size; others stay stretched over the parent.
Node Picture(std::shared_ptr<Image> image, std::string_view spriteName)
{
    const SpritePtr sprite = Sprite::Find(spriteName);
    if (!sprite)
        Log::Error("there is no sprite '{}'", spriteName);
    image->SetBlankWithoutSprite(true);
    image->SetSprite(sprite);
    const Node node = Node().Attach(image);
    if (sprite && sprite->border == SpriteBorder())
    {
        TakeOwnSize(*node);
        // Follows `TakeOwnSize`, whose pins leave a new node at size 0. Assigned and not fixed, so
        // the layout may still change it.
        for (const Axis axis : Axes)
            Layout::AssignSize(*node, axis, Along(sprite->Size(), axis));
    }
    return node;
}

Node Picture()
{
    const Node node = Node().With<Image>([](Image& image) {
        image.SetBlankWithoutSprite(true);
        image.SetPreserveAspect(true);
    });
    TakeOwnSize(*node);
    return node;
}

Node RawPicture()
{
    return Node().With<RawImage>();
}

Node Box(Color color)
{
    return Node().With<Image>().Tint(color);
}

Node ScrollView(const Node& content, Axis axis)
{
    const std::shared_ptr<ScrollRect> scroll = Component::Make<ScrollRect>();
    // The view is built first and the component attached last; `scroll` keeps the component alive
    // in between.
    return ScrollView(*scroll, content, axis).Attach(scroll);
}

Node ScrollView(ScrollRect& scroll, const Node& content, Axis axis)
{
    scroll.horizontal = axis == Axis::Horizontal;
    scroll.vertical = !scroll.horizontal;
    // Not through `Add`: the view does not want the size of what it scrolls.
    const Node view, viewport = Node().Clip().Into(scroll.viewport);
    // Docked at the top or left, the content takes its other dimension from the viewport and its
    // length from what it holds. `Dock` replaces whatever anchors the caller gave it.
    viewport->AddChild(content.Dock(scroll.vertical ? Edge::Top : Edge::Left).Into(scroll.content));
    view->AddChild(viewport);
    return view;
}

}
