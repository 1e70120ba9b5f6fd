#pragma once

#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace Vestra::Avatar::Util
{
class ThumbnailLoader;
}

namespace App::Minigame
{

class MinigameTopSceneController;

/// The stamina gauge with its recover button. A rise counts up over half a second; a fall shows at once.
class StaminaView : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr const char* StaminaFormat = "MINIGAME_STAMINA_FORMAT";
        static constexpr const char* StaminaFormatLowValue = "MINIGAME_STAMINA_FORMAT_LOW_VALUE";
        static constexpr const char* StaminaPoint = "STAMINA_POINT";
        static constexpr const char* PartyStaminaPoint = "PARTY_STAMINA_POINT";
    };

    static constexpr int RecoverButtonActiveStaminaNum = 100;
    static constexpr float FinishTime = 0.5f;

    void SetStaminaPoint(const Api::UserStatus& userStatus, int requiredStamina);
    void SetPartyStaminaPoint(int partyStamina, int requiredStamina);

    /// What the text shows now.
    int ShownValue() const { return static_cast<int>(currentValue); }

    Ref<CommonButton> recoverButton;
    Ref<Image> gaugeImage;
    Ref<CommonText> staminaText;
    Ref<CommonText> staminaLavel;

protected:
    void OnFrame() override;

private:
    void Set(int value, int requiredStamina, std::string_view labelKey);
    void Show();

    Inject<LanguageManager> languageManager;
    float speed = 0;
    bool isFinishCalcSpeed = false;
    float currentValue = -1;
    float desiredValue = 0;
    std::string localizeKey = "MINIGAME_STAMINA_FORMAT";
};

/// A player's avatar picture, by friend search code, with the charm and skill marks.
class AvatarThumbnailView : public Component
{
public:
    void SetupThumbnailOnly(const std::string& friendSearchCode);
    void Setup(std::int64_t avatarPoint, const std::string& friendSearchCode, bool isSkillActive);

    bool IsCompleted() const { return isCompleted; }

    Ref<Vestra::Avatar::Util::ThumbnailLoader> thumbnailLoader;
    Ref<RawImage> image;
    Ref<SceneObject> avatarPointObject;
    Ref<CommonText> avatarPointText;
    Ref<SceneObject> skillMark;

private:
    void Load(const std::string& friendSearchCode);

    bool isCompleted = false;
};

/// The rented card's owner: the picture and whether they are a friend or a guest.
class FriendInfoView : public Component
{
public:
    enum class FriendStatusToggle
    {
        Friend,
        Guest
    };

    Routine Setup(std::string friendSearchCode, bool isFriend, Action onComplete);

    Ref<Vestra::Avatar::Util::ThumbnailLoader> thumbnailLoader;
    Ref<RawImage> image;
    Ref<SceneObject> friendMark;
    Ref<SceneObject> guestMark;
    Ref<SceneObject> skillMark;
};

/// The rotating line of event notices. Its looping clip's event asks the top for the next line.
class EventNotificationViewController : public Component
{
public:
    void ChangeEventNotificationText();

    Ref<MinigameTopSceneController> minigameTopSceneController;
    Ref<CommonText> infoText;
    Ref<Animator> animator;
};

/// A character's icon, which can take itself away.
class CharaIconView : public Component
{
public:
    void Setup(TexturePtr texture);
    void DestroySelf();

    Ref<RawImage> iconImage;
};

}
