#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace Engine
{
class Camera;
}

namespace App::Common::Chrome
{

/// What the header and the footer share. A bar starts hidden; it is its canvas that is shown and hidden.
class BarController : public Component
{
public:
    /// Hiding it also gives it its own camera back.
    void SetActive(bool isActive);
    bool IsShown() const;
    void SetActiveBg(bool isActive);
    bool IsBgShown() const;
    /// Draws the bar with that camera and on its layer, or without one as it was built.
    void SetCamera(Ref<Camera> camera);

    Ref<Canvas> canvas;
    /// With the band that fills the display beyond the safe area.
    Ref<SceneObject> background;
    /// Shown instead of the background where a page hides it; a bar may have none.
    Ref<SceneObject> bareBackground;

protected:
    void OnCreated() override;

private:
    Ref<Camera> defaultCamera;
    int defaultLayer = 0;
};

}
