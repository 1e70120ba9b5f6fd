#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace App::Common::Manager
{
class PackageLoadImageCacheManager;
}

namespace App::Gacha
{

/// One featured card: its long picture, name, voice actor, rarity, charm, event bonus, story and illustration marks,
/// and a sample of its voice.
class GachaPickupCell : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char GachaPickupVoiceactor[] = "GACHA_PICKIP_VOICEACTOR";
        static constexpr char RarityValueWithUnit[] = "RARITY_VALUE_WITH_UNIT";
        static constexpr char GachaPickupSkillParameter[] = "GACHA_PICKUP_SKILL_PARAMETER";
    };

    static Node Make();

    /// `callback` runs once the picture has arrived.
    void SetupCell(const Api::CardMst::Card& cardInfo, const std::string& voiceActor, int skillParam,
                   TexturePtr collectItemThumbnailTexture, Action callback = {});
    void OnPlayVoice();
    void LineupPlayVoice();

    Ref<RawImage> _cardImage;
    Ref<CommonText> _cardNameText;
    Ref<CommonText> _voiceActorText;
    Ref<CommonText> _rarityText;
    Ref<CommonText> _parameterText;
    Ref<CommonText> _skillParamText;
    Ref<SceneObject> _illustChangeObject;
    Ref<SceneObject> _storyIcon;
    std::vector<Ref<SceneObject>> _skillObject;
    Ref<RawImage> _collectItemThumbnail;
    Ref<CommonButton> _voiceButton;
    Ref<SceneObject> Bg;

protected:
    void OnStart() override;

private:
    Inject<LanguageManager> languageManager;
    Inject<Common::Manager::PackageLoadImageCacheManager> packageLoadImageCacheManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<ApiRequestManager> apiRequestManager;

    std::string _cardCode;
    std::string _charaCode;
    std::string _voiceSheet;
    std::string _voiceCode;
};

/// The featured cards of a gacha in a dialog of their own, one cell each with a line between two.
class GachaPickupModalController : public Component
{
public:
    static constexpr char Title[] = "GACHA_PICKUP_TITLE";

    static Node Make();

    void SetupContent(const std::vector<Api::CardMst::Card>& cardInfo, const std::vector<std::string>& voiceActor,
                      const Api::CardSkill& skills, TexturePtr collectItemThumbnailTexture);
    void Show();
    void Close(Action endAction = {});

    Ref<GachaPickupCell> _pickupCell;
    Ref<SceneObject> _gachaPickupModalContent;
    Ref<SceneObject> _line;

protected:
    void OnStart() override;

private:
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> commonModalController;
    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
};

/// The bonus of a card's first live event skill, or 0 when none is live.
int PickupSkillValue(const Api::CardMst::Card& card, const Api::CardSkill& skills, std::int64_t now);

}
