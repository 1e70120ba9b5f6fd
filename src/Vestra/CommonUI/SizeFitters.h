#pragma once

#include "Engine/UI/ContentSizeFitter.h"

namespace Vestra::CommonUI
{

/// Grows a text with its content, within limits. Set the limits before the text is laid out.
class TextContentSizeFitter : public ContentSizeFitter
{
public:
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    Extent Limit(Axis axis, Extent content) const override;

    bool isLimitWidthPreferredSize = false;
    float limitWidth = 0;
    bool isLimitHeightPreferredSize = false;
    float limitHeight = 0;
    /// Ignored while the height is capped.
    bool isMinHeightPreferredSize = false;
    float minHeight = 0;

private:
    void FitWithinLimits(Axis axis);
};

/// Keeps its object as tall as all its children together, shown or not.
class CommonSizeFitterAssist : public Component
{
public:
    void ResetSize();
    /// The size has been computed since the component was enabled.
    bool IsEnable() const { return isEnable; }

protected:
    void OnCreated() override { isEnable = false; }
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override { isEnable = false; }

private:
    float WantedHeight() const;

    std::vector<Ref<SceneObject>> children;
    float addOffset = 0;
    float spacing = 0;
    float lastHeight = 0;
    bool isEnable = false;
};

}
