/*
 * Declares a modal about an unowned still and the content item that holds its text and image
 * parts.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::Collection
{

class UnAcquiredStillModalContentItem : public Component
{
public:
    Ref<CommonText> NameText;
    Ref<CommonText> GetText;
    Ref<RawImage> StillImage;
};

/// How to get a still that the player does not own yet.
class UnAcquiredStillModalController : public Component
{
public:
    static Node Make();

    void Show(const std::string& stillName, const std::string& getText, TexturePtr picture);

    // The template, set by the builder in Make; Show depends on it.
    Ref<UnAcquiredStillModalContentItem> baseContentObject;

private:
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    // The content of the latest Show, replaced by each new call.
    Ref<UnAcquiredStillModalContentItem> instantiatedContent;
};

}
