/*
 * Declares the screen that shows what a minigame play earned, together with the bundle of API
 * responses it works from. A caller fills a ResultSceneParam and passes it to the static
 * ChangeScene; once the component starts, OnStart launches the Initialize coroutine. The private
 * routines share the controller's members rather than passing results to one another, so the order
 * in which they run matters. MinigameResultLayout, a free function, takes the controller and
 * returns a Node.
 */
#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/Party.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Common/Voice/HardCodeVoiceKind.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI
{
// Forward declarations are enough here because the header only names these classes inside Ref and
// Inject. A source file that calls into one of them has to include its full header.
class CharacterViewController;
}

namespace App::CommonUI::FriendList
{
class FriendFollowConfirmModalController;
}

namespace App::CommonUI::EventBonus
{
class EventBonusPopupController;
}

namespace App::CommonUI::CollectEvent
{
class CollectEventNotEntryModalController;
}

namespace App::CommonUI::PromoteFever
{
class PartyEventPromoteFeverModalController;
class ScenarioEventPromoteFeverModalController;
}

namespace App::PartyEvent
{
class PartyLevelGauge;
}

namespace Vestra::Avatar::Util
{
class ThumbnailLoader;
}

namespace App::Common::Events
{
class CollectEventManager;
class CommonEventManager;
class PartyEventManager;
}

namespace App::Minigame
{

class CommuStatusView;
class EventBonusDetailModal;
class MinigameBonusPopupController;
class UserStatusView;

/// What the result is given by the animation.
struct ResultSceneParam
{
    Api::MinigameExec minigameExec;
    // Empty unless the sender sets it, as is partyExec, so test either one before reading it. A
    // default-built param has neither, with minigameType at Normal.
    std::optional<Api::EventMinigameExec::FeverInfoData> eventFever;
    std::optional<Api::PartyMinigameExec> partyExec;
    Api::MinigameTop::Deck deck;
    Api::MinigameType minigameType = Api::MinigameType::Normal;
};

/// What a play earned, then the popups of the sequence in a fixed order; a tap leads back to the top, to the home page,
/// or through the end of the tutorial.
class MinigameResultSceneController : public Component
{
public:
    static constexpr char ResultHighJingleSoundCd[] = "2508";
    static constexpr char ResultJingleSoundCd[] = "2509";
    static constexpr HardCodeVoiceKind ResultVoice = HardCodeVoiceKind::Minigame_Result;
    static constexpr HardCodeVoiceKind ResultHighVoice = HardCodeVoiceKind::Minigame_Result_High;

    // The string is the key, and the C++ name need not match it: ParameterMissionCheckClearCancel
    // holds plain CANCEL. Search for the value, not the identifier, when tracing a text.
    struct LocalizeKey
    {
        static constexpr const char* MinigamePointNormal = "MINIGAME_POINT_NORMAL";
        static constexpr const char* MinigamePointScenario = "MINIGAME_POINT_SCENARIO";
        static constexpr const char* MinigamePointRookie = "MINIGAME_POINT_ROOKIE";
        static constexpr const char* MinigamePointParty = "MINIGAME_POINT_PARTY";
        static constexpr const char* ParameterMissionCheckClearTitle = "PARAMETER_MISSION_CHECK_CLEAR_TITLE";
        static constexpr const char* ParameterMissionCheckClearMessage = "PARAMETER_MISSION_CHECK_CLEAR_MESSAGE";
        static constexpr const char* ParameterMissionCheckClearOk = "PARAMETER_MISSION_CHECK_CLEAR_OK";
        static constexpr const char* ParameterMissionCheckClearCancel = "CANCEL";
        static constexpr const char* NumValueWithItemName = "NUM_VALUE_WITH_ITEM_NAME";
        static constexpr const char* EventSkillDetaleTitle = "MINIGAME_RESULT_EVENT_SKILL_DETAIL_MODAL_TITLE";
        static constexpr const char* TutorialMinigameEndModalTitle = "MINIGAME_TUTORIAL_END_MODAL_TITLE";
        static constexpr const char* TutorialMinigameEndModalText = "MINIGAME_TUTORIAL_END_MODAL_MESSAGE";
        static constexpr const char* TutorialMinigameEndModalButton = "MINIGAME_TUTORIAL_END_MODAL_BUTTON";
        static constexpr const char* CommuLevelUpModeleseTitle = "COMMU_LEVEL_UP_MODELESS_TITLE";
        static constexpr const char* CommuLevelUpModelessMessage = "COMMU_LEVEL_UP_MODELESS_MESSAGE";
    };

    // Static because the caller has no controller of this scene yet. The shared pointer lets the
    // param outlive the caller's own scope; any copy kept by the caller still refers to the same
    // object, so later edits to it would show here too.
    static void ChangeScene(std::shared_ptr<ResultSceneParam> param);

    void GoToNextScene();
    void OnEventItemDetailButton();
    void PlayResultVoice(bool isHigh);
    Routine CheckMission();

    bool IsSequenceFinished() const { return isSequenceFinished; }

    // These references are public, so code outside the class, such as the layout function that
    // gets the controller by non-const reference, can assign them.
    Ref<CommonUI::CharacterViewController> characterView;
    Ref<UserStatusView> userStatusView;
    Ref<CommuStatusView> commuStatusView;
    Ref<SceneObject> titleAnimation;
    Ref<CommonButton> touchScreenImage;
    Ref<PartyEvent::PartyLevelGauge> partyLevelGauge;
    Ref<MinigameBonusPopupController> minigameBonusPopupController;
    Ref<Vestra::Avatar::Util::ThumbnailLoader> thumbnailLoader;
    Ref<CommonUI::FriendList::FriendFollowConfirmModalController> friendFollowConfirmModal;
    Ref<RawImage> eventItemIcon;
    Ref<CommonButton> eventItemDetailButton;
    /// The content of the collect items' breakdown.
    Ref<EventBonusDetailModal> eventBonusDetailModal;
    // Both event bonus popups have the same type, so the compiler will not catch a swap between
    // scenario and party. The two fever modals below have distinct types, and there it would.
    Ref<CommonUI::EventBonus::EventBonusPopupController> scenarioEventBonusPopupController;
    Ref<CommonUI::EventBonus::EventBonusPopupController> partyEventBonusPopupController;
    Ref<CommonUI::CollectEvent::CollectEventNotEntryModalController> collectEventNotEntryModal;
    Ref<CommonUI::PromoteFever::ScenarioEventPromoteFeverModalController> scenarioEventPromoteFeverModal;
    Ref<CommonUI::PromoteFever::PartyEventPromoteFeverModalController> partyEventPromoteFeverModal;

protected:
    // OnStart only hands the coroutine over. Its return does not mean that Initialize has
    // finished, so do not rely on loaded data at that point.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    // Routine carries no value, so the outcome comes back through the pointer. The bool must stay
    // alive until the routine ends, not just until the call returns.
    Routine LoadResult(bool* stopped);
    void FillStatus();
    Routine ResultSequence();
    Routine ShowCommu();
    Routine ShowBonusPopup();
    Routine ShowEventBonuses();
    Routine ShowNotEntryCollectEvent();
    Routine ShowPromoteFever();
    void ReadEventBonusCodes();
    // The code is taken by value so that the coroutine owns its text across suspensions; a
    // reference could dangle once the caller's string is gone.
    Routine OfferFollow(std::string friendSearchCode);
    std::string LeaderCharaCd() const;
    bool IsTutorialEnd() const;

    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModalController;
    Inject<CommonModalController> commonModalController;
    Inject<VestraAppManager> appManager;
    Inject<Common::Events::CollectEventManager> collectEventManager;
    Inject<Common::Events::CommonEventManager> commonEventManager;
    Inject<Common::Events::PartyEventManager> partyEventManager;

    // Null until assigned, so anything that reads the play's data has to run after that.
    std::shared_ptr<ResultSceneParam> param;
    // As a member, the list outlives the routine that fills it; a local one would be destroyed
    // when that routine ended.
    std::vector<Package> packageList;
    Api::ItemMst itemMst;
    Api::AvatarMst avatarMst;
    Api::PresentMst presentMst;
    Api::CharaMst charaMst;
    Api::CardMst cardMst;
    Api::CommuMst commuMst;
    Api::UserStatus userStatus;
    /// The event bonuses that this play reached.
    std::vector<std::string> eventBonusCdList;
    bool NotEntryCollectEventFinish = false;
    // Starts false with each new controller, so nothing carries over from an earlier play. Outside
    // code can read it through IsSequenceFinished but cannot set it.
    bool isSequenceFinished = false;
    bool isFollowRequested = false;
};

Node MinigameResultLayout(MinigameResultSceneController& c);

}
