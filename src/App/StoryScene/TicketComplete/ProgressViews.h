#pragma once

#include "App/CommonUI/CommuGauge/CommuLevelGauge.h"
#include "App/CommonUI/StoryWidgets/LovePointGauge.h"
#include "App/StoryScene/TicketComplete/InformationView.h"

namespace App::Common::Api
{
class AbstractApiRequestBase;
}

// The pages for how far the player has come, and what lies ahead.
namespace App::StoryScene
{

/// Its gauge fills each time that it appears.
class CommuPointAddView : public AbstractInformationView
{
public:
    void Setup(Api::CommuAddPoint point, Api::CommuMst master, std::int64_t serverTime, Action onFilled);

    Ref<CommonText> messageText;
    Ref<CommuLevelGauge> commuLevelGauge;

protected:
    void OnEnabled() override;

private:
    Api::CommuAddPoint commuAddPoint;
    Api::CommuMst commuMst;
    std::int64_t timestamp = 0;
    Action endAction;
    TexturePtr nameTexture;
};

using ScenarioEventCommuPointAddView = CommuPointAddView;

class LovePointView : public VoicedView
{
public:
    void Set(const Api::LovePoint& lovePoint, int lovePMax);

    /// The voice waits for this, so that it is not lost behind a tutorial.
    bool isVoiceReady = false;

    Ref<LovePointGauge> parameterGauge;
    Ref<CommonText> resultText;

protected:
    void Speak() override { StartRoutine(SpeakWhenAllowed()); }

private:
    Routine SpeakWhenAllowed();
};

/// Tells which routes the player's love points have opened.
class RouteView : public AbstractInformationView
{
public:
    /// Empty when neither is open.
    static std::string_view MessageKey(bool isAOpen, bool isBOpen);

    void Setup(int a, int b, int requiredA, int requiredB, int lovePMax);

    Ref<CommonText> messageText;
    Ref<LovePointGauge> lovePointGuage;
};

class EpilogueAppealView : public PictureView
{
public:
    void Setup(const std::string& missionCode, const Api::LovePoint& lovePoint,
               const Vestra::Missions::IConditionsInfo& conditions, std::string_view route);

    Ref<CommonText> leadText;
};

/// A point-of-view story can be opened now.
class PovView : public PictureView
{
public:
    void SetTicketCode(const SpecialStory& story, const Api::StoryCompleteTicket::HisStoryCommuInfo& commuInfo);
    void Show() override;
    void PlayVoice();

    Ref<CommonText> leadText;
    Ref<CommonButton> povButton;
    Ref<SceneObject> voiceIcon;

private:
    Api::StorySpecialMst::VoiceInfo voice;
};

/// Names the point-of-view stories that a second reading will open.
class PovAppealView : public AbstractInformationView
{
public:
    void SetTicketCode(const std::string& titles);

    Ref<CommonText> messageText;
};

class RouteAppealView : public PictureView
{
public:
    void Setup(const std::string& appealName);
};

using BothRouteClearAppealView = RouteAppealView;

class BothRouteClearEpilogueAppealView : public PictureView
{
public:
    void Setup(const std::string& charaCode);
};

/// The complete epilogue is open, and the extra button starts it.
class BothRouteClearEpilogueGetView : public BothRouteClearEpilogueAppealView
{
public:
    void Setup(std::string compTicketCode, std::string compCharaCode);
    Routine StartStory();

private:
    Inject<ICommonUIManager> ui;
    Inject<SystemSoundManager> sound;
    std::string ticketCode;
    std::string charaCode;
};

/// The character's face, which repeats his line when it is tapped.
class FaceButton : public Component
{
public:
    Routine Setup(std::optional<Voice> voice);
    void PlayVoice();
    bool IsReady() const { return isReady; }

    Ref<TicketCompleteSceneContext> sceneContext;
    Ref<CommonButton> button;
    Ref<RawImage> thumbnailImage;

private:
    std::optional<Voice> voiceData;
    bool isReady = false;
};

/// A glimpse of the next chapter.
class OutlineView : public AbstractInformationView
{
public:
    void Setup(int nextChapterNo, const std::string& outline);
    void Show() override;

    Ref<CommonText> captionText;
    Ref<CommonText> outlineText;
    Ref<FaceButton> faceButton;
};

/// Any line of any character.
class CharaVoiceView : public VoicedView
{
public:
    void Setup(const Voice& voice);
    /// For a story of several characters, of whom none speaks.
    void SetupGroup();

    Ref<SceneObject> voiceIcon;
};

/// Releases input after a story could not be started, and says why if no notice has.
void ReportUnreadableStory(const Api::AbstractApiRequestBase& request);

}
