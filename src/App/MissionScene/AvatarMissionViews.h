#pragma once

#include "App/Avatar/AvatarSceneBaseController.h"
#include "App/CommonUI/Theme/Style.h"

namespace App::MissionScene
{

/// The player's avatar in an avatar mission: tried on without saving, put back as saved, or changed and saved.
class AvatarMissionAvatarViewController : public Avatar::AvatarSceneBaseController
{
public:
    /// Above the stage's lower edge.
    static constexpr float AvatarStandY = 420;

    Routine InitializeAvatar();
    Routine UpdateUserData();
    Routine LoadMyAvatarView();
    Routine PutOnAvatar(std::string avatarItemCd);
    Routine RestoreAvatar();
    /// Wears the owned item of that code and saves the outfit. The premium flag makes no difference.
    Routine ChangeAvatar(Api::UserAvatarItemPtr avatar, bool isPremium);
    Ref<Avatar::AvatarViewController> GetAvatarView() const { return myAvatar; }

private:
    Api::UserAvatarItemPtr EditedOrPreview(const std::string& avatarItemCd) const;
};

/// The card of one outfit of the mission: its picture, name, rarity, charm and, until it is owned, its price.
class AvatarItemView : public Component
{
public:
    static constexpr const char* RarityKey = "RARITY_VALUE_WITH_UNIT";

    void Setup(Api::UserAvatarItemPtr avatar, bool isOwn, bool isWearing);
    void SetAvatarOwnState(bool isOwn, bool isWearing);
    void Show();
    void Hide();
    bool IsReady() const { return isReady; }

    Ref<CanvasGroup> canvasGroup;
    Ref<CommonText> charmText;
    Ref<SceneObject> costFrame;
    Ref<CommonText> goldCostText;
    Ref<CommonText> gemCostText;
    Ref<RawImage> thumbnailImage;
    Ref<CommonText> rarityText;
    Ref<CommonText> nameText;

private:
    Routine LoadThumbnail(std::string avatarItemCd);

    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    bool isReady = false;
};

/// The panel under a card that says what the outfit leads to.
class ResultInfo : public Component
{
public:
    static constexpr float FadeTime = 0.5f;

    void Show();
    void Hide();

    Ref<CanvasGroup> canvasGroup;

private:
    Routine FadeIn();
};

class PremiumResultInfo : public ResultInfo
{
public:
    Routine LoadImage(std::string missionCd);

    Ref<RawImage> image;

private:
    Inject<PackageDataManager> packages;
};

class NormalResultInfo : public ResultInfo
{
};

/// Congratulates the player on the new outfit: the avatar as a copy, the partner's picture and line.
class FinishChangeAvatarController : public Component
{
public:
    static constexpr const char* FinishChangeAvatarSeCd = "2510";
    static constexpr int OverlayAvatarOrder = SortOrder::ScreenOverlay + 1;

    void Initialize(Ref<Avatar::AvatarViewController> avatarView, TexturePtr partnerTexture, const std::string& line,
                    Action voiceAction, Action nextAction, Action closeAction);
    void Show();
    void Close(Action action);

    Ref<CanvasGroup> canvasGroup;
    Ref<CommonText> lineText;
    Ref<SceneObject> avatarPanel;
    Ref<RawImage> partnerThumbnail;
    Ref<CommonButton> nextButton;
    Ref<CommonButton> closeButton;
    Ref<CommonButton> voiceButton;
    Ref<SceneObject> visiblePart;
    float fadeTime = 0.1f;

private:
    void BuildAvatarCopy();

    Inject<ICommonUIManager> ui;
    Inject<SystemSoundManager> sound;
    Ref<Avatar::AvatarViewController> avatarView;
    Action voiceAction;
};

/// The words of the challenge confirmation.
class AvatarMissionChallengeConfirm : public Component
{
public:
    void SetUp(const std::string& title, const std::string& message);

    Ref<CommonText> titleText;
    Ref<CommonText> messageText;
};

}
