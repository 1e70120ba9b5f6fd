#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutTypes.h"

#include <array>
#include <limits>

namespace Engine
{

struct LayoutRules
{
    Vec2 min{0};
    Vec2 max{std::numeric_limits<float>::infinity()};
    /// Its share of the room that is left: x in a row, y in a column.
    Vec2 grow{0};
    /// A size along the row or column that it lies in, whichever that is.
    std::optional<float> length;
    /// Width over height: the height follows the width.
    std::optional<float> aspect;
    Align align = Align::Auto;
    /// The group around it neither counts nor places it.
    bool ignoreLayout = false;
    /// Its author placed it by its anchors, which in a row, column or grid makes it an overlay.
    bool isAnchored = false;
    /// Where neither a group nor its anchors size it, it takes the size of its content.
    bool fitsContent = false;
};

/// An object's own say in its size. A size that code gives the object becomes its fixed size from then on.
class LayoutElement final : public Component
{
public:
    /// The enabled one on the object, or null.
    static LayoutElement* Of(const SceneObject& object);

    const LayoutRules& Rules() const { return rules; }
    LayoutRules& EditRules();

    std::optional<float> FixedSize(Axis axis) const;
    /// It holds inside and outside a group; with nothing, the size follows the content again.
    void SetFixedSize(Axis axis, std::optional<float> size);

    float MinWidth() const { return rules.min.x; }
    float MinHeight() const { return rules.min.y; }
    void SetMinHeight(float value) { EditRules().min.y = value; }

    /// The fixed size, or else what the content wants.
    float PreferredWidth() const;
    float PreferredHeight() const;
    void SetPreferredHeight(float value) { SetFixedSize(Axis::Vertical, value); }

    // For the layout.

    /// What the object wants under these rules, given what its content wants.
    std::optional<Extent> Constrain(Axis axis, std::optional<Extent> content) const;
    /// The layout is about to set this size delta; any other that turns up later is the wish of some code.
    void NoteAssigned(Axis axis, float sizeDelta);
    /// The present size is a fitter's doing, however it was set.
    void NoteFitted(Axis axis);

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnRectChanged() override;

private:
    struct AxisState
    {
        std::optional<float> fixed;
        std::optional<float> assigned;
    };

    AxisState& StateOf(Axis axis) { return axes[static_cast<std::size_t>(axis)]; }

    LayoutRules rules;
    std::array<AxisState, 2> axes;
};

}
