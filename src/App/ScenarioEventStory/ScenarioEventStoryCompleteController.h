/*
 * Declares the screen that follows a read story ticket, together with two of the information views
 * it can present. OnStart launches Initialize as a routine, so the setup goes on after OnStart
 * itself has returned. Both views derive from AbstractInformationView, the type in which the
 * controller keeps its list of views, so that different kinds can be stepped through alike. The
 * public Refs are slots: the layout function declared at the end receives the controller by
 * reference and fills them, and the setup code relies on them being filled.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/StoryScene/TicketComplete/InformationView.h"
#include "App/StoryScene/TicketComplete/ProgressViews.h"
#include "Engine/Core/Component.h"

namespace App::Common::Events
{
// Forward declarations are enough here, because the classes below appear only inside Ref and
// Inject; a source file that calls their methods has to include the full headers.
class CommonEventManager;
}

namespace App::Common::Chrome
{
class FooterController;
}

namespace App::CommonUI
{
class ScenarioEventLovePointGauge;
class StoryCompleteHeader;
class StoryProgressChapter;
namespace EventBonus
{
class EventBonusPopupController;
}
}

namespace App::EventStoryPlayer
{
class ScenarioEventStoryPlayerController;
}

namespace App::ScenarioEventStory
{

/// The epilogue that the end of a route has opened.
class ScenarioEventEpilogueView : public StoryScene::AbstractInformationView
{
public:
    using Epilog = Api::EventMst::ScenarioEvent::EventEpilogInfo::Epilog;

    static constexpr const char* EpilogueUnlock = "SCENARIO_EVENT_STORY_COMPLETE_EPILOGUE_UNLOCK";
    // The same two keys stand again in the controller's LocalizeKey, so a renamed text key has to
    // change in both places.
    static constexpr const char* RouteAEnd = "SCENARIO_EVENT_ROUTE_A_END";
    static constexpr const char* RouteBEnd = "SCENARIO_EVENT_ROUTE_B_END";

    void Setup(const std::string& routeType, const Epilog& epilogue);
    // The counterpart of Setup for a group event: it takes no route type, and its layout has no
    // face, so charaImage stays unfilled in that view.
    void SetupGroup(const Epilog& epilogue);
    void Show() override;

    Ref<CommonText> leadText;
    Ref<CommonText> descriptionText;
    Ref<RawImage> charaImage;

private:
    // Optional, because a view can be without a voice line.
    std::optional<StoryScene::Voice> voice;
};

/// The love points that the reading brought, for one character or for the two rivals of a versus event.
class ScenarioEventLovePointView : public StoryScene::AbstractInformationView
{
public:
    static constexpr const char* LovePointUp = "SCENARIO_EVENT_COMPLETE_LOVEPOINT_UP";

    // Totals and gains for the two sides. Everything starts at 0, so a caller with a single
    // character can fill A and GainA and leave the B half alone.
    struct LovePoint
    {
        int A = 0;
        int GainA = 0;
        int B = 0;
        int GainB = 0;
    };

    void Setup(LovePoint lovePoint, std::string charaCdA, std::string charaCdB, std::string nameA, std::string nameB,
               int maximum);

    Ref<RawImage> charaImageA;
    Ref<RawImage> charaImageB;
    Ref<CommonUI::ScenarioEventLovePointGauge> lovePointGaugeA;
    Ref<CommonUI::ScenarioEventLovePointGauge> lovePointGaugeB;
    Ref<CommonText> lovePointUpTextA;
    Ref<CommonText> lovePointUpTextB;
    Ref<SceneObject> lovePointInfoA;
    Ref<SceneObject> lovePointInfoB;

private:
    // The four widgets of one side under one name, so that SetupSide can be written once and run
    // for A or B.
    struct Side
    {
        Ref<RawImage> image;
        Ref<CommonUI::ScenarioEventLovePointGauge> gauge;
        Ref<CommonText> upText;
        Ref<SceneObject> info;
    };

    // The strings come by value on purpose: a routine can outlive the call that started it, and a
    // reference to the caller's string could dangle after the first suspension.
    Routine Prepare(LovePoint lovePoint, std::string charaCdA, std::string charaCdB, std::string nameA,
                    std::string nameB, int maximum);
    Routine SetupSide(Side side, std::string charaCd, std::string name, int points, int gain, int maximum);
};

/// What a story event's ticket brought, one information after the other, then the way on.
class ScenarioEventStoryCompleteController : public Component
{
public:
    using SceneParam = Navigation::ScenarioEventStoryComplete::SceneParam;

    // Text keys, not texts; what the player sees comes from looking them up. The layout repeats
    // the mypage button's key as a literal, so the two have to stay equal.
    struct LocalizeKey
    {
        static constexpr const char* Read = "SCENARIO_EVENT_STORY_COMPLETE_READ";
        static constexpr const char* ReadEpilogue = "SCENARIO_EVENT_STORY_COMPLETE_READ_EPILOGUE";
        static constexpr const char* ReadPartner = "SCENARIO_EVENT_STORY_COMPLETE_READ_PARTNER";
        static constexpr const char* ReadSubTitle = "SCENARIO_EVENT_STORY_COMPLETE_READ_SUB_TITLE";
        static constexpr const char* ReadSubTitleRoute = "SCENARIO_EVENT_STORY_COMPLETE_READ_SUB_TITLE_ROUTE";
        static constexpr const char* GotoNextSceneButton = "SCENARIO_EVENT_STORY_COMPLETE_GOTO_NEXT_SCENE_BUTTON";
        static constexpr const char* GotoStoryListButton = "SCENARIO_EVENT_STORY_COMPLETE_GOTO_STORY_LIST_BUTTON";
        static constexpr const char* GotoMypageButton = "SCENARIO_EVENT_STORY_COMPLETE_GOTO_MYPAGE_BUTTON";
        static constexpr const char* GotoEpilogueButton = "SCENARIO_EVENT_STORY_COMPLETE_GOTO_EPILOGUE_BUTTON";
        static constexpr const char* GotoNext = "SCENARIO_EVENT_STORY_COMPLETE_GOTO_NEXT_BUTTON";
        static constexpr const char* RouteAEnd = "SCENARIO_EVENT_ROUTE_A_END";
        static constexpr const char* RouteBEnd = "SCENARIO_EVENT_ROUTE_B_END";
        static constexpr const char* RouteCEnd = "SCENARIO_EVENT_ROUTE_C_END";
        static constexpr const char* GroupRouteAEnd = "SCENARIO_EVENT_GROUP_ROUTE_A_END";
        static constexpr const char* GroupRouteBEnd = "SCENARIO_EVENT_GROUP_ROUTE_B_END";
        static constexpr const char* CommuLevelUpModeleseTitle = "COMMU_LEVEL_UP_MODELESS_TITLE";
        static constexpr const char* CommuLevelUpModelessMessage = "COMMU_LEVEL_UP_MODELESS_MESSAGE";
    };

    /// The header's emblem of a route: "a" 5, "b" 7, "c" 6, anything else 4.
    static int TitleToggleIndex(std::string_view routeType);
    /// The ending's name as the subtitle and the lead text give it; empty for a type without one.
    static std::string EndingName(Api::EventMst::ScenarioEvent::EventType type, std::string_view routeType);

    void OnClickNext();
    void OnClickEventMypage();
    void OnClickStoryListButton();

    // A template that the layout registers, not a running player.
    Ref<EventStoryPlayer::ScenarioEventStoryPlayerController> scenarioEventStoryPlayController;
    Ref<CommonUI::StoryCompleteHeader> storyCompleteHeader;
    Ref<CommonUI::StoryProgressChapter> storyProgressChapter;
    Ref<CommonText> leadText;
    Ref<CommonButton> eventMypageButton;
    Ref<CommonButton> nextButton;
    // Two instances of one class: the layout builds the first with a character's face and the
    // second without.
    Ref<ScenarioEventEpilogueView> epilogueView;
    Ref<ScenarioEventEpilogueView> epilogueGroupView;
    Ref<StoryScene::CharaVoiceView> charaVoiceView;
    Ref<ScenarioEventLovePointView> lovePointView;
    Ref<StoryScene::CommuPointAddView> commuPointAddView;
    Ref<CommonUI::EventBonus::EventBonusPopupController> bonusPopup;
    // Shared by the information views, each of which receives it when the layout makes it.
    Ref<StoryScene::TicketCompleteSceneContext> sceneContext;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    using EventType = Api::EventMst::ScenarioEvent::EventType;

    Routine Initialize();
    void KeepMasters();
    void SetupHeader();
    std::string SubTitle() const;
    void SetupCommuPoints();
    void NotifyCommuLevelUp(const Api::CommuAddPoint& point);
    void SetupLovePoints();
    void SetupRouteEnd();
    // Gives a pointer to the entry instead of a copy, so a caller has to allow for null and must
    // not keep it longer than the master it points into.
    const Api::EventMst::ScenarioEvent::EventEpilogInfo::Epilog* SelectedEpilogue() const;
    void AddView(Ref<StoryScene::AbstractInformationView> view);
    bool IsAllReady() const;
    void SetButtons();
    Routine PresentBonuses();
    void PlayNextTicket();
    EventType Type() const;

    Inject<ApiRequestManager> api;
    Inject<SystemSoundManager> sound;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::FooterController> footer;
    Inject<Common::Events::CommonEventManager> events;

    SceneParam sceneParam;
    // Held by base type, which lets the epilogue and love point views stand in one sequence with
    // the others.
    std::vector<Ref<StoryScene::AbstractInformationView>> infoViews;
    int infoIndex = 0;
    int numInformations = 0;
    Api::CharaMst charaMst;
    Api::CommuMst commuMst;
    Api::VoiceMst voiceMst;
    std::vector<Package> packageList;
};

// Builds the node tree and fills the controller's public Refs while doing so; before it has run,
// those Refs point to nothing.
Node ScenarioEventStoryCompleteLayout(ScenarioEventStoryCompleteController& c);

}
