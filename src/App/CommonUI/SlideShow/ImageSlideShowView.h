#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/PointerHandlers.h"

namespace App::CommonUI::SlideShow
{

/// Cross-fades through a list of pictures for as long as it is enabled. A tap skips to the next.
class ImageSlideShowView : public Component, public IPointerClickHandler
{
public:
    /// Give it a size.
    static Node Make();

    /// Goes back to the first picture.
    void SetTextureList(std::vector<TexturePtr> textures);
    void SetTexture(TexturePtr texture);
    int GetTextureIndex() const { return textureIndex; }

    void StartAnimation();
    /// Takes effect when the picture's time is up.
    void StopAnimation() { isStop = true; }
    /// For an owner that takes the tap itself.
    void SkipButtonForSync();
    void OnPointerClick(const PointerEvent&) override { SkipButtonForSync(); }

    /// With the new picture and its index, as its fade begins.
    std::function<void(const TexturePtr&, int)> onStartChangeImageCallBack;

    Ref<RawImage> displayFrontImage;
    Ref<RawImage> displayBackImage;
    float drawTime = 3;
    float fadeAnimationTime = 0.5f;
    bool skipMode = true;
    float skipRecastTime = 0;

protected:
    void OnEnabled() override;

private:
    Routine Slide();
    Routine EnableButton();

    RoutineHandle slide;
    /// Taps are ignored while it runs.
    RoutineHandle recast;
    Tween fade;
    std::vector<TexturePtr> textureList;
    int textureIndex = 0;
    bool isSkip = false;
    bool isStop = false;
};

}

namespace App
{
using CommonUI::SlideShow::ImageSlideShowView;
}
