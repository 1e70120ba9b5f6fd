#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutTypes.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine
{

enum class Corner
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
enum class Edge
{
    Left,
    Top,
    Right,
    Bottom
};

class Node;
class Image;
class ScrollRect;

/// A node, or any number of them: a vector or an optional.
template <class T>
concept NodeChild = std::same_as<T, Node> || std::same_as<T, std::vector<Node>> || std::same_as<T, std::optional<Node>>;

/// A handle to a dormant object under construction. Every operation acts at once and gives the same node back.
///
/// In a row, column or grid a node is as large as its content, unless it has a `Size` or is told to `Grow`. Anywhere
/// else it fills its parent, except along an axis on which it has a size (there it is centred), or when it is placed
/// with `Anchor` or `Dock`.
class Node
{
public:
    /// An empty rectangle.
    Node();
    explicit Node(SceneObjectPtr object) : object(std::move(object)) {}

    SceneObject* operator->() const { return object.get(); }
    SceneObject& operator*() const { return *object; }
    /// To put it into a scene: `parent->AddChild(node)`.
    operator SceneObjectPtr() const { return object; }

    Node Name(std::string name) const;
    Node Hidden(bool isHidden = true) const;

    // Size

    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node Size(Vec2 size) const { return Size(size.x, size.y); }
    Node Width(float width) const;
    Node Height(float height) const;
    Node MinWidth(float width) const;
    Node MinHeight(float height) const;
    Node MaxWidth(float width) const;
    Node MaxHeight(float height) const;
    /// Its height is its width over `ratio`.
    Node Aspect(float ratio) const;
    /// In a row or column: shares the room that the others leave, by weight. It overrides an earlier size along that
    /// line, and a later one overrides it.
    Node Grow(float weight = 1) const;
    /// In a row or column: its own place across it.
    Node AlignSelf(Align align) const;

    // Placement. Given to a row, column or grid, a node placed by one of these three lies over it, outside the flow.

    /// Covers its parent, whatever size it had.
    Node Fill(Insets insets = {}) const;
    /// Puts that corner of it on the same corner of its parent, moved right and up by `offset`.
    /// Without a size it has that of its content.
    Node Anchor(Corner corner, Vec2 offset = Vec2(0)) const;
    /// Runs along an edge of its parent, as thick as its size or content.
    Node Dock(Edge edge, Insets insets = {}) const;
    /// Adds nothing to the size of its parent: a badge, a glow.
    Node Overlay() const;

    /// The point that it turns and scales about; the rectangle stays. Call it after `Size` and the placement.
    Node Pivot(Vec2 pivot) const;
    Node Rotate(float degrees) const;
    Node Scale(float x, float y) const;

    // Looks and input

    /// The colour of its graphic.
    Node Tint(Color color) const;
    /// Gives it a canvas group.
    Node Alpha(float alpha) const;
    /// Cuts off whatever reaches beyond its rectangle.
    Node Clip() const;
    /// Keeps the pointer from whatever lies behind it.
    Node Blocking() const;
    /// Wires a listener, made with `Bind`, to its button; a node that has none becomes one.
    Node OnClick(Action listener) const;

    // Children and components

    /// On a node that is no row, column or grid, children lie over one another and it is as large as the largest.
    template <NodeChild... Children>
    Node Add(const Children&... children) const
    {
        (Append(children), ...);
        return *this;
    }

    /// Adds a component unless it has one of that type, and hands it to `init`.
    template <std::derived_from<Component> T, std::invocable<T&> Init>
    Node With(Init init) const
    {
        init(Ensure<T>());
        return *this;
    }

    template <std::derived_from<Component> T>
    Node With() const
    {
        Ensure<T>();
        return *this;
    }

    /// `With` and `Into` in one.
    template <std::derived_from<Component> T>
    Node With(Ref<T>& slot) const
    {
        slot = &Ensure<T>();
        return *this;
    }

    /// Points a slot at the object, or at its component of the slot's type: see `Get`.
    template <class T>
    Node Into(Ref<T>& slot) const
    {
        slot = Get<T>();
        return *this;
    }

    template <class T>
    Node Into(std::vector<Ref<T>>& slots) const
    {
        slots.push_back(Get<T>());
        return *this;
    }

    /// Keeps `dormant` for `Instantiate`; it is no child. All copies of this node share it, so one that is wired to
    /// a controller which itself gets copied should be a `Hidden` child instead.
    template <class T>
    Node Template(Ref<T>& slot, const Node& dormant) const
    {
        slot = dormant.Get<T>();
        object->HoldTemplate(dormant);
        return *this;
    }

    /// The object, or its component of that type, or else the only one below it. Throws when there is no such thing.
    template <class T>
    Ref<T> Get() const
    {
        if constexpr (std::same_as<T, SceneObject>)
            return object;
        else
        {
            const Matcher matches = [](const Component& any) { return dynamic_cast<const T*>(&any) != nullptr; };
            return dynamic_cast<T*>(&Require(matches, Detail::TypeName<T>()));
        }
    }

    /// Puts on a component that was made beforehand, as `Build` does.
    Node Attach(std::shared_ptr<Component> component) const;

private:
    using Matcher = bool (*)(const Component&);

    template <class T>
    T& Ensure() const
    {
        if (const Ref<T> present = object->GetComponent<T>())
            return *present;
        const std::shared_ptr<T> component = Component::Make<T>();
        Attach(component);
        return *component;
    }

    Component& Require(Matcher matches, std::string_view type) const;
    void Append(const Node& child) const;
    void Append(const std::vector<Node>& children) const;
    void Append(const std::optional<Node>& child) const;

    SceneObjectPtr object;
};

namespace Detail
{
Node MakeLine(Axis direction, const LineOptions& options);
Node MakeGrid(const GridOptions& options);
Node MakeStack(const StackOptions& options);
}

/// From the top down; children are as wide as the column unless they have a width.
template <NodeChild... Children>
Node Column(const LineOptions& options, const Children&... children)
{
    return Detail::MakeLine(Axis::Vertical, options).Add(children...);
}

template <NodeChild... Children>
Node Column(const Children&... children)
{
    return Column(LineOptions(), children...);
}

/// From the left; children are centred in its height.
template <NodeChild... Children>
Node Row(const LineOptions& options, const Children&... children)
{
    return Detail::MakeLine(Axis::Horizontal, options).Add(children...);
}

template <NodeChild... Children>
Node Row(const Children&... children)
{
    return Row(LineOptions(), children...);
}

template <NodeChild... Children>
Node Grid(const GridOptions& options, const Children&... children)
{
    return Detail::MakeGrid(options).Add(children...);
}

/// Over one another, the last in front.
template <NodeChild... Children>
Node Stack(const StackOptions& options, const Children&... children)
{
    return Detail::MakeStack(options).Add(children...);
}

template <NodeChild... Children>
Node Stack(const Children&... children)
{
    return Stack(StackOptions(), children...);
}

/// In a row or column: takes the room that is left.
Node Spacer();
/// In a row or column: a gap of that length.
Node Spacer(float length);

/// A built-in sprite. One with borders is a panel that takes any size; any other has its own, and keeps its shape
/// when given only a width or only a height.
Node Picture(std::string_view spriteName);
/// The same with a subclass of `Image`.
Node Picture(std::shared_ptr<Image> image, std::string_view spriteName);
/// An `Image` that gets its sprite at run time and shows it undistorted.
Node Picture();
/// A `RawImage`, for a texture that is loaded at run time. Give it a size.
Node RawPicture();
/// A plain colour.
Node Box(Color color);

/// A `ScrollRect` that clips `content` and scrolls it along one axis.
/// It has no size of its own: give it one, or let it grow.
Node ScrollView(const Node& content, Axis axis = Axis::Vertical);
/// The viewport and content of `ScrollView`, for a layout whose controller is itself the scroll rect.
Node ScrollView(ScrollRect& scroll, const Node& content, Axis axis = Axis::Vertical);

/// Makes a controller, lets its layout function fill its slots, and puts it on the root of the result.
/// Name the controller (`Build<Derived>(BaseLayout)`) when the function does not.
template <std::derived_from<Component> Controller, class LayoutFunction, class... Args>
Node Build(LayoutFunction layout, Args&&... args)
{
    const std::shared_ptr<Controller> controller = Component::Make<Controller>();
    return layout(*controller, std::forward<Args>(args)...).Attach(controller);
}

template <int&... Deduced, class Controller, class... Parameters, class... Args>
Node Build(Node (*layout)(Controller&, Parameters...), Args&&... args)
{
    return Build<Controller>(layout, std::forward<Args>(args)...);
}

}
