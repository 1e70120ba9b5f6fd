#pragma once

#include "App/Common/Api/Response/Present.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI::GemPresentList
{

/// One bonus of a gem product.
struct GemPresent
{
    /// A single card or avatar item goes without its count.
    std::string NameWithCount() const;

    Api::PresentMst::Present present;
    std::string name;
    std::string description;
    TexturePtr thumbnail;
};

class GemPresentItemDetailContent : public Component
{
public:
    Ref<RawImage> itemThumbnailImage;
    Ref<Text> itemNameText;
    Ref<Text> itemDescriptionText;
};

class GemPresentListModalContent : public Component
{
public:
    Ref<SceneObject> infoContainer;
    Ref<GemPresentItemDetailContent> gemPresentItemDetailContent;
    Ref<Text> gemPresentProductNameText;
};

/// Lists the bonuses that come with a gem product.
class GemPresentListModalController : public Component
{
public:
    /// With a frame of its own.
    static Node Make();

    void GemPresentListModalInit(const std::string& productName, const std::vector<GemPresent>& presents);
    void Show();
    void Close(Action action = {});

    Ref<CommonModalController> commonModalController;
    Ref<GemPresentListModalContent> gemPresentListModalContentObject;

private:
    Inject<LanguageManager> languageManager;
};

}

namespace App
{
using CommonUI::GemPresentList::GemPresent;
using CommonUI::GemPresentList::GemPresentListModalController;
}
