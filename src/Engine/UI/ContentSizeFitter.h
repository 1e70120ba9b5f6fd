#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutTypes.h"

namespace Engine
{

/// Gives its object the size of its content. It leaves alone what a row, column or grid places (that has its
/// content's size already) and an axis along which the anchors stretch.
class ContentSizeFitter : public Component
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize
    };

    void SetVerticalFit(FitMode mode) { SetFit(verticalFit, mode); }

    /// The two passes of the layout.
    virtual void SetLayoutHorizontal() { Fit(Axis::Horizontal, horizontalFit); }
    virtual void SetLayoutVertical() { Fit(Axis::Vertical, verticalFit); }

    /// Lets a fitter with limits tell the group around its object about them.
    virtual Extent Limit(Axis /*axis*/, Extent content) const { return content; }

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnRectChanged() override;

private:
    void SetFit(FitMode& field, FitMode mode);
    void Fit(Axis axis, FitMode mode);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}
