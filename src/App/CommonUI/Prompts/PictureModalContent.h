#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::Prompts
{

/// A picture over a message.
class PictureModalContent : public Component
{
public:
    Ref<RawImage> thumbnail;
    Ref<CommonText> mainText;
};

}
