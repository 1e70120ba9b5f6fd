#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <optional>

namespace Vestra::Utilities
{

/// Fits its rectangle to notches and system bars, once, when it is created.
class SafeAreaFitter : public Component
{
public:
    enum class FitType
    {
        MainContent,
        Header,
        Footer
    };

    /// The four corners, vertical fill, horizontal fill, full stretch.
    enum class Anchor
    {
        LU,
        RU,
        LD,
        RD,
        VF,
        HF,
        FS,
        OTHER
    };

    struct Layout
    {
        Vec3 localPosition{0};
        Vec2 anchorMin{0}, anchorMax{0}, anchorPosition{0}, offsetMin{0}, offsetMax{0}, sizeDelta{0};
    };

    explicit SafeAreaFitter(FitType fitType = FitType::MainContent) : fitType(fitType) {}

    static Rect GetSafeArea();
    /// Pixels; 0 when the window cannot be asked.
    static float GetAndroidBottomWindowInset();
    /// The pixels that a footer and the main content keep clear at the bottom.
    float GetBottomSafeAreaHeight() const;
    /// Never one of the corners.
    Anchor GetAnchor() const;

    FitType fitType;
    /// Pixels.
    float androidMinFooterBottomInset = 0;
    /// When set, the rectangle takes this layout before it is fitted.
    std::optional<Layout> savedLayout;

protected:
    void OnCreated() override;

private:
    void ApplySavedLayout();
    void FitAnchors();
    /// Gives up that many units at each end, or grows by them where its height is its own.
    void Resize(float top, float bottom);
};

}
