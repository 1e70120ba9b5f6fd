#pragma once

#include "App/CommonUI/Prompts/PictureModalContent.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI::Prompts
{

using PresentAppealModalContent = PictureModalContent;

/// Points the player to the present box. It blocks input as it starts; its screen releases it.
class PresentAppealModal : public Component
{
public:
    static Node Make();

    /// The action runs once the dialog has closed.
    void SetUpToShow(TexturePtr texture, Action buttonAction);
    void Close(Action action = {});

    Ref<PresentAppealModalContent> modalContent;

protected:
    void OnStart() override;

private:
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
};

}
