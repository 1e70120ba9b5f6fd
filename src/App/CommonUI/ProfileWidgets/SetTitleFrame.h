#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace Engine
{
class CanvasGroup;
}

namespace App::CommonUI::ProfileWidgets
{

/// One title's picture, with its lock, empty and new marks and the profile position it is set to.
class SetTitleFrame : public Component
{
public:
    /// The profile positions that a title is set to.
    enum class SetIconType
    {
        None,
        One,
        Two,
        Both
    };

    static constexpr Vec2 DefaultSize{300, 84};

    static Node Make(Vec2 size = DefaultSize);

    /// A locked title shows only its lock; without a texture the frame is empty; without a callback it takes no tap.
    void Set(TexturePtr texture, Action callback, SetIconType setIconType, bool isLock, bool isNew);
    void SetActiveColor();
    /// Hides the frame until its picture has come.
    void SetInactiveColor();

    Ref<CanvasGroup> _canvasGroup;
    Ref<RawImage> _titleImage;
    Ref<SceneObject> _emptyObject;
    Ref<SceneObject> _lockObject;
    Ref<CommonButton> _button;
    /// Position one, position two, both.
    std::vector<Ref<SceneObject>> _setIconObjectList;
    Ref<SceneObject> _newIconObject;
};

}

namespace App
{
using CommonUI::ProfileWidgets::SetTitleFrame;
}
