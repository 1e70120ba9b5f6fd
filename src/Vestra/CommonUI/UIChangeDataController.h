/*
 * Keeps two counts alongside the objects that display them, so that they can be shown again at the
 * start and compared to choose an animation.
 */
#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine
{
class Animator;
}

namespace Vestra::CommonUI
{

class CommonText;

/// A value before and after a change.
class UIChangeDataController : public Component
{
public:
    // Has to match a trigger of `upDownAnimator`, as does the one below.
    static constexpr std::string_view UpTrigger = "ChangeUpCountTrigger";
    static constexpr std::string_view DownTrigger = "ChangeDownCountTrigger";

    /// With `asTime` the counts are seconds, and the arrow is left alone.
    void Init(const std::string& title, std::int64_t before, std::int64_t after, bool withArrow = false,
              bool asTime = false);

    void SetTitle(const std::string& title);
    std::int64_t BeforeCount() const { return beforeCount; }
    // Starts no animation, so set this before the after count.
    void SetBeforeCount(std::int64_t count);
    std::int64_t AfterCount() const { return afterCount; }
    void SetAfterCount(std::int64_t count);

    Ref<CommonText> titleText;
    Ref<CommonText> beforeCountText;
    Ref<CommonText> afterCountText;
    Ref<Animator> upDownAnimator;
    Ref<SceneObject> upDownArrow;

protected:
    void OnStart() override;

private:
    std::string TextOf(std::int64_t count) const;

    std::int64_t beforeCount = 0;
    std::int64_t afterCount = 0;
    // Left as it was by an `Init` with `asTime`, and applied again in `OnStart`.
    bool useUpDownArrow = false;
    bool isTimeFormat = false;
};

}
