#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

#include <array>

namespace App::Common::UI
{

/// One slot of a dialog's button area. It shows at most one of its buttons.
class ModalButtonItem : public Component
{
public:
    std::array<Ref<CommonButton>, 5> Buttons() const
    {
        return {positiveButton, negativeButton, speedUpButton, watchAdsButton, watchAdsOffButton};
    }

    Ref<CommonButton> positiveButton;
    Ref<AtlasImage> positiveButtonIcon;
    Ref<SceneObject> positiveButtonLine1;
    Ref<SceneObject> positiveButtonLine2;
    Ref<CommonButton> negativeButton;
    Ref<CommonButton> speedUpButton;
    Ref<AtlasImage> speedUpButtonIcon;
    Ref<CommonButton> watchAdsButton;
    Ref<CommonButton> watchAdsOffButton;
};

/// A text of the button area, or the content of a message box.
class TextModalContentItem : public Component
{
public:
    Ref<CommonText> text;
    Ref<SceneObject> textTransform;
    Ref<TextContentSizeFitter> textContentSizeFitter;
};

}
