#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Shop::GemShop
{

class GemValueChangeViewerContent : public Component
{
public:
    Ref<CommonText> ContentText;
    Ref<UIChangeDataController> changeData;
};

/// The gems before and after a purchase, in a dialog of its own.
class GemValueChangeViewer : public Component
{
public:
    static Node Make();

    void SetupModal(const std::string& text, std::int64_t before, std::int64_t after, Action onClose);
    void Show();

    Ref<CommonModalController> frame;
    Ref<GemValueChangeViewerContent> content;

private:
    Inject<LanguageManager> language;
};

}
