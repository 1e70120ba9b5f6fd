#pragma once

#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/CommuAddPoint.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI
{
class CommuLevelGauge;
}

namespace App::Common::Animation
{
class AlphaAnimation;
}

namespace App::Minigame
{

/// A value that counts up from what it was to what it is, its gain shown beside it. Counts are whole numbers.
class UserStatusValueView : public Component
{
public:
    static constexpr const char* ParameterFormat = "MINIGAME_RESULT_PARAMETER_FORMAT";

    void Setup(const std::string& label, std::int64_t value, std::int64_t gain);
    std::int64_t ShownValue() const { return currentValue; }

    Ref<CommonText> labelText;
    Ref<CommonText> valueText;
    float gainDelayTime = 0.4f;
    float finishTime = 1.2f;

protected:
    void OnFrame() override;

private:
    void Show();

    Inject<LanguageManager> languageManager;
    double elapsed = 0;
    std::int64_t currentValue = 0;
    std::int64_t desiredBeforeValue = 0;
    std::int64_t desiredAfterValue = 0;
    std::int64_t gainQt = 0;
    bool gainFlag = false;
    bool isCounting = false;
};

/// The stamina after the play, out of 100.
class MinigameResultStaminaView : public Component
{
public:
    static constexpr const char* StaminaFractionFormat = "MINIGAME_RESULT_STAMINA_FRACTION_FORMAT";
    static constexpr const char* StaminaPoint = "STAMINA_POINT";
    static constexpr const char* PartyStaminaPoint = "PARTY_STAMINA_POINT";

    void Setup(int stamina);
    void SetupParty(int stamina);

    Ref<Image> gaugeImage;
    Ref<CommonText> staminaText;
    Ref<CommonText> staminaLavelText;

private:
    void Set(int stamina, std::string_view labelKey);

    Inject<LanguageManager> languageManager;
};

/// What the play changed of the player: points, gold, stamina, event items, and the fever marks.
class UserStatusView : public Component
{
public:
    void Setup(const Api::UserStatus& userStatus, const std::string& pointLabel, std::int64_t point,
               std::int64_t pointGain, std::int64_t goldGain);
    void SetupParty(int partyStamina, const std::string& pointLabel, std::int64_t point, std::int64_t pointGain);
    void SetupEventItem(std::int64_t total, std::int64_t gained);
    void VisibleFeverIcon();
    void VisiblePartyFeverIcon();

    Ref<UserStatusValueView> minigamePointView;
    Ref<UserStatusValueView> coinView;
    Ref<UserStatusValueView> eventItemView;
    Ref<MinigameResultStaminaView> staminaView;
    Ref<SceneObject> feverDescriptionObj;
    Ref<SceneObject> feverPopUpForPointObj;
    Ref<SceneObject> feverPopUpForCoinObj;
    /// The event's parameter panel, which this screen keeps hidden.
    Ref<SceneObject> eventParameterView;
    std::vector<Ref<Animator>> upDownAnimatorList;

    static constexpr char UpTrigger[] = "ChangeUpCountTrigger";

protected:
    void OnCreated() override;

private:
    void PlayUpAnimation();

    Inject<LanguageManager> languageManager;
};

/// One character's commu gain.
class MinigameResultCommuStatus : public Component
{
public:
    /// The gauge counts up from the old total to the new one.
    void SetMinigameResultCommuStatus(const Api::CommuAddPoint& gain, bool isLeader, const Api::CommuMst& commuMst,
                                      TexturePtr thumbnail, TexturePtr gaugeName, std::int64_t now);

    Ref<RawImage> imageCharacterThumbnail;
    Ref<CommonUI::CommuLevelGauge> commuLevelGauge;
    Ref<SceneObject> leader;
};

/// The commu gains of the deck's characters, their gauges counting up.
class CommuStatusView : public Component
{
public:
    static constexpr double FinishWait = 3;

    Routine Setup(std::vector<Api::CommuAddPoint> gains, std::string leaderCharaCd, Api::CommuMst commuMst,
                  std::int64_t now);
    bool IsFinished() const { return commuStatusFinish; }

    Ref<MinigameResultCommuStatus> minigameResultCommuStatus;
    Ref<SceneObject> parent;

private:
    Inject<PackageDataManager> packages;
    bool commuStatusFinish = false;
};

/// How the collect event's items of a play came together.
class EventBonusDetailModal : public Component
{
public:
    static constexpr char CommaSign[] = "NUM_COMMA_SIGN";

    void Initialize(int total, int fever, int card);
    /// Which event's item the breakdown counts, above it.
    void ShowItem(TexturePtr icon, const std::string& itemName, const std::string& eventTitle);

    Ref<RawImage> itemIcon;
    Ref<CommonText> itemNameText;
    Ref<CommonText> eventTitleText;
    Ref<CommonText> totalBonusText;
    Ref<CommonText> baseGetText;
    Ref<SceneObject> feverBonusTransform;
    Ref<CommonText> feverBonusText;
    Ref<SceneObject> cardBonusTransform;
    Ref<CommonText> cardBonusText;

private:
    Inject<LanguageManager> languageManager;
};

/// One page of the mini-game bonus popup.
class MinigameBonusPopupContentItem : public Component
{
public:
    static constexpr char AnimationName[] = "Default";

    void Play();

    Ref<Animator> clipPlayer;
    Ref<Common::Animation::AlphaAnimation> alphaAnimation;
    Ref<CommonText> _getBonusTitle;
    Ref<RawImage> _itemImage;
    Ref<CommonText> _itemName;
    Ref<CommonText> _descriptionText;
    Ref<CommonButton> _tapButton;
};

/// The present that a box held, page after page in the shared popup frame, each closed by a tap.
class MinigameBonusPopupController : public Component
{
public:
    static constexpr int SortingOrder = 10;

    struct LocalizeKey
    {
        static constexpr char MinigameBonusPopupTitle[] = "MINIGAME_RESULT_BONUS_POPUP_TITLE";
        static constexpr char MinigameBonusPopupDescription[] = "MINIGAME_RESULT_BONUS_POPUP_DESCRIPTION";
    };

    struct MinigameBonusPopupData
    {
        TexturePtr ThumbnailTexture;
        std::string ItemName;
    };

    static Node Make();

    /// The callback runs once the last page has closed.
    void Show(std::vector<MinigameBonusPopupData> pages, Action onFinish);

    Ref<MinigameBonusPopupContentItem> _baseContentObject;

private:
    void ShowPage(std::shared_ptr<const std::vector<MinigameBonusPopupData>> pages, std::size_t index, Action onFinish);

    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonPopupController> commonPopupController;
    Inject<LanguageManager> languageManager;
    int shownPageCount = 0;
};

}
