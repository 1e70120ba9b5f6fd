/*
 * Runs the scene in which a player takes up the next chapter of an event's story or reads earlier
 * ones again. ScenarioEventStoryListLayout builds the nodes and writes the public references, so
 * it has to run before the controller reads them. OnStart hands over to the Initialize routine,
 * and the private members keep the server's answers, the masters and the rows made from them.
 * Chapter statuses refer to the data they are built from by address, so that data has to stay in
 * place for as long as they are in use.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Navigation/ScenarioEventStory.h"
#include "App/ScenarioEventStory/ScenarioEventChapterCells.h"
#include "App/StoryScene/Dialogs/ConfirmModals.h"
#include "Engine/Core/Component.h"

#include <deque>
#include <memory>

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::EventStoryPlayer
{
class ScenarioEventStoryPlayerController;
}

namespace App::CommonUI
{
class ChapterToggle;
class CharacterViewController;
class ScenarioEventLovePointGauge;
namespace WebDialog
{
class BasicWebViewModalController;
}
}

namespace App::StoryScene
{
class ConfirmModalController;
class RouteViewCell;
}

namespace App::ScenarioEventMission
{
class ScenarioEventRouteSelectMissionController;
}

namespace Vestra::CommonUI
{
class GaussianBlur;
}

namespace App::Common::ResourceDataRequest
{
struct PackageTextureChara;
struct PackageTextureStoryBg;
struct ScenarioTexturePackage;
}

namespace App::ScenarioEventStory
{

/// The chapters of the route that the player reads in the current story event, whatever its kind: the next ticket,
/// the mission before it, replays of cleared partner chapters and bought epilogues, and the way to the epilogue shop.
class ScenarioEventStoryListController : public Component
{
public:
    using SceneParam = Navigation::ScenarioEventStoryList::SceneParam;
    using Chapter = ScenarioEventUserChapterStatus::Chapter;

    // The values stand in the same order as the two looks that the layout gives
    // lovePointGaugeToggle: the single gauge first, the pair second. Keep both orders alike when a
    // kind is added.
    enum class LovePointGauge
    {
        Normal,
        Versus
    };

    // These are keys and not texts, so they have to match the language data letter for letter. The
    // compiler cannot notice a key that has no entry.
    struct LocalizeKey
    {
        static constexpr const char* HelpModalTitle = "SCENARIO_EVENT_MYPAGE_HELP_MODAL_TITLE";
        static constexpr const char* RookieHelpModalTitle = "SCENARIO_EVENT_MYPAGE_ROOKIE_HELP_MODAL_TITLE";
        static constexpr const char* StoryListTitle = "SCENARIO_EVENT_STORY_LIST_TITLE";
        static constexpr const char* ChapterNo = "CHAPTER_NO";
        static constexpr const char* VersusCharaName = "SCENARIO_EVENT_STORY_LIST_VERSUS_CHARA_NAME";
        static constexpr const char* Epilogue = "EPILOGUE";
        static constexpr const char* EpilogueModalTitle = "SCENARIO_EVENT_STORY_LIST_EPILOGUE_MODAL_TITLE";
        static constexpr const char* EpilogueModalMessage = "SCENARIO_EVENT_STORY_LIST_EPILOGUE_MODAL_MESSAGE";
        static constexpr const char* EpilogueModalPositive = "SCENARIO_EVENT_STORY_LIST_EPILOGUE_MODAL_POSITIVE";
        static constexpr const char* EpilogueModalNegative = "SCENARIO_EVENT_STORY_LIST_EPILOGUE_MODAL_NEGATIVE";
        static constexpr const char* ScenarioEventParameter = "SCENARIO_EVENT_STORY_LIST_PARAMETER";
        static constexpr const char* RookieEventParameter = "SCENARIO_EVENT_STORY_LIST_ROOKIE_PARAMETER";
    };

    // Being static, it lets another scene open this one without holding a controller. The code is
    // taken by value and moved on, which spares a copy when the caller passes a temporary.
    static void ChangeScene(std::string eventCd, EventKind eventKind)
    {
        Navigation::ScenarioEventStoryList::ChangeScene(std::move(eventCd), eventKind);
    }

    void OnChapterSelected(const ScenarioEventUserChapterStatus& status);
    void OnPartnerChapterSelected(const ScenarioEventUserChapterStatus& status);
    void OnPartnerRead(const ScenarioEventUserChapterStatus& status);
    void RouteSelected(const std::string& value);
    void OnPlayVoiceButton();
    void ShowHelp(Action onCloseEnd = {});

    // The references from here to webViewModal are filled by the layout function, which is no
    // member and so needs them public. The two story players, the route mission and the row cells
    // are registered as templates; the others point at nodes that stand in the scene.
    Ref<EventStoryPlayer::ScenarioEventStoryPlayerController> scenarioEventStoryPlayController;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;
    Ref<ScenarioEventMission::ScenarioEventRouteSelectMissionController> routeSelectMissionTemplate;
    Ref<CommonUI::CharacterViewController> characterViewController;
    Ref<RawImage> nameTagImage;
    Ref<RawImage> bgImage;
    Ref<Vestra::CommonUI::GaussianBlur> bgBlur;
    Ref<CommonUI::ChapterToggle> chapterToggle;
    Ref<SwitchToggle> charaNameToggle;
    /// One for each look of the name toggle.
    std::vector<Ref<CommonText>> charaNameTexts;
    Ref<CommonText> prologueText;
    // Despite the name this is the whole preview panel, with the chapter toggle and the text
    // inside it, so hiding it hides all three.
    Ref<SceneObject> prologueBg;
    Ref<CommonText> parameterText;
    Ref<CommonText> parameterLabelText;
    Ref<CommonButton> voiceButton;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> mainCellItemParent;
    Ref<ScenarioEventChapterViewCell> chapterViewCellBase;
    Ref<ScenarioEventPartnerChapterViewCell> chapterViewPartnerCellBase;
    Ref<ScenarioEventEpilogueViewCell> epilogueViewCellBase;
    Ref<StoryScene::RouteViewCell> routeViewCellBase;
    Ref<CommonUI::ScenarioEventLovePointGauge> lovePointGauge;
    Ref<CommonUI::ScenarioEventLovePointGauge> lovePointGaugeVersusA;
    Ref<CommonUI::ScenarioEventLovePointGauge> lovePointGaugeVersusB;
    Ref<RawImage> lovePointThumnailA;
    Ref<RawImage> lovePointThumnailB;
    Ref<CommonText> lovePointCharaAText;
    Ref<CommonText> lovePointCharaBText;
    Ref<SwitchToggle> lovePointGaugeToggle;
    Ref<SceneObject> ThumbnailRootA;
    Ref<SceneObject> ThumbnailRootB;
    Ref<RawImage> versusThumbnailA;
    Ref<RawImage> versusThumbnailB;
    Ref<SceneObject> mainPanelTransform;
    Ref<SceneObject> loveParameterTransform;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> webViewModal;

    float autoScrollSeconds = 0.2f;
    // The 470 here and in normalLovePointTopPosition equals the height of the hero in the layout,
    // where it is a constant of its own. A change of that height has to be repeated here, or the
    // top of the list no longer meets the hero.
    float noLovePointTopPosition = 470;
    float normalLovePointTopPosition = 470;
    // Only a starting value: the layout overwrites it with 526, the hero's height plus the room
    // for the second gauge.
    float versusLovePointTopPosition = 470;
    float groupLoveStoryListTopPosition = 470;
    float groupLoveParameterTopPosition = 300;
    float groupLoveParameterLeftPosition = 300;

protected:
    // Initialize is a routine and can go on after OnStart has returned. Until it has done its
    // work, scenarioEvent and currentChapterStatus can still be null.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    using EventType = Api::EventMst::ScenarioEvent::EventType;
    using Epilog = Api::EventMst::ScenarioEvent::EventEpilogInfo::Epilog;

    Routine Initialize();
    /// False when the request failed; the facade's handling has it then.
    Routine RequestStoryList(std::shared_ptr<bool> succeeded);
    void KeepMasters();
    /// Before any picture loads, since a package cannot be found by its class while another one loads.
    void FindPictures();
    Routine ShowCharacter();
    Routine ShowBackground();
    // The code is passed by value because a routine can outlive the statement that starts it, and
    // a reference to a temporary string would dangle by then.
    Routine ShowNameTag(std::string charaCd);
    void SetupHeaderLabels();
    void SetupLovePoints();
    Routine LoadThumbnail(Ref<RawImage> target, std::string charaCd, bool isCollection);
    void BuildRows();
    void BuildPartnerRows(const std::vector<Chapter>& chapters);
    void BuildChapterRows(const std::vector<Chapter>& chapters);
    void BuildEpilogueRows();
    void AddEpilogueRow(const Epilog& epilogue);
    void SetupBars();

    EventType Type() const;
    bool IsRouteSelecting() const;
    // More than one chapter can be current: on the player's own route every chapter from the
    // reached one onwards is, so the order of the chapters decides which one counts. In a partner
    // event whose story is cleared none is, so callers have to allow for null.
    const ScenarioEventUserChapterStatus* FirstCurrent() const;
    void SetChapterNoAndPreviewText(const ScenarioEventUserChapterStatus& status);
    void SetPromptVisible(const ScenarioEventUserChapterStatus& status);
    Routine CenteringChapter(std::string chapterCdMain, int storyNum, float seconds);
    Ref<SceneObject> FindRow(const ScenarioEventUserChapterStatus& status) const;
    void PlayStory();

    /// True when a mission stands before the next ticket and has been shown.
    bool CheckMission(const ScenarioEventUserChapterStatus& status);
    bool CheckParameterMission(const ScenarioEventUserChapterStatus& status);
    bool CheckRouteSelectMission();
    void OnConfirmMission(StoryScene::ConfirmModalResult result);
    Routine ShowRouteSelect();
    Routine CompleteRouteSelect(std::string routeType);

    void OnEpilogue(const Epilog& epilogue, bool isBought);
    void ShowEpilogueLocked();
    void Replay(std::string ticketCd, Action endAction);
    Routine CoPlayCommonStory(std::string ticketCd, Action endAction);
    void RestoreMusic();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<ICommonUIManager> ui;
    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    Inject<Common::Events::CommonEventManager> events;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<SystemSoundManager> sound;
    Inject<Common::UI::TextModalController> textModal;

    SceneParam param;
    // A chapter status stores the address of the user status and the story list it is built with.
    // Its flags are worked out once, in its constructor, while IsMissionOccurred reads the story
    // list at each call. Putting a new answer into these members therefore leaves old flags beside
    // new mission data until the statuses are built again.
    Api::EventUserStatus userStatus;
    Api::EventStoryList eventStoryList;
    Api::EventStoryNextTicket eventStoryNextTicket;
    Api::EventEpilogueGet epiloguePurchases;
    // Shared ownership keeps the master alive here, while a chapter status holds just a plain
    // pointer to the master it was given. Letting go of this while such statuses are in use would
    // leave them dangling.
    std::shared_ptr<const Api::EventMst::ScenarioEvent> scenarioEvent;
    Api::VoiceMst voiceMst;
    Api::CharaMst charaMst;
    Api::StorySpecialMst storySpecialMst;
    // A chapter status also keeps the address of its chapter. Adding to or clearing this vector
    // can move or destroy the elements, so fill it completely before building statuses on them.
    std::vector<Chapter> chapters;
    /// Stable addresses, as the cells point at them.
    std::deque<ScenarioEventUserChapterStatus> chapterStatuses;
    std::deque<ScenarioEventChapterCellItem> cellItemList;
    // Borrowed and not owned. Clearing the container that holds the status leaves this dangling,
    // so reset it at the same time.
    const ScenarioEventUserChapterStatus* currentChapterStatus = nullptr;
    std::vector<Ref<ScenarioEventChapterViewCell>> listChapterViewCell;
    std::vector<Ref<ScenarioEventPartnerChapterViewCell>> listPartnerChapterViewCell;
    Ref<ScenarioEventMission::ScenarioEventRouteSelectMissionController> routeSelectMission;
    Ref<StoryScene::ConfirmModalController> confirmModal;
    std::vector<Package> packageList;
    std::optional<Api::EventMst::ScenarioEvent::SceneSettingInfo> sceneSetting;
    std::vector<RoutineHandle> imageLoads;
    Ref<Common::ResourceDataRequest::PackageTextureChara> charaPictures;
    Ref<Common::ResourceDataRequest::ScenarioTexturePackage> eventPictures;
    Ref<Common::ResourceDataRequest::PackageTextureStoryBg> backgrounds;
};

// Besides returning the node tree it writes to the controller: the references, and
// versusLovePointTopPosition. The controller passed in has to be the one that will run the scene.
Node ScenarioEventStoryListLayout(ScenarioEventStoryListController& c);

}
