/*
 * Holds the state of the touch game scene: a component that starts its set-up as a routine and
 * keeps the play's counts beside the event, route and stage being played, with const accessors for
 * readers. Player input enters through the public On methods. A use passes from UseItem and
 * SendUse into a shared Use record, which TakeAnswer receives, and UndoUse takes a count in
 * touches. Three small modal components fill the texts for quitting, for the result and for a bulk
 * use.
 */
#pragma once

#include "App/CollectEventTouch/TouchGameRules.h"
#include "App/CollectEventTouch/TouchGameWidgets.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Navigation/CollectEvent.h"

namespace App::CommonUI
{
// A forward declaration is enough here because the class is only held through a Ref; code that
// calls its members needs the full header.
class CharacterViewController;
}

namespace App::CommonUI::CollectEvent
{
class CollectEventGuideModalController;
}

namespace App::CommonUI::EventBonus
{
class EventBonusPopupController;
}

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CollectEventTouch
{

/// What the quit dialog tells: the touches of this play and of the whole event.
class CollectEventTouchGameQuitConfirmModal : public Component
{
public:
    void Initialize(int numTouchesThisPlay, int totalTouchCount);

    Ref<CommonText> countText;
    Ref<CommonText> totalText;

private:
    Inject<LanguageManager> languageManager;
};

/// The items held before the play and now, and the event's touches.
class CollectEventTouchGameResultModal : public Component
{
public:
    // The counts before and after share a type, so swapping them would compile and show the change
    // backwards.
    void Initialize(const std::string& collectItemName, int before, int after, int totalTouchCount);

    Ref<UIChangeDataController> changeData;
    Ref<CommonText> totalText;

private:
    Inject<LanguageManager> languageManager;
};

/// Many touches in one.
class CollectEventTouchGameBlukModal : public Component
{
public:
    void Initialize(const std::string& name, int useCount, const std::string& unit, const std::string& collectItemNum,
                    TexturePtr texture);

    Ref<CommonText> upperText;
    Ref<CommonText> lowerText;
    Ref<CommonText> itemNameText;
    Ref<CommonText> itemNumText;
    Ref<RawImage> itemImage;

private:
    Inject<LanguageManager> languageManager;
};

/// The touch game: every touch of a marker spends a unit of the event item on the chosen route's stage, and the
/// character answers; a stage without touches left is cleared, and the route's last completes it.
class CollectEventTouchGameSceneController : public Component
{
public:
    using SceneParam = Navigation::CollectEventTouchGame::SceneParam;
    using Stage = Common::Api::CollectMst::CollectEvent::Route::Stage;

    enum class Status
    {
        None,
        Start,
        Clear,
        Complete
    };

    // The strings are lookup keys, so their spelling, BLUK included, has to match the language
    // data; the constants' own names are free to change.
    struct LocalizeKey
    {
        static constexpr char StageNo[] = "COLLECT_EVENT_PLAY_STAGE_NO";
        static constexpr char StageInfo[] = "COLLECT_EVENT_PLAY_STAGE_INFO";
        static constexpr char UseButton[] = "COLLECT_EVENT_PLAY_USE_BUTTON";
        static constexpr char StageClearValue[] = "COLLECT_EVENT_PLAY_STAGE_CLEAR_VALUE";
        static constexpr char BulkTitle[] = "COLLECT_EVENT_PLAY_BLUK_MODAL_TITLE";
        static constexpr char BulkNum[] = "COLLECT_EVENT_PLAY_BLUK_MODAL_NUM";
        static constexpr char BulkButton[] = "COLLECT_EVENT_PLAY_BLUK_MODAL_BUTTON";
        static constexpr char QuitTitle[] = "COLLECT_EVENT_PLAY_QUIT_MODAL_TITLE";
        static constexpr char QuitButton[] = "COLLECT_EVENT_PLAY_QUIT_MODAL_BUTTON";
        static constexpr char ResultTitle[] = "COLLECT_EVENT_RESULT_MODAL_TITLE";
        static constexpr char Yes[] = "YES";
        static constexpr char No[] = "NO";
    };

    static void ChangeScene(bool isChangeStage, int useCollectItemNum)
    {
        Navigation::CollectEventTouchGame::ChangeScene(isChangeStage, useCollectItemNum);
    }

    // The signature fits TouchMarkerController::OnTouchEvent. A marker calls that handler before
    // it destroys itself, so its position can still be read at the start, but a Ref kept across a
    // wait may have become empty.
    void OnTouchOnebutton(Ref<TouchMarker> marker);
    void OnUseButton();
    void OnQuitButton();
    void OnHelpButton() { StartRoutine(ShowGuideModal({})); }
    // Only raises the flag and stops nothing itself; a skip takes effect where running code reads
    // isSkip.
    void OnScreenSkipButton() { isSkip = true; }
    void OpenResultModal();
    /// The most touches that one bulk use may spend.
    int GetBulkTouchCount() const;

    // The accessors return references to the live members, so a caller that wants to compare
    // before and after must copy the values first.
    const TouchCountInfo& CountInfo() const { return touchCountInfo; }
    const TouchGameCollectItemData& ItemData() const { return collectItemData; }
    Status CurrentStatus() const { return status; }
    bool IsUseInFlight() const { return isUseInFlight; }

    Ref<TouchMarkerController> markerController;
    Ref<TouchGameMarkerEffect> markerEffect;
    Ref<TouchGameSerifView> serifView;
    Ref<CollectItemStatusView> itemStatusView;
    Ref<TouchGameEffectController> effectController;
    Ref<CommonUI::CharacterViewController> characterView;
    Ref<RawImage> bgImage;
    Ref<CommonText> stageNoText;
    Ref<CommonText> stageInfoText;
    Ref<CommonText> remainText;
    Ref<CommonUI::SwitchToggle> stageClearToggle;
    Ref<CommonButton> helpButton;
    Ref<CommonButton> quitButton;
    Ref<CommonButton> useButton;
    Ref<CommonText> useButtonText;
    Ref<CommonButton> serifSkipButton;
    Ref<CommonButton> fullScreenSkipButton;
    Ref<CommonUI::CollectEvent::CollectEventGuideModalController> guideModal;
    Ref<CommonUI::EventBonus::EventBonusPopupController> bonusPopup;
    Ref<CollectEventTouchGameQuitConfirmModal> quitContent;
    Ref<CollectEventTouchGameResultModal> resultContent;
    Ref<CollectEventTouchGameBlukModal> bulkContent;

protected:
    // Initialize runs as a routine and may still be waiting when OnStart returns; until it sets
    // them, the status is None and the counts are zero.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    // Shared by pointer so that the record outlives whichever routine ends first. It starts as not
    // succeeded and without a refusal, so a send that stops early is never read as a success.
    struct Use
    {
        bool isSucceeded = false;
        std::optional<Common::Api::WWWRecoverableError> refusal;
    };

    Routine Initialize();
    void SetupUI(bool isInitialize);
    void WireControls();
    void AfterStart();

    Routine RunTouchOneEffect(Ref<TouchMarker> marker);
    Routine ExecuteBulkTouch();
    /// Sends the use and counts it at once; `use` tells how it went once the routine has ended.
    RoutineHandle UseItem(int count, std::shared_ptr<Use> use);
    // Takes items, whereas UseItem, TakeAnswer and UndoUse take touches; GetRequiredForTouch
    // converts, so 3 touches at a unit cost of 10 are 30 items.
    Routine SendUse(int items, std::shared_ptr<Use> use);
    /// False when the touch routine ends there.
    bool TakeAnswer(const Use& use, int count);
    void UndoUse(int count);
    void ShowCounts();

    // Below 1 rather than equal to 0, so overshooting also counts as clear: with 10 required, 7
    // stored and 3 new touches, 0 remain. Before touchCountInfo.Initialize has run all its counts
    // are 0 and this is already true, so ask only afterwards.
    bool IsClearThisStage() const { return touchCountInfo.NumRequiredTouches() < 1; }
    bool IsStageCleared(const std::string& routeCd, int stageNo) const;
    void StageClearCheck();
    void StageClearEffect();
    Routine StartBonusEffect(Common::Api::CollectItemUse collectItemUse, Action closeAction);
    void ChangeToNextStatus();
    void GotoNextScene();
    void CreateAnimationToShow(Status nowStatus, Action callback);

    // The strings are taken by value because a routine goes on after its caller has returned, when
    // a reference might dangle.
    Routine ShowCharacter(std::string charaImageCd, std::string position);
    Routine ShowSerif(std::string message, std::string voiceCd);
    Routine ShowGuideModal(Action closeEndAction);
    void PlayEffectSe(const Stage::TouchBase& touch) const;
    const Stage::CharaBase& CharaForRemaining(int remaining) const;

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<CommonModalController> frame;
    Inject<SystemSoundManager> sound;
    Inject<VestraAppManager> vestraAppManager;
    Inject<Common::Events::CollectEventManager> collectEventManager;

    SceneParam param;
    Status status = Status::None;
    // One object serves the whole play: its Initialize zeroes the touches at the stage but leaves
    // NumTouchesThisPlay, so after 5 touches and a new stage those read 0 and 5.
    TouchCountInfo touchCountInfo;
    // Built by default with a unit cost of 0, for which CanTouch is true while CapableCount is 0;
    // its answers mean something only once an object with the real cost has been assigned.
    TouchGameCollectItemData collectItemData;
    Common::Api::CharaMst charaMst;
    Common::Events::BonusMastersPtr masters;
    Common::Api::VoiceMst voiceMst;
    // Event, route and stage are shared pointers to const data: holding them keeps the data alive
    // and bars changes through them. They start null, so code that may run before set-up has to
    // check.
    std::shared_ptr<const Common::Api::CollectMst::CollectEvent> event;
    std::shared_ptr<const Common::Api::CollectMst::CollectEvent::Route> route;
    std::shared_ptr<const Stage> stage;
    Common::Api::CollectItemUse lastCollectItemUse;
    TexturePtr itemIcon;
    std::string shownImageName;
    bool isSkip = false;
    bool isUseInFlight = false;
    const std::vector<Package> packageList{Package::TextureEventCollectEvent,
                                           Package::VoiceEvent,
                                           Package::VoiceCommon,
                                           Package::VoiceStory,
                                           Package::SEStory,
                                           Package::TextureStoryBg,
                                           Package::TextureItem,
                                           Package::TextureAvatar,
                                           Package::TextureCard,
                                           Package::TextureStill};
};

// Register hands this function to Build as the scene's layout. It receives the controller itself,
// whose Ref members are public and can therefore be filled from here.
Node CollectEventTouchGameLayout(CollectEventTouchGameSceneController& c);

}
