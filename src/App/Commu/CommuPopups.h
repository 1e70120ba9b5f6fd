#pragma once

#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

// The room's two pieces of good news: a reward, and a higher level cap.

namespace App::Commu
{

class CommuPopupContent : public Component
{
public:
    static constexpr char AnimationName[] = "Default";

    Ref<CommonText> descriptionText;
    Ref<CommonButton> button;
    Ref<Animator> simpleAnimation;
    Ref<Common::Animation::AlphaAnimation> alphaAnimation;

protected:
    void Present(const std::string& description, Action closeAction);
};

class CommuBonusGetPopupContent : public CommuPopupContent
{
public:
    void Show(TexturePtr thumbnail, const std::string& itemName, const std::string& description,
              const std::string& title, Action closeAction);

    Ref<RawImage> itemImage;
    Ref<CommonText> itemNameText;
    Ref<CommonText> titleText;
};

class CommuCompleteLimitbreakPopupContent : public CommuPopupContent
{
public:
    void Show(const std::string& description, Action closeAction) { Present(description, std::move(closeAction)); }
};

class CommuPopupController : public Component
{
public:
    Ref<SceneObject> baseContentObject;

protected:
    void OnStart() override { SetActive(false); }

    /// Gives the copy of the content, still to be filled.
    Ref<SceneObject> Open(Action closeEndAction);
    void Close();

private:
    Inject<ICommonUIManager> ui;
    Inject<CommonPopupController> frame;
};

class CommuBonusGetPopupController : public CommuPopupController
{
public:
    static Node Make();
    /// The action runs once the popup has closed.
    void Show(TexturePtr thumbnail, const std::string& itemName, const std::string& description,
              const std::string& title, Action closeAction);
};

class CommuCompleteLimitbreakPopupController : public CommuPopupController
{
public:
    static Node Make();
    /// The action runs once the popup has closed.
    void Show(const std::string& description, Action closeAction);
};

}
