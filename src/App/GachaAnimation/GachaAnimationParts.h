#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace Vestra::Sounds
{
class MiddlewareManager;
}

namespace App::GachaAnimation
{

class GachaAnimationController;

/// The backs of the laid-out cards, one slot a present.
class GachaAnimCardImageController : public Component
{
public:
    void SetRarityImage(const std::vector<TexturePtr>& textures, int rarityImageIndex, int index);

    std::vector<Ref<RawImage>> _cardBackImageList;
};

class GachaAnimAvatarImageController : public Component
{
public:
    void SetRarityImage(const std::vector<TexturePtr>& textures, int rarityImageIndex, int index);

    std::vector<Ref<RawImage>> _avatarBackImageList;
};

class GachaAnimItemImageController : public Component
{
public:
    void SetImage(const TexturePtr& texture, int index);

    std::vector<Ref<RawImage>> _itemBackImageList;
};

/// Shows the back of one kind of present.
class GachaCardAvatarSelectController : public Component
{
public:
    /// "card", "avatar" or "item"; anything else shows none.
    void SetCardAvatar(std::string_view type);

    Ref<SceneObject> _card;
    Ref<SceneObject> _avatar;
    Ref<SceneObject> _item;
};

/// The present as it opens.
class GachaAnimCardOpenContent : public Component
{
public:
    void Setup(const TexturePtr& cardImage, bool isNew);

    Ref<RawImage> CardImage;
    Ref<SceneObject> NewObject;
};

/// The name and the rarity's stars of the card that has just turned over.
class GachaAnimCardCaption : public Component
{
public:
    void Show(const std::string& cardName, int rarityMark);

    Ref<CommonText> CardName;
    /// One for each rarity mark from 1 to 5.
    std::vector<Ref<SceneObject>> RarityStars;
};

/// The opening of a card of the top rarity.
class GachaAnimParams : public Component
{
public:
    enum class AnimationKind
    {
        CARD_SSR = 0,
        OTHER = 1
    };

    AnimationKind GachaAnimationKind = AnimationKind::OTHER;
    Ref<RawImage> GachaMainImage;
    Ref<RawImage> GachaSignImage;
    Ref<SceneObject> GachaNewImageObject;
    std::string CharaCd;
};

/// What the effect clips call as they pass their moments.
class GachaAnimationSePlayer : public Component
{
public:
    static constexpr char SourceNameFormat[] = "{0}/{1}";
    static constexpr char PathSlash[] = "/";

    void PlaySEForGachaItemThumbnails(int index);
    void PlayVoiceForSSR();
    void PlaySEForSSRCard();
    void PlaySEInner(const std::string& soundCd, bool isLoop);

    Ref<GachaAnimationController> gachaAnimationController;
    std::string defaultSheetName = "BUILDIN_SE";
    std::string souceName;

private:
    Inject<Vestra::Sounds::MiddlewareManager> middlewareManager;
};

}
