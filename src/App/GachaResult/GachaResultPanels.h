#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/Texture.h"

namespace App::Avatar
{
class AvatarThumbnailController;
}

namespace App::GachaResult
{

/// One present of the result, with the marks of what became of it.
class GachaResultItemController : public Component
{
public:
    static Node Make(Vec2 size);

    void SetActiveNewImage(bool isActive);
    /// Shown from 1.
    void SetupCoinText(int coinCount);
    /// Only the count of a card drawn again; shown from 1.
    void CardThumbnailSetUp(int synthesisCount);
    void SetActiveDuplicateImage(bool isActive);
    void SetActiveAddCardVoiceImage(bool isActive);
    void AvatarThumbnailSetUp(const Api::AvatarMst::Avatar& avatar);
    void ItemThumbnailSetUp();
    void VisibleUpAnimation();
    /// Turns the picture over to another.
    void TurnItemImage(TexturePtr changeTexture);

    Ref<RawImage> ItemImage;
    Ref<Avatar::AvatarThumbnailController> AvatarThumbnail;
    Ref<CommonButton> Button;
    Ref<SceneObject> SynthesisObj;
    Ref<CommonText> SynthesisText;
    Ref<SceneObject> NewObj;
    Ref<CommonText> CoinCountText;
    Ref<SceneObject> AddVoiceObj;
    Ref<SceneObject> CardCharmUpObj;
    Ref<Animator> _upDownAnimator;
    bool IsTurnAction = false;

private:
    Inject<LanguageManager> languageManager;
    Tween turn;
};

/// The presents of a draw: one large cell, or a grid of one a present.
class GachaResultPanelController : public Component
{
public:
    /// What a cell shows: "card", "avatar" or "item", and the code of its picture.
    struct Picture
    {
        std::string type;
        std::string fileName;
        std::string cardCd;
    };

    Routine LoadImage(std::vector<Picture> pictures, Api::CardList cardList);
    /// A card drawn again in the same draw shows in its first cell only.
    void SetActiveFalseDuplicateCardsSecondLater(const std::vector<std::string>& cardCodes);
    /// Turns the flagged cells over to the picture of the item; nothing when the flags do not match the cells.
    Routine TurnTradeSeals(std::vector<bool> turnFlag, std::string turnImageName);
    Ref<GachaResultItemController> Cell(std::size_t index) const;

    std::vector<Ref<GachaResultItemController>> _itemController;
    bool IsLoaded = false;

private:
    Inject<PackageDataManager> packageDataManager;
    std::vector<bool> _turnFlag;
};

}
