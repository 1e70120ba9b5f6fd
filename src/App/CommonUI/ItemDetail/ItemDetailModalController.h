#pragma once

#include "App/Common/Events/IItemDetailModal.h"
#include "App/CommonUI/ItemDetail/GachaDetailStatus.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI::ItemDetail
{

class ItemDetailModalContent : public Component
{
public:
    void SetStoryIcon(bool isShown) { storyIcon->SetActive(isShown); }
    /// Shows the card's picture or else the item's.
    void SetCardEnable(bool isCard);

    Ref<RawImage> cardImage;
    Ref<RawImage> itemImage;
    /// The item's picture with the glow behind it.
    Ref<SceneObject> itemFrame;
    Ref<CommonText> itemText;
    Ref<SceneObject> charmObject;
    Ref<CommonText> charmText;
    Ref<SceneObject> rarityObject;
    Ref<CommonText> rarityText;
    Ref<SceneObject> obtainingRouteObject;
    Ref<CommonText> obtainingRouteText;
    Ref<SceneObject> illustChangeObject;
    std::vector<Ref<SceneObject>> cardSkillObject;
    Ref<CommonText> cardSkillText;
    Ref<RawImage> collectItemThumbnail;
    Ref<SceneObject> storyIcon;
};

/// A read-only look at one reward or line-up entry. Call an `Init`, then `Show`. A count below 1 is left out.
class ItemDetailModalController : public Component, public Common::Events::IItemDetailModal
{
public:
    /// With a frame of its own.
    static Node Make();

    void Init(TexturePtr thumbnailImage, const GachaDetailStatus& gachaDetailStatus,
              const Api::CardSkill* cardSkillInfo, TexturePtr collectItemThumbnailTexture, bool isCard);
    void Init(TexturePtr cardImage, const Api::CardMst::Card& card, TexturePtr collectItemThumbnailTexture,
              const Api::CardSkill* cardSkillInfo, std::int64_t itemCount) override;
    void Init(TexturePtr avatarImage, const Api::AvatarMst::Avatar& avatar, std::int64_t itemCount) override;
    void Init(TexturePtr itemImage, const Api::ItemMst::Item& item, std::int64_t itemCount) override;
    void Show() override;
    void Close(Action action = {});

    Ref<CommonModalController> commonModalController;
    Ref<ItemDetailModalContent> itemDetailModalContent;

private:
    enum class ImageKind
    {
        Card,
        Item
    };

    /// Gives a content with only its picture and name.
    void Begin(std::string_view titleKey, ImageKind kind, TexturePtr image, const std::string& name,
               std::int64_t itemCount);
    void ShowValues(std::int64_t charm, int rarity, const std::string& getSituation);
    void ShowSkillBlock(bool isShown);

    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
    Ref<ItemDetailModalContent> instantiatedContent;
};

}

namespace App
{
using CommonUI::ItemDetail::ItemDetailModalController;
}
