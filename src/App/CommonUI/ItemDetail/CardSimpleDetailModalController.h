/*
 * Declares a dialog that presents a card as a handful of finished values. It can be opened from
 * card data, which involves a wait for the picture, or from a Summary, which is shown at once.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI::ItemDetail
{

class CardSimpleDetailModalContentItem : public Component
{
public:
    Ref<Text> nameText;
    Ref<Text> charmParameterText;
    Ref<Text> rarityText;
    Ref<Text> getSituationText;
    Ref<SceneObject> illustChangeObject;
    Ref<SceneObject> skillParameterObject;
    Ref<RawImage> thumbnailImage;
    Ref<SceneObject> storyIconObject;
    Ref<SceneObject> skillIconObject;
};

/// A card in short, as a rule another player's.
class CardSimpleDetailModalController : public Component
{
public:
    // The values as the dialog shows them, apart from number formats. The defaults describe a card
    // without picture, marks or illustration change, so a caller names just what applies.
    struct Summary
    {
        std::string name;
        int charm = 0;
        int rarity = 0;
        std::string getSituation;
        TexturePtr thumbnail;
        bool isStoryIcon = false;
        bool isIllustChange = false;
        bool isSkill = false;
    };

    /// With a frame of its own.
    static Node Make();

    /// First loads the long thumbnail, from the card textures that the screen has loaded.
    void Show(const Api::CardMst::Card& cardMstInfo, int charmParameter, bool canIllustChange);
    // Loads nothing: the thumbnail has to be in the summary already, or the picture is set to an
    // empty texture.
    void Show(const Summary& summary);

    Ref<CommonModalController> commonModalController;
    Ref<CardSimpleDetailModalContentItem> baseContentObject;

private:
    // Takes its arguments by value, as they are still used after the wait for the thumbnail.
    Routine LoadAndShow(std::string cardCd, bool canIllustChange, Summary summary);

    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<ApiRequestManager> apiRequestManager;
};

}

namespace App
{
using CommonUI::ItemDetail::CardSimpleDetailModalController;
}
