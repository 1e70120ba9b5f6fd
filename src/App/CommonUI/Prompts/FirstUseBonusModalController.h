#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI::Prompts
{

class FirstUseBonusModalContent : public Component
{
public:
    Ref<CommonText> descriptionText;
    Ref<RawImage> thumbnailImage;
    Ref<UIChangeDataController> changeData;
    Ref<CommonText> guideText;
};

/// Tells of the item that the first visit to a screen has earned.
class FirstUseBonusModalController : public Component
{
public:
    struct Bonus
    {
        TexturePtr picture;
        std::string title;
        std::string guideText;
        std::string itemName;
        std::int64_t before = 0;
        std::int64_t after = 0;
    };

    static Node Make();

    /// The back key runs `closeAction` too, as the screens wait for it.
    void Init(const Bonus& bonus, Action closeAction = {});
    void Show();
    void Close(Action action = {});

    Ref<FirstUseBonusModalContent> firstUseBonusModalContentObject;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
};

}
