#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vestra::CommonUI
{

class CommonButton;

/// Switches a pair of swipe arrows between their active and idle looks, through the animator on its own object.
class SwipeArrowController : public Component
{
public:
    enum class SwipeArrowMode
    {
        Both,
        None
    };

    /// The animator's parameter, which is true while the arrows are idle.
    static constexpr std::string_view ArrowTypeParameter = "arrowType";

    Ref<CommonButton> rightArrow, leftArrow;
    SwipeArrowMode swipeMode = SwipeArrowMode::Both;

protected:
    void OnStart() override;

private:
    void Show(SwipeArrowMode mode) const;
};

}
