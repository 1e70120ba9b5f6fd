#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace Engine
{
class InputField;
}

namespace App::CommonUI
{
class CharacterViewController;
}

namespace App::Debug
{

/// Shows any story image of a character, with an expression, a distance and the eyes' state, over a plain colour.
class CharacterViewerModeController : public Component
{
public:
    /// "{chara}_{costume}_{picture}".
    static std::string ImageName(std::string_view charaCd, std::string_view costume, std::string_view picture);
    /// A whole number, or 0.
    static int WholeNumber(std::string_view text);

    void OnClickSelect();
    void OnClickClose();
    void OnClickBackground(Ref<Image> swatch);
    void OnClickErase();

    Ref<InputField> charaCodeField;
    Ref<InputField> costumeField;
    Ref<InputField> pictureField;
    Ref<InputField> expressionField;
    Ref<InputField> distanceField;
    Ref<InputField> eyeBlinkField;
    Ref<SceneObject> viewer;
    Ref<CommonUI::CharacterViewController> characterView;
    /// Lifted over the viewer while it shows, and put back afterwards.
    Ref<SceneObject> movablePart;
    Ref<SceneObject> displayParent;
    Ref<Image> background;
    Ref<SceneObject> controls;

protected:
    void OnStart() override { StartRoutine(Start()); }

private:
    Routine Start();

    Common::Api::CharaMst charaMst;
    Ref<SceneObject> movableHome;
};

}
