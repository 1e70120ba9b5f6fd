/*
 * Runs the mini-game's top from entry to the start of a play. `Initialize` calls `Setup`, which
 * settles the kind of play, refreshes its event, loads the packages and the top's data, and then
 * fills the views in an order where later steps read what earlier ones stored. A click on a play
 * button passes through `Play`, which checks the deck, and `StartMinigameRequest`, which checks
 * event and stamina, sends the kind's request and hands the result to the animation scene.
 * `minigameType`, `eventCd` and `isPartner` are the shared state that most branches depend on.
 * Input is blocked around the long steps, and each path that ends on this scene has to see that it
 * is released.
 */
#include "App/Minigame/MinigameTopSceneController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/MinigameRequests.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/EventKind.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/CommonUI/StaminaRecoverModal/StaminaRecoverModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Minigame/DeckListView.h"
#include "App/Minigame/MinigameAnimationSceneController.h"
#include "App/Minigame/MinigameHistorySceneController.h"
#include "App/Minigame/MinigameRules.h"
#include "App/Minigame/MinigameTopCommunicator.h"
#include "App/Minigame/MinigameTopWidgets.h"
#include "App/Minigame/StaminaRecoverController.h"
#include "App/Navigation/Card.h"
#include "App/Navigation/CollectEvent.h"
#include "App/Navigation/DeckEdit.h"
#include "App/Navigation/Mission.h"
#include "App/Navigation/MyPage.h"
#include "App/PartyEvent/PartyEventGuideModalController.h"
#include "App/ScenarioEvent/ScenarioEventGuideModalController.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"
#include "Vestra/HTTPCommunication/WWWClientConf.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/User/UserConfig.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::Minigame
{

using Api::MinigameType;
using Common::Tutorial::FirstTutorialType;
using ScenarioEvent::ScenarioEventGuideModalController;
namespace Kind = Api::MinigameTypeExention;
using Key = MinigameTopSceneController::LocalizeKey;

namespace
{

// Meant for the three story kinds, as `RefreshEvent` calls it: every kind but rookie and archive
// falls to `ScenarioEvent`.
EventKind EventKindOf(MinigameType type)
{
    switch (type)
    {
    case MinigameType::RookieEvent: return EventKind::RookieEvent;
    case MinigameType::ArchiveEvent: return EventKind::ArchiveEvent;
    default: return EventKind::ScenarioEvent;
    }
}

// The kinds whose event is held by `commonEventManager`. Party and collect events have managers of
// their own and do not count here.
bool IsStoryEvent(MinigameType type)
{
    return Kind::IsScenarioEvent(type) || Kind::IsRookieEvent(type) || Kind::IsArchiveEvent(type);
}

// Three packages are needed by every kind, and an event adds its own textures. A normal play gives
// three packages, a collect event four, a party event five, since it also needs the common voices.
std::vector<Package> PackagesOf(MinigameType type)
{
    std::vector<Package> packages{Package::TextureItem, Package::TextureCard, Package::VoiceMinigame};
    switch (type)
    {
    case MinigameType::CollectEvent: packages.push_back(Package::TextureEventCollectEvent); break;
    case MinigameType::ScenarioEvent: packages.push_back(Package::TextureScenarioEvent); break;
    case MinigameType::RookieEvent: packages.push_back(Package::TextureRookieEvent); break;
    case MinigameType::PartyEvent:
        packages.push_back(Package::TexturePartyEvent);
        packages.push_back(Package::VoiceCommon);
        break;
    case MinigameType::ArchiveEvent: packages.push_back(Package::TextureArchiveEvent); break;
    default: break;
    }
    return packages;
}

// `into` is shared with the callback, so the place for the texture lives as long as either side
// needs it. Without a package the routine ends at once and leaves the texture empty.
Routine LoadGold(Ref<Common::ResourceDataRequest::PackageTextureItem> package, std::shared_ptr<TexturePtr> into)
{
    if (package)
        co_await package->LoadThumbnail([into](TexturePtr texture) { *into = std::move(texture); },
                                        Common::Const::GetThumbnailName("gold_001"));
}

}

// Entering

Routine MinigameTopSceneController::Initialize()
{
    // Blocks input while the top is built; the matching `InputOK` is this routine's last step,
    // after the fade.
    commonUIManager->InputNG();
    co_await sceneManager->UnloadScenes();
    // Reports through `isSetupEnd` and `isSetupFailed`, not through a return value, so both have
    // to be tested before anything that `Setup` fills is read.
    co_await Setup();
    if (isSetupEnd || isSetupFailed)
        co_return; // The event's end, or the notice of a failed request, has taken over.

    systemSoundManager->PlayBgm(BgmSoundCd::MinigameTop);
    co_await commonUIManager->FadeInAndWait();
    // The measured time includes the fade, so it ends when the player sees the scene.
    Common::Utility::TimeLog::End(Common::Utility::TimeLog::EventKey::MinigameTop);
    // The reward for cards lent to others. The gold picture goes along when at least 1 gold was
    // earned; a count above 0 with no gold shows the text alone.
    const auto& bonus = communicator->MinigameTop.rentaled_bonus;
    if (bonus.rentaled_count > 0)
        Resolve<Common::UI::CommonModelessController>().Launch(bonus.title, bonus.message,
                                                               bonus.get_gold >= 1 ? goldThumbnail : nullptr);
    commonUIManager->InputOK();
}

// Brings the scene from its argument to a usable state. The order counts: the kind decides the
// event, the event's code goes into the top request, and the views are filled from its answer.
// Each early return leaves one of the two flags set for `Initialize`.
Routine MinigameTopSceneController::Setup()
{
    // Without an argument `param` keeps its default values.
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    minigameType = param.minigameType;

    // A normal top turns into the collect event's top while the player takes part in an active
    // one. `param.minigameType` stays as it was; from here on `minigameType` is the one that
    // counts.
    if (Kind::IsNormal(minigameType))
    {
        const auto open = collectEventManager->OpenEventList();
        // Asks for the event's data just when the first open event is not the one the manager
        // already holds, so entry and activity below are judged on the right event.
        if (!open.empty() && open.front().event_cd != collectEventManager->eventCd)
        {
            co_await collectEventManager->Request(open.front().event_cd);
            if (!collectEventManager->isSucceeded)
            {
                isSetupFailed = true;
                co_return;
            }
        }
        if (collectEventManager->IsEventEntry() && collectEventManager->IsEventActive())
            minigameType = MinigameType::CollectEvent;
    }

    // The event is refreshed before anything is loaded, so an event that is over costs no package
    // and no top request.
    bool ended = false;
    co_await RefreshEvent(&ended);
    if (isSetupFailed || ended)
    {
        isSetupEnd = ended;
        co_return;
    }
    // Leaves exactly one backdrop active. A rookie event, for example, counts as a story event and
    // gets `ScenarioEvent`, while a collect event falls through to `Normal`.
    for (std::size_t index = 0; index < backgrounds.size(); ++index)
    {
        const BgToggleIndex shown = Kind::IsPartyEvent(minigameType) ? BgToggleIndex::PartyEvent
                                    : IsStoryEvent(minigameType)     ? BgToggleIndex::ScenarioEvent
                                                                     : BgToggleIndex::Normal;
        backgrounds[index]->SetActive(index == static_cast<std::size_t>(shown));
    }

    // Kept in a member because `OnDestroyed` has to unload the same packages.
    packageList = PackagesOf(minigameType);
    Api::MinigameTopRequest top;
    // Loading starts before the top request and runs beside it, so the wait is about the longer of
    // the two and not their sum.
    const RoutineHandle loading =
        StartRoutine(packageDataManager->LoadPackageCoroutine(packageList, {.isAutoUnload = true}));
    // The load is awaited before the result is tested, so a failed request does not leave this
    // routine with a load still running.
    co_await top.Request(minigameType, param.friendSearchCode, eventCd, isPartner);
    co_await loading;
    if (!top.IsSucceeded())
    {
        // The notice of the failed request is the answer: nothing is read that was not sent.
        isSetupFailed = true;
        co_return;
    }

    auto gold = std::make_shared<TexturePtr>();
    co_await LoadGold(packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureItem>(), gold);
    goldThumbnail = *gold;
    // Needs the voice package, so it comes after the load. `OnDestroyed` removes the cue sheet
    // again.
    packageDataManager->AddVoicesToCueSheet<Common::ResourceDataRequest::PackageVoiceMinigame>("VOICE_MINIGAME");
    // The list reads the decks through the communicator, so it gets it before its own `Setup`
    // runs.
    deckListView->communicator = communicator;
    co_await communicator->Initialize(minigameType, Bind(this, &MinigameTopSceneController::ChangeDeckOrganizeScene));

    // The wished deck number is checked against the decks the answer brought. The result goes to
    // the communicator and to the list alike, so both start on the same deck.
    const int deckNo = ChooseDeckNo(param.initialDeckNo, communicator->MinigameTop.deck_list);
    communicator->SetDeckNo(deckNo);
    avatarThumbnailView->SetupThumbnailOnly(communicator->UserStatus.friend_search_code);
    // The scene stays dark until the avatar's picture is settled. A view that is gone ends the
    // wait too, which would otherwise never finish.
    co_await Until([view = avatarThumbnailView] { return !view || view->IsCompleted(); });

    // A copy, which `IsTutorial` and the checks at the end of this routine read; it has to be
    // taken before `SetupHeader`.
    userStatus = apiRequestManager->Get<Api::UserStatus>();
    // Stays 0 except in a partner scenario event, where the rate follows from the number of
    // cleared characters: with three entries in the list it is `GetRate(3)`. The cast drops any
    // fraction.
    int bonusRate = 0;
    if (Kind::IsScenarioEvent(minigameType) && isPartner)
        if (const auto event = commonEventManager->ScenarioEvent())
            bonusRate = static_cast<int>(event->GetRate(
                static_cast<int>(apiRequestManager->Get<Api::EventStoryList>().clear_chara_list.size())));
    // The top lays its pages out as they are.
    co_await deckListView->Setup(deckNo, minigameType, false, userStatus.deck_card_max, bonusRate, isPartner,
                                 Bind(this, &MinigameTopSceneController::OnListCellLongPress));
    // Connected after the list's `Setup`, so page changes raised while the list is being laid out
    // do not reach `OnDeckChanged`.
    deckListView->pageScrollView->commonPageScrollView->onPageChangeEvent.Add(
        this, Guard(this, [this](Vestra::CommonUI::CommonPageScrollView&) { OnDeckChanged(); }));

    SetupStamina();
    SetupHeader();
    WireButtons();
    // Hidden until there is something to tell. `EventNotificationViewDisplay` shows it again, and
    // it is called from `StartFirstExplanations`, so the tutorial runs without notices.
    eventNotificationView->Owner()->SetActive(false);

    // A player still in the tutorial gets its steps, one who has finished it the first
    // explanations. Any other tutorial state gets neither.
    if (userStatus.tutorial_id == Common::Const::TutorialDeckEditEndId)
        co_await StartTutorial();
    else if (userStatus.tutorial_id == Common::Const::TutorialEndId)
        co_await StartFirstExplanations();
}

/// Brings the kind's event up to date; `ended` when it is over, which its manager then tells.
Routine MinigameTopSceneController::RefreshEvent(bool* ended)
{
    // Runs on entry and again before an event's play. `isSetupFailed` takes the result of each
    // request, while `ended` is only ever set to true, so the caller has to start it at false. For
    // a collect event `ended` stays false.
    if (Kind::IsCollectEvent(minigameType))
    {
        eventCd = collectEventManager->eventCd;
        co_await collectEventManager->Request();
        isSetupFailed = !collectEventManager->isSucceeded;
    }
    else if (Kind::IsPartyEvent(minigameType))
    {
        eventCd = partyEventManager->eventCd;
        co_await partyEventManager->Request(eventCd);
        isSetupFailed = !partyEventManager->isSucceeded;
        if (!isSetupFailed && !partyEventManager->IsEventActive())
        {
            // The manager tells the player and leads on, so callers just return when `ended` is
            // set.
            partyEventManager->OnEventEndedError();
            *ended = true;
        }
    }
    else if (IsStoryEvent(minigameType))
    {
        eventCd = commonEventManager->eventCd;
        // Has to be known before the top request, which sends `isPartner`; the bonus rate and the
        // help page depend on it as well.
        if (Kind::IsScenarioEvent(minigameType))
            if (const auto event = commonEventManager->ScenarioEvent())
                isPartner = event->EventTypeCd() == Api::EventMst::ScenarioEvent::EventType::Partner;
        co_await commonEventManager->Request(eventCd, EventKindOf(minigameType));
        isSetupFailed = !commonEventManager->IsSucceeded();
        if (!isSetupFailed && !commonEventManager->IsEventActive())
        {
            commonEventManager->OnEventEndedError();
            *ended = true;
        }
    }
    else
        eventCd.clear();
}

// Connects both recovery controllers, then fills the stamina view for the kind at hand. Party
// stamina and ordinary stamina are separate amounts with separate costs.
void MinigameTopSceneController::SetupStamina()
{
    // The casts bring both controllers to their common base, so one loop can give them the modals
    // they share. The recovery modals below differ in type and are set one by one.
    for (StaminaRecoverController* recovery : {static_cast<StaminaRecoverController*>(&*staminaRecoverController),
                                               static_cast<StaminaRecoverController*>(&*partyStaminaRecoverController)})
    {
        recovery->basicWebViewModal = basicWebViewModal;
        recovery->tutorialInfoModal = tutorialInfoModal;
    }
    staminaRecoverController->staminaRecoverModalController = staminaRecoverModal;
    partyStaminaRecoverController->staminaRecoverModalController = partyStaminaRecoverModal;
    (Kind::IsPartyEvent(minigameType) ? static_cast<StaminaRecoverController&>(*partyStaminaRecoverController)
                                      : *staminaRecoverController)
        .StaminaRecoverButton = staminaView->recoverButton;
    // The party branch returns early, so the ordinary controller is not initialized for a party
    // event and has no recover button.
    if (Kind::IsPartyEvent(minigameType))
    {
        // Without a party status the view shows 0 points, the same value `StartMinigameRequest`
        // reckons with.
        const auto party = partyEventManager->partyUserStatus;
        staminaView->SetPartyStaminaPoint(party ? party->party_stamina_point : 0,
                                          communicator->MinigameTop.require_party_stamina_point);
        partyStaminaRecoverController->InitializeParty(
            eventCd,
            Guard(this,
                  [this](int stamina) {
                      staminaView->SetPartyStaminaPoint(stamina, communicator->MinigameTop.require_party_stamina_point);
                  }),
            {}, true);
        ShowPartyOnePlayButton();
        return;
    }
    staminaView->SetStaminaPoint(communicator->UserStatus, communicator->MinigameTop.require_stamina_p);
    // After a recovery the new status goes to this controller, the communicator and the view in
    // turn. Leaving one out would let the shown points and the stored ones drift apart.
    staminaRecoverController->Initialize(Guard(this,
                                               [this] {
                                                   userStatus = apiRequestManager->Get<Api::UserStatus>();
                                                   communicator->UpdateUserStatus(userStatus);
                                                   staminaView->SetStaminaPoint(
                                                       userStatus, communicator->MinigameTop.require_stamina_p);
                                               }),
                                         {}, true);
}

void MinigameTopSceneController::ShowPartyOnePlayButton()
{
    // The party's own plate; the pressed and highlighted looks stay the button's.
    if (const Ref<Image> plate = onePlayButton->TargetImage())
        plate->SetSprite(Sprite::Find(ButtonImagePartyOneButton));
    // Takes the button's present state, changes the disabled sprite and sets it back, which keeps
    // the other sprites. Building a fresh `SpriteState` would lose them.
    SpriteState sprites = onePlayButton->GetSpriteState();
    sprites.disabled = Sprite::Find(ButtonDissableImagePartyOneButton);
    onePlayButton->SetSpriteState(sprites);
}

// True in the two states around the tutorial's play. `SetupHeader` uses it to take away the ways
// out of the scene.
bool MinigameTopSceneController::IsTutorial() const
{
    return userStatus.tutorial_id == Common::Const::TutorialDeckEditEndId ||
           userStatus.tutorial_id == Common::Const::TutorialMinigameEndId;
}

void MinigameTopSceneController::SetupHeader()
{
    commonUIManager->ShowHeaderFooter({}, {.isFooterBgShow = false});
    const std::string title = languageManager->LocalizeText(TopTitleKey(minigameType));
    // During the tutorial the header has neither back nor menu button and gets no help callback,
    // so the player cannot leave the guided path there.
    if (IsTutorial())
        headerController->SetUpHeaderUI(title, {.backButton = false, .menuButton = false});
    else
        headerController->SetUpHeaderUI(title, {.helpCb = Bind(this, &MinigameTopSceneController::OnHelpButton)});
    footerController->SetUp(FooterTab::None);
}

// The deck button and the mission button are not connected here: the first belongs to the deck
// list, the second gets its handler in the layout.
void MinigameTopSceneController::WireButtons()
{
    historyButton->onClick.Add(this, Bind(this, &MinigameTopSceneController::OnClickHistoryButton));
    cardStoryButton->onClick.Add(this, Bind(this, &MinigameTopSceneController::OnClickCardStoryButton));
    supportCardButton->onClick.Add(this, Bind(this, &MinigameTopSceneController::OnClickSupportCardButton));
    onePlayButton->onClick.Add(this, Bind(this, &MinigameTopSceneController::OnClickOnePlayButton));
    tenPlayButton->onClick.Add(this, Bind(this, &MinigameTopSceneController::OnClickTenPlayButton));
    // The flag is saved in the user's settings, so the button comes back on later visits until
    // `OnClickCardStoryButton` clears it.
    cardStoryButton->Owner()->SetActive(Vestra::User::UserConfig::GetMinigameReleaseCardStory());
    // Only while the story waits at the mission that plays serve: else the mission scene finds none, or a route's
    // choice, and sends the player to the story list and whatever waits there.
    const auto& appeals = communicator->MinigameTop.appeal_message_list;
    missionButton->Owner()->SetActive(
        std::ranges::any_of(appeals, [](const Api::MinigameTop::AppealMessageInfo& appeal) {
            // `Type` gives an optional; a message of unknown type compares unequal and does not
            // show the button. An empty list hides it too.
            return appeal.Type() == Api::MinigameTop::AppealMessageType::parameter_mission;
        }));
}

// The tutorial and the first explanations

Routine MinigameTopSceneController::StartTutorial()
{
    // Everything but the ten-play button is switched off, which leaves the one the tutorial wants
    // pressed. A new button on this scene has to be added to this list.
    for (const Ref<CommonButton>& button :
         {historyButton, deckListView->deckButton, onePlayButton, supportCardButton, missionButton})
        button->SetInteractable(false);
    // The deck is fixed during the tutorial, so swiping is locked along with the buttons.
    deckListView->pageScrollView->commonPageScrollView->isScrollEnable = false;
    footerController->SetInteractable(false);
    co_await tutorialInfoModal->Init();
    // The steps are chained by callbacks: closing this modal opens `ShowTutorialStartModal`, and
    // closing that one shows the arrow.
    tutorialInfoModal->SetUpToShow({.title = languageManager->LocalizeText(Key::TutorialMinigameInfoModalTitle),
                                    .text = languageManager->LocalizeText(Key::TutorialMinigameInfoModalText),
                                    .charaCd = TutorialInfoModalCharaCd,
                                    .voiceCd = TutorialInfoModalVoiceCd},
                                   Bind(this, &MinigameTopSceneController::ShowTutorialStartModal));
}

void MinigameTopSceneController::ShowTutorialStartModal()
{
    // Title and layout first, then the text, then the button, and `Show` last, when all parts are
    // in place.
    textModalController->SetupBegin(ButtonLayout::OneP1,
                                    languageManager->LocalizeText(Key::TutorialMinigameStartModalTitle));
    textModalController->SetupViewContent(ModalSize::Middle,
                                          languageManager->LocalizeText(Key::TutorialMinigameStartModalText));
    // The arrow appears when the modal has closed, so it does not bob behind it.
    // `OnClickTenPlayButton` hides it again.
    textModalController->SetupPositiveButton(
        ButtonPos::Center, languageManager->LocalizeText(Key::TutorialMinigameStartModalPositiveButton),
        Guard(this, [this] { textModalController->Close(Guard(this, [this] { tutorialArrow->SetActive(true); })); }));
    textModalController->Show();
}

// Runs for players past the tutorial: the event notices, the hiding of the play buttons during a
// swipe, and then whatever guide or event launch the kind calls for.
Routine MinigameTopSceneController::StartFirstExplanations()
{
    EventNotificationViewDisplay();
    const auto scroll = deckListView->pageScrollView->commonPageScrollView;
    // The play buttons are gone while a page moves, so a play cannot be started between two decks.
    // `Play` tests for the same state once more.
    scroll->onScrollStartCallback = Guard(this, [this] { SetPlayButtonsShown(false); });
    scroll->onScrollCompleteCallback = Guard(this, [this] { SetPlayButtonsShown(true); });
    // A direction of 0 also brings the buttons back, so they do not depend on the complete
    // callback alone.
    scroll->scrollActionTriggerCallback = Guard(this, [this](float direction, bool /*isTurning*/, float /*seconds*/) {
        if (direction == 0)
            SetPlayButtonsShown(true);
    });

    const auto active = collectEventManager->ActiveEventList();
    using PlayType = Api::CollectMst::CollectEvent::PlayEventType;
    // Judged by the first active event. The empty test has to come first, since `front` on an
    // empty list is undefined.
    const bool isElection = !active.empty() && active.front().EventType() == PlayType::Election;
    if (isElection && Kind::IsScenarioEvent(minigameType))
        co_await collectEventManager->Launch("event_minigame");

    auto& tutorials = Resolve<Common::Tutorial::TutorialFirstInfoManager>();
    if (IsStoryEvent(minigameType) || Kind::IsPartyEvent(minigameType))
    {
        // Archive is what remains: the condition around this lets in the three story kinds and the
        // party event, and the other three are tested by name.
        const FirstTutorialType type = Kind::IsScenarioEvent(minigameType) ? FirstTutorialType::ScenarioEventMinigame
                                       : Kind::IsRookieEvent(minigameType) ? FirstTutorialType::RookieEventMinigame
                                       : Kind::IsPartyEvent(minigameType)  ? FirstTutorialType::PartyEventMinigame
                                                                           : FirstTutorialType::ArchiveEventMinigame;
        // The check has to finish before `IsWillShow` is read, because that is where its answer is
        // found.
        co_await tutorials.ShowCheck(type);
        if (tutorials.IsWillShow())
        {
            // Runs after the guide is closed, so a guide that was not closed is not marked as
            // seen. Input is blocked until the saving is done.
            const Action saveSeen = Guard(this, [this, type] {
                commonUIManager->InputNG();
                Resolve<Common::Tutorial::TutorialFirstInfoManager>().Save(
                    type, Guard(this, [this] { commonUIManager->InputOK(); }));
            });
            co_await (Kind::IsPartyEvent(minigameType) ? ShowPartyEventGuideModal(saveSeen)
                                                       : ShowScenarioEventGuideModal(saveSeen));
        }
    }
    else if (!active.empty())
        co_await collectEventManager->Launch("minigame");
}

Routine MinigameTopSceneController::ShowScenarioEventGuideModal(Action endAction)
{
    co_await OpenGuide(scenarioEventGuideModal, std::move(endAction));
}

Routine MinigameTopSceneController::ShowPartyEventGuideModal(Action endAction)
{
    // The party's guide comes from the party's own pictures.
    co_await OpenGuide(Ref<ScenarioEventGuideModalController>(partyEventGuideModal), std::move(endAction));
}

// Opens a guide and waits until it is closed. The party's guide is passed as its base type, so
// both kinds take this one path. `endAction` runs last.
Routine MinigameTopSceneController::OpenGuide(Ref<ScenarioEventGuideModalController> guide, Action endAction)
{
    commonUIManager->InputNG();
    bool closed = false;
    co_await guide->Open(ScenarioEventGuideModalController::Guide::Minigame,
                         ScenarioEventGuideModalController::Guide::EventDescription, [&closed] { closed = true; });
    co_await Until([&closed] { return closed; });
    Invoke(endAction);
}

// Gathers the texts for the notice line and shows the first. One message may give no text, one or
// two, so the number of texts can differ from the number of messages.
void MinigameTopSceneController::EventNotificationViewDisplay()
{
    using Type = Api::MinigameTop::AppealMessageType;
    using PlayType = Api::CollectMst::CollectEvent::PlayEventType;
    eventNotificationTexts.clear();
    displayEventNotificationIndex = 0;
    const auto& appeals = communicator->MinigameTop.appeal_message_list;
    // The collect manager's current event decides what a collect line says.
    const auto isElection = [this] {
        // Without a current event the answer is false, so the callers below need no null test of
        // their own.
        const auto& current = collectEventManager->collectEvent;
        return current && current->EventType() == PlayType::Election;
    };
    // Adds nothing when the manager has no text, so no empty line gets into the rotation.
    const auto addAcquisition = [this](const std::string& type) {
        if (auto text = collectEventManager->GetLastAcquisitionText(type))
            eventNotificationTexts.push_back(*text);
    };
    const std::string acquisitionType = Kind::IsScenarioEvent(minigameType) ? "event_minigame" : "minigame";
    // One message stands still, two or more rotate. The fever branch may switch this on later, as
    // it can add a second text to a single message.
    bool animates = appeals.size() > 1;
    // Even without messages from the server, a running election can give the line its text.
    if (appeals.empty() && collectEventManager->IsAnyEventActive() && isElection())
        addAcquisition("event_minigame");
    for (const Api::MinigameTop::AppealMessageInfo& appeal : appeals)
    {
        // A parameter of 1 or more is put into the text; 0 or less means the goal is reached and
        // picks the other text. So 3 gives `Format(key, 3)` and 0 the text of `clearKey`.
        const auto line = [&](std::string_view key, std::string_view clearKey) {
            eventNotificationTexts.push_back(appeal.bind_parameter >= 1
                                                 ? languageManager->Format(key, appeal.bind_parameter)
                                                 : languageManager->LocalizeText(clearKey));
        };
        // A type this client does not know is passed over, and the other messages are still shown.
        const std::optional<Type> type = appeal.Type();
        if (!type)
            continue;
        switch (*type)
        {
        case Type::parameter_mission: line(Key::NormalEventMessage, Key::NormalEventClearMessage); break;
        case Type::scenario_parameter_mission:
        case Type::archive_parameter_mission: line(Key::ScenarioEventMessage, Key::ScenarioEventClearMessage); break;
        case Type::rookie_parameter_mission: line(Key::RookieEventMessage, Key::RookieEventClearMessage); break;
        case Type::collect:
            // An election tells of the last acquisition, any other collect event names its item.
            // With no current event the message adds nothing.
            if (isElection())
                addAcquisition(acquisitionType);
            else if (const auto& current = collectEventManager->collectEvent)
                eventNotificationTexts.push_back(
                    languageManager->Format(Key::CollectEventMessage, current->collect_item_name));
            break;
        case Type::fever:
            // Here `bind_parameter` is a Unix time and not a count, so it goes through the date
            // conversion.
            eventNotificationTexts.push_back(languageManager->Format(
                Key::FeverTimeMessage, Vestra::Utilities::UnixTime::ToDateTimeWeekString(
                                           Vestra::Utilities::UnixTime::FromUnixTime(appeal.bind_parameter))));
            if (!collectEventManager->OpenEventList().empty() && isElection())
            {
                animates = true;
                addAcquisition(acquisitionType);
            }
            break;
        }
    }
    // Leaves the view hidden, as `Setup` set it.
    if (eventNotificationTexts.empty())
        return;
    // The first text belongs to index 0, which was set above, so the rotation goes on with the
    // second.
    eventNotificationView->infoText->SetText(eventNotificationTexts.front());
    eventNotificationView->Owner()->SetActive(true);
    if (eventNotificationView->animator)
        eventNotificationView->animator->SetEnabled(animates);
}

void MinigameTopSceneController::ChangeEventNotificationView()
{
    // Also guards the modulo below, which would divide by zero on an empty list.
    if (eventNotificationTexts.empty())
        return;
    // Wraps at the end: with three texts the index goes 0, 1, 2 and back to 0.
    displayEventNotificationIndex = (displayEventNotificationIndex + 1) % eventNotificationTexts.size();
    eventNotificationView->infoText->SetText(eventNotificationTexts[displayEventNotificationIndex]);
}

void MinigameTopSceneController::SetPlayButtonsShown(bool isShown)
{
    onePlayButton->Owner()->SetActive(isShown);
    tenPlayButton->Owner()->SetActive(isShown);
}

// Playing

void MinigameTopSceneController::OnDeckChanged()
{
    // Runs after a page change and passes the pager's index on, so the list can bring the selected
    // deck and its totals in line with the page.
    deckListView->ChangeDeck(deckListView->pageScrollView->Index());
}

void MinigameTopSceneController::OnClickOnePlayButton()
{
    // The flag tells the two buttons apart on the way to the server: 0 for the single play, 1 for
    // the ten-play.
    Play(0);
}

void MinigameTopSceneController::OnClickTenPlayButton()
{
    // The arrow has done its work with the first tap. Outside the tutorial it is hidden already
    // and this changes nothing.
    tutorialArrow->SetActive(false);
    Play(1);
}

// The checks that need no server: no page in motion, a deck that can play, and for a party event
// the event's character in it. The rest is up to `StartMinigameRequest`.
void MinigameTopSceneController::Play(int summaryFlg)
{
    // While a page moves, `SelectedDeckNo` may not yet be that of the page the player sees.
    if (deckListView->pageScrollView->IsPagingScroll())
        return;
    // May be null when no deck has the number. `CanPlay` gets the pointer and has to refuse null,
    // since the deck is dereferenced below.
    const Api::MinigameTop::Deck* deck = communicator->FindUserDeck(communicator->SelectedDeckNo);
    if (!CanPlay(deck))
        return;
    if (Kind::IsPartyEvent(minigameType) && partyEventManager->partyEvent)
    {
        // A question and not a ban: Yes starts the same request with the same flag, Cancel leaves
        // the player on the top.
        if (!IsPartyCharaDeckIn(*deck))
        {
            textModalController->ShowMessageTwoButton(
                ModalSize::Middle, languageManager->LocalizeText(Key::PartyEventNotDeckInTitle),
                languageManager->LocalizeText(Key::PartyEventNotDeckInMessage), languageManager->LocalizeText(Key::Yes),
                languageManager->LocalizeText(Key::Cancel),
                Guard(this, [this, summaryFlg] { StartRoutine(StartMinigameRequest(summaryFlg)); }));
            return;
        }
    }
    StartRoutine(StartMinigameRequest(summaryFlg));
}

// Needs `partyEvent` to be set, which `Play` tests before the call.
bool MinigameTopSceneController::IsPartyCharaDeckIn(const Api::MinigameTop::Deck& deck) const
{
    const std::string& charaCd = partyEventManager->partyEvent->chara_cd;
    return std::ranges::any_of(deck.card_list, [&](const Api::DeckGet::Deck::Card& card) {
        // A deck's card carries its card code, and the character is found in the card master. A
        // card the master does not know counts as no match.
        const Api::CardMst::Card* master = communicator->Cards.GetByCardCd(card.card_cd);
        return master && master->chara_cd == charaCd;
    });
}

// Sends one play. It refreshes the event, compares the stamina, picks the request by kind, and on
// success fills the parameter of the animation scene. Input is blocked from the first line, so a
// second tap cannot send a second play.
Routine MinigameTopSceneController::StartMinigameRequest(int summaryFlg)
{
    commonUIManager->InputNG();
    if (IsStoryEvent(minigameType) || Kind::IsPartyEvent(minigameType))
    {
        bool ended = false;
        // The top may have been open for a long time, so the event is asked for again before
        // stamina is spent on it.
        co_await RefreshEvent(&ended);
        if (isSetupFailed || ended)
            co_return;
    }

    const bool isParty = Kind::IsPartyEvent(minigameType);
    // Read from the latest stored answers and not from the member `userStatus`, so points
    // recovered on this scene count. A missing party status counts as 0.
    const int current =
        isParty ? (partyEventManager->partyUserStatus ? partyEventManager->partyUserStatus->party_stamina_point : 0)
                : apiRequestManager->Get<Api::UserStatus>().stamina_point;
    const int required =
        isParty ? communicator->MinigameTop.require_party_stamina_point : communicator->MinigameTop.require_stamina_p;
    // Equal is enough: with 10 points and a cost of 10 the play goes ahead, with 9 the recovery
    // opens and no request is sent.
    if (current < required)
    {
        if (isParty)
            co_await partyStaminaRecoverController->Open(false);
        else
            co_await staminaRecoverController->CheckTutorialAdvertisement();
        co_return;
    }

    // Taken once, so the request, the saved party deck and the deck shown in the animation all
    // mean the same one.
    const int deckNo = communicator->SelectedDeckNo;
    const std::string& friendCode = communicator->MinigameTop.rental_friend.friend_search_code;
    const Api::Callbacks callbacks{.recoverable = Bind(this, &MinigameTopSceneController::OnRecoverableError)};
    bool succeeded = false;
    // Filled bit by bit here and then passed on by pointer, so the large lists in it are not
    // copied again on the way to the next scene.
    auto played = std::make_shared<AnimationSceneParam>();
    // Each kind has its own request and answer type, so the branches look alike but cannot share
    // the call. The event kinds send `eventCd`; the default does not.
    switch (minigameType)
    {
    case MinigameType::ScenarioEvent:
    {
        Api::EventMinigameExecRequest request;
        request.CreateRequestData(eventCd, deckNo, friendCode, summaryFlg);
        co_await request.Request(callbacks);
        // Assigns and tests at once; `succeeded` is read again after the switch. The answer is
        // fetched from the store just when the request succeeded.
        if ((succeeded = request.IsSucceeded()))
        {
            const auto exec = apiRequestManager->Get<Api::EventMinigameExec>();
            played->minigameExec = exec;
            // The fever goes along apart from the general result. The party and default branches
            // set none.
            played->eventFever = exec.fever_info;
        }
        break;
    }
    case MinigameType::RookieEvent:
    {
        Api::RookieMinigameExecRequest request;
        request.CreateRequestData(eventCd, deckNo, friendCode, summaryFlg);
        co_await request.Request(callbacks);
        if ((succeeded = request.IsSucceeded()))
        {
            const auto exec = apiRequestManager->Get<Api::RookieMinigameExec>();
            played->minigameExec = exec;
            played->eventFever = exec.fever_info;
        }
        break;
    }
    case MinigameType::ArchiveEvent:
    {
        Api::ArchiveMinigameExecRequest request;
        request.CreateRequestData(eventCd, deckNo, friendCode, summaryFlg);
        co_await request.Request(callbacks);
        if ((succeeded = request.IsSucceeded()))
        {
            const auto exec = apiRequestManager->Get<Api::ArchiveMinigameExec>();
            played->minigameExec = exec;
            played->eventFever = exec.fever_info;
        }
        break;
    }
    case MinigameType::PartyEvent:
    {
        Api::PartyMinigameExecRequest request;
        request.CreateRequestData(eventCd, deckNo, friendCode, summaryFlg);
        // Saved before the request, so the chosen deck is remembered even if the play fails.
        Common::User::UserConfig::SetPartyEventDeckNo(deckNo);
        co_await request.Request(callbacks);
        if ((succeeded = request.IsSucceeded()))
        {
            const auto exec = apiRequestManager->Get<Api::PartyMinigameExec>();
            played->minigameExec = exec;
            // Kept a second time as the party's own type, for what the general result has no room
            // for.
            played->partyExec = exec;
        }
        break;
    }
    // Normal plays and collect events both land here.
    default:
    {
        Api::MinigameExecRequest request;
        request.CreateRequestData(deckNo, friendCode, summaryFlg);
        co_await request.Request(callbacks);
        if ((succeeded = request.IsSucceeded()))
            played->minigameExec = apiRequestManager->Get<Api::MinigameExec>();
        break;
    }
    }
    if (!succeeded)
        co_return; // A recoverable result has its handler; any other its notice.

    // Below the test for success, so a refused play is not counted as used stamina.
    Common::Advertising::AdUtility::TrackUseStamina();
    // Presents given by this play are not in the stored list, so it is dropped and has to be
    // fetched anew.
    if (!played->minigameExec.bonus_present_list.empty())
        apiRequestManager->RemoveCache(Api::UserApi::PresentList);
    // The animation scene gets its master data and cards with the parameter, since this scene's
    // communicator does not go along.
    played->itemMst = apiRequestManager->Get<Api::ItemMst>();
    played->avatarMst = apiRequestManager->Get<Api::AvatarMst>();
    played->presentMst = apiRequestManager->Get<Api::PresentMst>();
    played->cardMst = communicator->Cards;
    played->cardList = communicator->UserCards;
    played->minigameType = minigameType;
    // The deck is copied, as it belongs to the communicator. If the number is not found, the
    // parameter keeps an empty deck.
    if (const Api::MinigameTop::Deck* deck = communicator->FindUserDeck(deckNo))
        played->deck = *deck;
    if (isParty && partyEventManager->partyEvent)
        played->partyCharaCd = partyEventManager->partyEvent->chara_cd;
    co_await ChangeMainScene(played);
}

// Called by the exec requests for results the game can answer itself. The status is compared as
// text, and each known one returns, so the last line serves all the others.
void MinigameTopSceneController::OnRecoverableError(const Api::WWWRecoverableError& error)
{
    // The server found too little stamina although the check before the request passed, so the
    // ordinary recovery opens. The next case does the same for the party's.
    if (error.status == "1114")
    {
        StartRoutine(staminaRecoverController->Open(false));
        return;
    }
    if (error.status == "3913")
    {
        StartRoutine(partyStaminaRecoverController->Open(false));
        return;
    }
    if (error.status == "1120" || error.status == "3101")
    {
        // A time zone the game refuses, or a collect event outside its period: a notice, then on.
        const bool isTimeZone = error.status == "1120";
        // `StartMinigameRequest` blocked input before it sent the request; without this the notice
        // could not be closed.
        commonUIManager->InputOK();
        textModalController->ShowMessage(
            ModalSize::Small,
            languageManager->LocalizeText(isTimeZone ? Key::TimeZoneErrorTitle
                                                     : Key::CollectEventNotPeriodEventErrorTitle),
            languageManager->LocalizeText(isTimeZone ? Key::TimeZoneErrorMessage
                                                     : Key::CollectEventNotPeriodEventErrorMessage),
            Guard(this, [this, isTimeZone] {
                // After a refused time zone the same top is loaded anew. After a collect event the
                // way leads to its page while the ranking still runs, and otherwise to the
                // player's own page.
                if (isTimeZone)
                    Navigation::Minigame::ChangeScene({.minigameType = communicator->MinigameType});
                else if (collectEventManager->IsEventRankingActive())
                    Navigation::CollectEventMypage::ChangeScene(collectEventManager->eventCd);
                else
                    Navigation::MyPage::ChangeScene();
            }));
        return;
    }
    if (error.status == "3013")
    {
        // The event is over: its manager says so and leaves.
        commonUIManager->InputOK();
        // The party's manager speaks for its event, the common one for the story kinds.
        if (Kind::IsPartyEvent(minigameType))
            partyEventManager->OnEventEndedError();
        else
            commonEventManager->OnEventEndedError();
        return;
    }
    commonUIManager->InputOK();
}

Routine MinigameTopSceneController::ChangeMainScene(std::shared_ptr<AnimationSceneParam> played)
{
    // The header and footer go after the fade, so the player does not see them vanish.
    co_await commonUIManager->FadeOutAndWait();
    commonUIManager->HideHeaderFooter();
    MinigameAnimationSceneController::ChangeScene(std::move(played));
}

// Links

void MinigameTopSceneController::IUpdateScene()
{
    // Opens the top again as `Normal`. During a collect event the player takes part in, `Setup`
    // turns that back into the event's top.
    Navigation::Minigame::ChangeScene({.minigameType = MinigameType::Normal});
}

void MinigameTopSceneController::OnClickHistoryButton()
{
    // Deck, rental friend and kind go along so the history can return to the same top.
    MinigameHistorySceneController::ChangeScene(
        {.initialDeckNo = communicator->SelectedDeckNo,
         .friendSearchCode = communicator->MinigameTop.rental_friend.friend_search_code,
         .minigameType = minigameType},
        eventCd);
}

// Handed to the communicator in `Setup` as its deck editor, so it is the communicator that calls
// it with the number of the deck to edit. The second argument describes the top to return to.
void MinigameTopSceneController::ChangeDeckOrganizeScene(int deckNo)
{
    Navigation::DeckEdit::ChangeScene(
        true, Navigation::Minigame::MinigameSceneParameter{
                  .initialDeckNo = deckNo - 1,
                  .friendSearchCode = communicator->MinigameTop.rental_friend.friend_search_code,
                  .minigameType = minigameType});
}

void MinigameTopSceneController::OnClickSupportCardButton()
{
    commonUIManager->InputNG();
    // The present rental user is passed along in full, so the choice scene can start from it.
    Navigation::Minigame::ChangeCardRentalScene(
        {.initialDeckNo = communicator->SelectedDeckNo,
         .friendSearchCode = communicator->MinigameTop.rental_friend.friend_search_code,
         .minigameType = minigameType,
         .defaultTopRentalUser = communicator->MinigameTop.rental_friend},
        true);
}

void MinigameTopSceneController::OnClickCardStoryButton()
{
    // Cleared at the tap and not at the answer: whether the player goes to the card list or
    // declines, the button is gone until a new story sets the flag.
    Vestra::User::UserConfig::SetMinigameReleaseCardStory(false);
    cardStoryButton->Owner()->SetActive(false);
    textModalController->ShowMessageTwoButton(ModalSize::Small, languageManager->LocalizeText(Key::CardStoryModalTitle),
                                              languageManager->LocalizeText(Key::CardStoryModalMessage),
                                              languageManager->LocalizeText(Key::CardStoryModalYesButton),
                                              languageManager->LocalizeText(Key::CardStoryModalNoButton),
                                              [] { Navigation::Card::ChangeToListScene(); });
}

void MinigameTopSceneController::OnListCellLongPress(const std::string& cardCd)
{
    commonUIManager->InputNG();
    cardDetailPopupController->SetLevelUpCallback(this);
    // The card's story plays over this scene, so the canvas is hidden for its length. The end
    // callback brings back both the canvas and the header with footer, and has to undo whatever
    // the start callback hides.
    cardDetailPopupController->SetupToShow(cardCd,
                                           {.onStartOfPlayStory = Guard(this, [this] { uiCanvas->SetActive(false); }),
                                            .onEndOfPlayStory = Guard(this, [this] {
                                                uiCanvas->SetActive(true);
                                                commonUIManager->ShowHeaderFooter();
                                            })});
}

void MinigameTopSceneController::OnHelpButton()
{
    // The address is a text with a gap for the site, and its key depends on the kind and on
    // whether the event is a partner one.
    const std::string url = languageManager->Format(HelpUrlKey(minigameType, isPartner),
                                                    Resolve<Vestra::HTTPCommunication::WWWClientConf>().webviewSiteUrl);
    basicWebViewModal->Initialize(
        url,
        languageManager->Format(Key::HelpModalTitle, languageManager->LocalizeText(Kind::GetNameKey(minigameType))));
    basicWebViewModal->Show();
}

void MinigameTopSceneController::OnParameterMissionButton()
{
    Navigation::Mission::ChangeScene();
}

// True when the selected deck holds a character whose skill works in the current collect event at
// the communicator's time stamp. Every other kind gives false, as does a deck number that is not
// found.
bool MinigameTopSceneController::IsSkillActive() const
{
    if (!Kind::IsCollectEvent(minigameType))
        return false;
    const Api::MinigameTop::Deck* deck = communicator->FindUserDeck(communicator->SelectedDeckNo);
    return deck &&
           !Common::Events::EventManager::GetSkillActiveCharaCd(Api::CardMst::SkillEventType::CollectEvent, eventCd,
                                                                communicator->TimeStamp, *deck, communicator->Cards)
                .empty();
}

void MinigameTopSceneController::OnDestroyed()
{
    // The manager may already be gone when the scene is destroyed. The list is empty when `Setup`
    // left before choosing packages, and then there is nothing to unload.
    if (packageDataManager && !packageList.empty())
        packageDataManager->UnloadPackage(packageList, /*isQueue=*/true);
    // Removes every cue sheet, not just the one `Setup` added, and runs even when no package was
    // loaded.
    Vestra::Sounds::MiddlewareManager::Instance().Sound().RemoveAllCueSheet();
}

}
