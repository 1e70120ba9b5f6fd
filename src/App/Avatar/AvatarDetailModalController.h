#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::Avatar
{

class AvatarDetailModalContentItem : public Component
{
public:
    Ref<RawImage> ThumbnailImage;
    Ref<CommonText> NameText;
    Ref<CommonText> RarityText;
    Ref<CommonText> CharmParameterText;
    Ref<CommonText> GetSituationText;
    Ref<CommonText> SkillValueText;
    Ref<SceneObject> SkillValueObject;
    Ref<SceneObject> SkillMarkObject;
    Ref<CommonButton> PlayAvatarVoiceButton;
};

/// One item's picture, name, rarity, charm and how it is obtained, with a button that plays its voice.
class AvatarDetailModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr const char* Title = "AVATAR_DETAIL_MODAL_TITLE";
    };

    /// With a frame of its own.
    static Node Make();

    /// Without `get` the obtaining line is left out, without `voice` the voice button.
    void Show(const std::string& name, const std::string& rarity, const std::string& charm,
              const std::optional<std::string>& get, TexturePtr texture,
              const std::optional<Api::AvatarMst::Voice>& voice);
    void OnClickPlayVoice();

    Ref<CommonModalController> commonModalController;
    Ref<AvatarDetailModalContentItem> baseContentObject;
    Ref<AvatarDetailModalContentItem> instantiatedContent;
    std::optional<Api::AvatarMst::Voice> avatarVoice;

private:
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<PackageDataManager> packageDataManager;
};

}
