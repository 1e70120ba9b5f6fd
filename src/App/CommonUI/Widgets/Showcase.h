#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Tween.h"

namespace App::CommonUI
{

/// Sets a reward in rays of light. It springs forth in a burst of sparkles whenever it appears.
class Showcase : public Component
{
public:
    static constexpr Color Shine = Color::Rgb(0xF4C95F);

    /// The reward needs a size; the light reaches beyond it and takes no room.
    static Node Make(const Node& reward, float lightSize = 480);
    /// One burst each time that it is shown.
    static Node Sparkles();

    void Play();

    Ref<SceneObject> reward;
    Ref<SceneObject> rays;
    Ref<SceneObject> sparkles;

protected:
    void OnEnabled() override { Play(); }

private:
    Tween entrance;
};

}

namespace App
{
using CommonUI::Showcase;
}
