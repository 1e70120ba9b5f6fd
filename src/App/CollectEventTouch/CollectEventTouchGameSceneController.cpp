/*
 * Runs one play of the touch event, from loading its data to leaving for the next scene.
 * Initialize fetches the masters and the stage, builds the markers and shows the start effect. A
 * touched marker or a bulk use then goes through UseItem, which moves the local counts and sends
 * the request; TakeAnswer either lets the reaction play or takes the counts back. StageClearCheck
 * then shows bonuses and moves on to more touches, the next stage or the result dialog.
 * touchCountInfo, collectItemData and isUseInFlight are shared by both ways of touching, and
 * InputNG and InputOK bracket the stretches where taps must wait.
 */
#include "App/CollectEventTouch/CollectEventTouchGameSceneController.h"

#include "App/Common/Api/Request/CollectEventRequests.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/CollectEvent/CollectEventGuideModalController.h"
#include "App/CommonUI/CollectEvent/CollectItemUse.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Data/Strings.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/CommonUI/Manager/TapEffectManager.h"
#include "Vestra/CommonUI/UIChangeDataController.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::CollectEventTouch
{

using Common::ResourceDataRequest::PackageSEStory;
using Common::ResourceDataRequest::PackageTextureCollectevent;
using Guide = CommonUI::CollectEvent::CollectEventGuideModalController::Guide;
using Vestra::CommonUI::TapEffectManager;
using Vestra::Sounds::SoundChannelKind;

namespace
{

constexpr char StorySeSheet[] = "STORY_SE";

constexpr char ImageCdSeparator[] = "_";
/// An image code's first three parts name the image, the rest its expression.
constexpr std::size_t ImageNameParts = 3;

// Reads the leading integer: "120" gives 120, "-40" gives -40 and "12px" gives 12. Text that is
// empty, starts with something else or overflows an int leaves the initial 0 in place, so no error
// is raised.
int DistanceOf(const std::string& position)
{
    int distance = 0;
    std::from_chars(position.data(), position.data() + position.size(), distance);
    return distance;
}

}

// The dialogs' contents

void CollectEventTouchGameQuitConfirmModal::Initialize(int numTouchesThisPlay, int totalTouchCount)
{
    countText->SetText(languageManager->Format("NUM_COMMA", numTouchesThisPlay));
    totalText->SetText(languageManager->Format("NUM_COMMA", totalTouchCount));
}

// The before and after values are both passed in, so the dialog does no arithmetic on them;
// OpenResultModal works them out.
void CollectEventTouchGameResultModal::Initialize(const std::string& collectItemName, int before, int after,
                                                  int totalTouchCount)
{
    changeData->Init(languageManager->Format("COLLECT_EVENT_RESULT_CHANGE_VALUE_LABEL", collectItemName), before,
                     after);
    totalText->SetText(languageManager->Format("NUM_COMMA", totalTouchCount));
}

// The texture is taken by value and moved into the image, so the caller keeps its own reference
// and can open the dialog again.
void CollectEventTouchGameBlukModal::Initialize(const std::string& name, int useCount, const std::string& unit,
                                                const std::string& collectItemNum, TexturePtr texture)
{
    upperText->SetText(
        languageManager->Format("COLLECT_EVENT_PLAY_BLUK_MODAL_UPPER_MESSAGE", name, std::to_string(useCount), unit));
    lowerText->SetText(languageManager->Format("COLLECT_EVENT_PLAY_BLUK_MODAL_LOWER_MESSAGE", name));
    itemNameText->SetText(name);
    itemNumText->SetText(collectItemNum);
    itemImage->SetTexture(std::move(texture));
}

// Start-up

Routine CollectEventTouchGameSceneController::Initialize()
{
    // Input stays blocked through the whole loading. CreateAnimationToShow or the closing of the
    // guide opens it again.
    ui->InputNG();
    // Without an argument, param keeps the values it already has.
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(packageList);

    // The event state has to be requested before anything is read from the manager. A failed
    // request and an event that is no longer active each leave through their own error path,
    // before any master is requested.
    co_await collectEventManager->Request();
    if (!collectEventManager->isSucceeded)
        co_return collectEventManager->OnRecoverableError();
    if (!collectEventManager->IsEventRankingActive())
        co_return collectEventManager->OnEventEndedError();

    Common::Api::CharaMstRequest charaRequest;
    co_await charaRequest.Request();
    if (!charaRequest.IsSucceeded())
        co_return;
    // Responses are read from api after their request has succeeded, so the order of request,
    // check and Get must be kept.
    charaMst = api->Get<Common::Api::CharaMst>();
    Common::Api::CollectEventTouchGameRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return;
    masters = Common::Events::BonusMasters::Read(*api);
    voiceMst = api->Get<Common::Api::VoiceMst>();
    packages->AddVoicesToCueSheet();
    packages->AddVoicesToCueSheet<PackageSEStory>(StorySeSheet);

    // These are kept for the whole play. The check below must stay ahead of every use of route and
    // stage, since both are dereferenced freely from there on.
    event = collectEventManager->collectEvent;
    route = collectEventManager->selectRoute;
    stage = collectEventManager->selectRouteStage;
    if (!route || !stage)
    {
        // Nothing to touch: an event without routes.
        co_return Navigation::CollectEventMypage::ChangeScene(collectEventManager->eventCd);
    }
    const int required = stage->NumRequiredTouches();
    touchCountInfo.Initialize(collectEventManager->CollectUseCount(),
                              required - collectEventManager->collectUserStatus->touch_remain_count, required);
    // Built from the number of items one touch costs, and given the owned quantity before the
    // status view reads it.
    collectItemData = TouchGameCollectItemData(event->use_unit_count);
    collectItemData.Qt = collectEventManager->CollectItemCount();
    itemStatusView->CollectItemQtChanged(collectItemData);
    itemStatusView->SetCollectCost(event->use_unit_count, event->unit);

    // The character shown first is the one for the current number of required touches, so coming
    // back to a half-played stage shows the matching picture. It is awaited, so the character is
    // ready before the fade in.
    const auto& base = CharaForRemaining(required);
    co_await ShowCharacter(base.base_no, base.position);

    if (const auto backgrounds = packages->FindPackage(Package::TextureStoryBg))
        co_await backgrounds->LoadTexture(bgImage, "/" + stage->bg_img_hash + ".jpg");
    if (const auto textures = packages->FindPackage<PackageTextureCollectevent>())
        co_await textures->LoadItemIconImage([this](TexturePtr texture) { itemIcon = std::move(texture); },
                                             collectEventManager->eventCd);

    // Must follow the loading of the icon above, because SetupUI passes itemIcon to the status
    // view.
    SetupUI(true);
    serifSkipButton->Owner()->SetActive(false);
    fullScreenSkipButton->Owner()->SetActive(false);
    markerController->CreateMarkers(stage->marker_list, touchCountInfo.NumRequiredTouches());
    markerController->OnTouchEvent = Bind(this, &CollectEventTouchGameSceneController::OnTouchOnebutton);
    serifView->Initialize();
    ui->HideHeaderFooter();
    WireControls();
    useButton->SetInteractable(collectItemData.CanPushUseButton());
    // The back key opens the same quit dialog as the quit button.
    vestraAppManager->SetBackKeyEvent(Bind(this, &CollectEventTouchGameSceneController::OnQuitButton));
    sound->PlayBgm(stage->BgmSoundName());
    // The tap effect is a global setting, so it is turned off for this scene and turned on again
    // in OnDestroyed.
    Resolve<TapEffectManager>().isAvailableTapEffect = false;

    // A player who has collected nothing yet sees the guide first, and the start effect follows
    // when it closes. Everyone else gets the start effect at once, with AfterStart behind it.
    co_await ui->FadeInAndWait();
    if (collectEventManager->collectUserStatus->total_collect_count < 1)
        StartRoutine(ShowGuideModal(Guard(this, [this] { CreateAnimationToShow(Status::Start, {}); })));
    else
        CreateAnimationToShow(Status::Start, Bind(this, &CollectEventTouchGameSceneController::AfterStart));
}

// A player who moves on from a cleared stage may not have enough items left for another touch. The
// play then ends with the result, because no marker could be used.
void CollectEventTouchGameSceneController::AfterStart()
{
    if (param.isChangeStage && !collectItemData.CanTouch())
        OpenResultModal();
}

void CollectEventTouchGameSceneController::WireControls()
{
    helpButton->onClick.Add(this, Bind(this, &CollectEventTouchGameSceneController::OnHelpButton));
    quitButton->onClick.Add(this, Bind(this, &CollectEventTouchGameSceneController::OnQuitButton));
    useButton->onClick.Add(this, Bind(this, &CollectEventTouchGameSceneController::OnUseButton));
    serifSkipButton->onClick.Add(this, Bind(this, &CollectEventTouchGameSceneController::OnScreenSkipButton));
}

// Undoes what Initialize changed outside this scene. The scene can go away before its members are
// set or after the tap effect manager is gone, hence the check before each step.
void CollectEventTouchGameSceneController::OnDestroyed()
{
    if (packages)
        packages->UnloadPackage(packageList, true);
    if (sound)
        sound->RemoveAllCueSheet();
    if (const auto taps = TryResolve<TapEffectManager>())
        taps->isAvailableTapEffect = true;
}

// The texts that stay the same during a play are written once, with isInitialize set. The cleared
// tag and the number of required touches are refreshed on every call.
void CollectEventTouchGameSceneController::SetupUI(bool isInitialize)
{
    if (isInitialize)
    {
        stageNoText->SetText(language->Format(LocalizeKey::StageNo, stage->stage_no));
        stageInfoText->SetText(language->Format(LocalizeKey::StageInfo, route->route_name, stage->stage_name));
        useButtonText->SetText(language->LocalizeText(LocalizeKey::UseButton));
        itemStatusView->SetCollectItemIcon(itemIcon);
    }
    stageClearToggle->SetIndex(IsStageCleared(route->route_cd, stage->stage_no) ? 1 : 0);
    remainText->SetText(language->Format(LocalizeKey::StageClearValue, touchCountInfo.NumRequiredTouches()));
}

// Both the route and the stage number must match, since a number alone could belong to another
// route. A missing user status or a stage without an entry counts as not cleared.
bool CollectEventTouchGameSceneController::IsStageCleared(const std::string& routeCd, int stageNo) const
{
    const auto status = collectEventManager->collectUserStatus;
    if (!status)
        return false;
    const auto entry = std::ranges::find_if(status->touch_route_list, [&](const auto& each) {
        return each.touch_route_cd == routeCd && each.stage_no == stageNo;
    });
    return entry != status->touch_route_list.end() && entry->ClearFlg();
}

// Looks for the stage's pattern for this number of touches and falls back to its base character.
// The result refers into the stage, so it must not be kept longer than the stage.
const CollectEventTouchGameSceneController::Stage::CharaBase& CollectEventTouchGameSceneController::CharaForRemaining(
    int remaining) const
{
    if (const auto* pattern = stage->GetPatternByRemainCount(remaining))
        return *pattern;
    return stage->chara_base;
}

// One touch

void CollectEventTouchGameSceneController::OnTouchOnebutton(Ref<TouchMarker> marker)
{
    // A touch while another's use is on its way is not sent: the server would not hear it.
    if (isUseInFlight || collectItemData.CapableCount() <= 0)
        return markerController->Remove(marker);
    // Refreshes the header as it stands before this touch, since UseItem has not moved the counts
    // yet.
    SetupUI(false);
    // Blocks input until RunTouchOneEffect has its answer and has begun the reaction.
    ui->InputNG();
    StartRoutine(RunTouchOneEffect(std::move(marker)));
}

// Starts one use and returns without waiting, so the caller can still work with the moved counts
// before it awaits the handle. Both entry points check isUseInFlight first, because two uses at
// once would share that flag.
RoutineHandle CollectEventTouchGameSceneController::UseItem(int count, std::shared_ptr<Use> use)
{
    // Raised before the sending starts, because SendUse lowers it. Set afterwards, it could stay
    // raised if the request ended at once.
    isUseInFlight = true;
    markerController->SetEnabled(false);
    // Worked out once so that the number sent and the number taken from the local stock agree.
    const int items = collectItemData.GetRequiredForTouch(count);
    const RoutineHandle sending = StartRoutine(SendUse(items, std::move(use)));
    // The counts move before the server answers.
    touchCountInfo.AddCount(count);
    collectItemData.Consume(items);
    return sending;
}

// Reports through the shared Use object, which both this routine and the caller hold, so neither
// depends on the other's lifetime.
Routine CollectEventTouchGameSceneController::SendUse(int items, std::shared_ptr<Use> use)
{
    Common::Api::CollectItemUseRequest request;
    co_await request.Request(collectEventManager->eventCd, items, std::nullopt);
    // Cleared before the result is looked at, so that a failed request also ends the lock on
    // further touches.
    isUseInFlight = false;
    markerController->SetEnabled(true);
    // There are three outcomes: success, which also stores the response for the bonus popup; a
    // refusal, which is recorded; and any other failure, which leaves refusal empty.
    use->isSucceeded = request.IsSucceeded();
    if (request.IsSucceeded())
        lastCollectItemUse = api->Get<Common::Api::CollectItemUse>();
    else if (request.IsRecoverable())
        use->refusal = request.RecoverableError();
}

// Tells the caller whether the reaction may play. Only a refusal takes the counts back, so count
// must be the same number that was passed to UseItem.
bool CollectEventTouchGameSceneController::TakeAnswer(const Use& use, int count)
{
    if (use.isSucceeded)
        return true;
    if (!use.refusal)
        return false; // The common notice takes over.
    // Refused: the touches were not spent after all.
    UndoUse(count);
    CommonUI::CollectEvent::OnCollectItemUseRefused(*use.refusal);
    return false;
}

// The mirror of UseItem: the same amounts are applied with their signs turned, then the new counts
// are shown. A use of 3 touches is taken back with -3 and with the negative of the items those 3
// touches required.
void CollectEventTouchGameSceneController::UndoUse(int count)
{
    touchCountInfo.AddCount(-count);
    collectItemData.Consume(-collectItemData.GetRequiredForTouch(count));
    ShowCounts();
    // Entries that are empty or already dying are dropped before the markers are counted, and a
    // fresh set is made if none remain.
    std::erase_if(markerController->touchMarkerList,
                  [](const Ref<TouchMarker>& marker) { return !marker || marker->dying; });
    if (markerController->NumMarkers() == 0)
        markerController->RestoreMarkers(touchCountInfo.NumRequiredTouches());
}

void CollectEventTouchGameSceneController::ShowCounts()
{
    itemStatusView->CollectItemQtChanged(collectItemData);
    remainText->SetText(language->Format(LocalizeKey::StageClearValue, touchCountInfo.NumRequiredTouches()));
}

Routine CollectEventTouchGameSceneController::RunTouchOneEffect(Ref<TouchMarker> marker)
{
    // Shared with SendUse, which writes the answer into it while this routine waits.
    const auto use = std::make_shared<Use>();
    const RoutineHandle sending = UseItem(1, use);
    // Looked up after UseItem, so the reaction belongs to the count that this touch leads to, not
    // to the one before it.
    const auto* pattern = stage->GetPatternByRemainCount(touchCountInfo.NumRequiredTouches());
    // Copied before the wait, because the burst is shown after the marker has been removed and
    // needs its place. A marker that is already gone gives the layer's centre.
    const Vec3 place = marker ? marker->Owner()->LocalPosition() : Vec3(0);
    co_await sending;
    if (!TakeAnswer(*use, 1))
    {
        markerController->Remove(marker);
        co_return;
    }
    co_await Resolve<Common::UI::PanelChallengeModelessController>().Launch();

    // The counts moved in UseItem; they reach the screen here, once the server has accepted the
    // use.
    ShowCounts();
    // Relies on lastCollectItemUse, which SendUse sets on success, so it must stay behind
    // TakeAnswer.
    StageClearCheck();
    markerController->Remove(marker);
    markerEffect->Show(place.x, place.y, place.z);
    // A touch that the stage has no reaction for still counts; the character stays as it is.
    const Stage::CharaBase& chara = pattern ? *pattern : CharaForRemaining(touchCountInfo.NumRequiredTouches());
    // Started and not awaited, so the picture can change while the line is being shown. The wait
    // further down catches a picture that takes longer than the line.
    StartRoutine(ShowCharacter(chara.base_no, chara.position));
    if (pattern)
        PlayEffectSe(*pattern);
    // Input has to be open while the line is shown, or the player could not tap to skip it.
    ui->InputOK();
    if (pattern)
        co_await ShowSerif(pattern->message_text, pattern->voice_cd);

    // Blocked again until the character is ready, so that the next touch does not meet a picture
    // still loading.
    ui->InputNG();
    co_await Until([this] { return characterView->IsReady(); });
    ui->InputOK();
}

// A touch without a sound name plays nothing.
void CollectEventTouchGameSceneController::PlayEffectSe(const Stage::TouchBase& touch) const
{
    if (const std::string name = touch.EffectSoundName(); !name.empty())
        Vestra::Sounds::MiddlewareManager::Instance().Sound().Play(SoundChannelKind::Se, name);
}

// Bulk use

int CollectEventTouchGameSceneController::GetBulkTouchCount() const
{
    return std::min(touchCountInfo.NumRequiredTouches(), collectItemData.CapableCount());
}

void CollectEventTouchGameSceneController::OnUseButton()
{
    if (isUseInFlight)
        return;
    // The path from here is: confirm, close the frame, tap the full-screen prompt, then
    // ExecuteBulkTouch. Nothing is spent before the last step.
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::BulkTitle));
    const auto content = frame->SetupViewContent(ModalSize::Middle, bulkContent);
    content->Initialize(event->collect_item_name, event->use_unit_count, event->unit,
                        language->Format(LocalizeKey::BulkNum, collectItemData.Qt, event->unit), itemIcon);
    // Runs after the dialog has closed. The spending step is wrapped in its own action so that it
    // can be handed to the prompt or called directly.
    const auto interact = Guard(this, [this] {
        const auto execute = Guard(this, [this] {
            ui->InputNG();
            StartRoutine(ExecuteBulkTouch());
        });
        // Without its effect the bulk use goes on at once.
        if (!effectController->HasEffect(TouchGameEffectController::BulkTouchInteractionEffect))
            return execute();
        StartRoutine(effectController->ShowInput(TouchGameEffectController::BulkTouchInteractionEffect, execute));
    });
    // The button names the cost in items, not in touches: 4 touches at 5 items each show 20.
    frame->SetupPositiveButton(
        ButtonPos::Right,
        language->Format(LocalizeKey::BulkButton, GetBulkTouchCount() * event->use_unit_count, event->unit),
        Guard(this, [this, interact] { frame->Close(interact); }));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::No));
    frame->Show();
}

Routine CollectEventTouchGameSceneController::ExecuteBulkTouch()
{
    // Fixed before UseItem moves the counts. Asking again afterwards would give the number for the
    // next use, while the undo and the removal of markers need this one.
    const int count = GetBulkTouchCount();
    const auto use = std::make_shared<Use>();
    co_await UseItem(count, use);
    if (!TakeAnswer(*use, count))
        co_return;
    co_await Resolve<Common::UI::PanelChallengeModelessController>().Launch();

    const Stage::BulkTouch& bulk = stage->bulk_touch;
    ShowCounts();
    StageClearCheck();
    PlayEffectSe(bulk);
    markerController->Remove(count, true);
    StartRoutine(ShowCharacter(bulk.base_no, bulk.position));
    // Starts as true only if the effect exists, so the wait at the end does not hang on an effect
    // that never plays. The flag is shared because the callback and this routine both hold it.
    const auto isBulkEffectPlaying =
        std::make_shared<bool>(effectController->HasEffect(TouchGameEffectController::BulkTouchEffect));
    StartRoutine(effectController->Show(TouchGameEffectController::BulkTouchEffect,
                                        [isBulkEffectPlaying] { *isBulkEffectPlaying = false; }));
    // Opened here so that the line can be skipped while the bulk effect is still playing.
    ui->InputOK();
    co_await ShowSerif(bulk.message_text, bulk.voice_cd);

    // The line can end before the character or the effect does, so input is held back until both
    // are done.
    ui->InputNG();
    co_await Until([this] { return characterView->IsReady(); });
    co_await Until([isBulkEffectPlaying] { return !*isBulkEffectPlaying; });
    ui->InputOK();
}

// After an answer

void CollectEventTouchGameSceneController::StageClearCheck()
{
    if (IsClearThisStage())
        return StageClearEffect();
    StartRoutine(StartBonusEffect(lastCollectItemUse, Guard(this, [this] {
                                      ui->InputOK();
                                      ChangeToNextStatus();
                                  })));
}

// The last stage of the route gets the complete effect, the others the clear effect. The move to
// the next scene hangs on the closing of the bonus popup, so the popup is not cut off.
void CollectEventTouchGameSceneController::StageClearEffect()
{
    const bool isLast = route->IsLastStage(stage->stage_no);
    CreateAnimationToShow(
        isLast ? Status::Complete : Status::Clear, Guard(this, [this] {
            StartRoutine(
                StartBonusEffect(lastCollectItemUse, Bind(this, &CollectEventTouchGameSceneController::GotoNextScene)));
        }));
}

// closeAction carries the flow onward, so it runs at once when there is no bonus to show and is
// otherwise handed to the popup. The list is read after the setup has been awaited.
Routine CollectEventTouchGameSceneController::StartBonusEffect(Common::Api::CollectItemUse collectItemUse,
                                                               Action closeAction)
{
    co_await collectEventManager->SetupBonusPopup(std::move(collectItemUse), masters);
    if (collectEventManager->collectEventBonusPopupDataList.empty())
        co_return closeAction();
    bonusPopup->Show(collectEventManager->collectEventBonusPopupDataList, std::move(closeAction));
}

// The check for items comes first, because new markers would be of no use to a player who cannot
// pay for a touch. The use button is switched off here and not on again, since items run down
// during a play.
void CollectEventTouchGameSceneController::ChangeToNextStatus()
{
    if (!collectItemData.CanTouch())
        return OpenResultModal();
    if (markerController->NumMarkers() == 0)
        markerController->RestoreMarkers(touchCountInfo.NumRequiredTouches());
    if (!collectItemData.CanPushUseButton())
        useButton->SetInteractable(false);
}

void CollectEventTouchGameSceneController::GotoNextScene()
{
    // Within a route the play goes on to another stage and hands over the items used so far: 30
    // from earlier stages and 20 from this one make 50.
    if (!route->IsLastStage(stage->stage_no))
        return ChangeScene(true, param.useCollectItemNum + collectItemData.ConsumeQt);
    // After the last stage, an event with several routes goes to the choice of partner, and one
    // with a single route has nothing to choose and returns to its own page.
    if (event->IsSingleRoute())
        Navigation::CollectEventMypage::ChangeScene(collectEventManager->eventCd, false);
    else
        Navigation::CollectEventChangePartner::ChangeScene(collectEventManager->eventCd);
}

void CollectEventTouchGameSceneController::CreateAnimationToShow(Status nowStatus, Action callback)
{
    // The skip area and input are opened before the effect is created; finish closes the skip area
    // again on every path, including the one without an effect.
    fullScreenSkipButton->Owner()->SetActive(true);
    ui->InputOK();
    status = nowStatus;
    // Indexed by the value of Status, so the entries must follow the order of that enum. A value
    // beyond the table makes at throw.
    static constexpr std::array Codes{"", TouchGameEffectController::StartEffect,
                                      TouchGameEffectController::ClearEffect,
                                      TouchGameEffectController::CompleteEffect};
    const Ref<TouchGameEffect> effect =
        effectController->CreateAnimation(Codes.at(static_cast<std::size_t>(nowStatus)));
    // The skip area and status are reset before the callback runs. The callback may start another
    // effect, and resetting afterwards would undo what that one had set.
    const Action finish = Guard(this, [this, callback] {
        fullScreenSkipButton->Owner()->SetActive(false);
        status = Status::None;
        if (callback)
            callback();
    });
    // A template that is missing skips its effect, and play goes on.
    if (!effect)
        return finish();
    // Lets the first tap through and ignores the ones after it. A tap is also ignored when the
    // status no longer matches the effect it was meant for.
    const auto skipped = std::make_shared<bool>(false);
    fullScreenSkipButton->onClick.Set(Guard(this, [this, effect, nowStatus, skipped] {
        if (*skipped || status != nowStatus || !effect)
            return;
        *skipped = true;
        effect->Skip();
    }));
    StartRoutine(effectController->ShowAnimation(effect, finish));
}

// The character and its line

Routine CollectEventTouchGameSceneController::ShowCharacter(std::string charaImageCd, std::string position)
{
    const std::vector<std::string> parts = Strings::Split(charaImageCd, ImageCdSeparator);
    // Limited to the number of parts, so a code of two parts gives an empty expression and the
    // iterator does not run past the end.
    const auto split = parts.begin() + static_cast<std::ptrdiff_t>(std::min(parts.size(), ImageNameParts));
    const std::string charaCd = parts.front();
    const std::string imageName = Strings::Join({parts.begin(), split}, ImageCdSeparator);
    const std::string expression = Strings::Join({split, parts.end()}, ImageCdSeparator);
    const int distance = DistanceOf(position);
    // The same image needs no reload: distance, expression and blinking are changed on the view in
    // place, and the routine ends without waiting.
    if (imageName == shownImageName)
    {
        characterView->SetDistance(distance);
        characterView->SetExpression(expression);
        characterView->SetEyeBlinkState(EyeBlinkState::Blink);
        co_return;
    }
    // A character that is missing from the master is still shown, with an empty size.
    const auto* chara = charaMst.GetByCharaCd(charaCd);
    characterView->ShowCustom(
        charaCd, imageName, expression,
        {.eyeBlinkState = EyeBlinkState::Blink, .distance = distance, .size = chara ? chara->size : std::string()});
    // Noted before the wait, so a second call for the same image takes the short way above even
    // while the first is loading.
    shownImageName = imageName;
    co_await Until([this] { return characterView->IsReady(); });
}

// Takes its strings by value, so they live in the routine and not with the caller.
Routine CollectEventTouchGameSceneController::ShowSerif(std::string message, std::string voiceCd)
{
    serifSkipButton->Owner()->SetActive(true);
    // Cleared for each line, or a skip left over from an earlier one would end this line at once.
    isSkip = false;
    // A line without a matching voice record is shown all the same, without a voice.
    const auto* record = Common::Api::FindBy(voiceMst.voice_mst_list, &Common::Api::VoiceMst::Voice::voice_cd, voiceCd);
    serifView->StartRoutine(serifView->Show(message, record ? std::optional(*record) : std::nullopt));
    co_await Until([this] { return serifView->IsShown() || isSkip; });
    // Hiding is started and not awaited, so the caller goes on at once. The tap area is switched
    // off right after, to stop taking taps.
    serifView->StartRoutine(serifView->Hide());
    serifSkipButton->Owner()->SetActive(false);
}

// Input stays blocked while the guide opens and returns in its close action, just before
// closeEndAction carries on.
Routine CollectEventTouchGameSceneController::ShowGuideModal(Action closeEndAction)
{
    ui->InputNG();
    co_await guideModal->Open(Guide::TouchGame, collectEventManager->eventCd, Guard(this, [this, closeEndAction] {
                                  ui->InputOK();
                                  if (closeEndAction)
                                      closeEndAction();
                              }));
}

// The dialogs

void CollectEventTouchGameSceneController::OnQuitButton()
{
    // Quitting does not leave directly: the result dialog is passed to Close as the next step,
    // because both dialogs use the same frame and the first has to be done with it.
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::QuitTitle));
    const auto content = frame->SetupViewContent(ModalSize::Small, quitContent);
    content->Initialize(touchCountInfo.NumTouchesThisPlay, touchCountInfo.TotalTouchCount());
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(LocalizeKey::QuitButton), Guard(this, [this] {
                                   frame->Close(Bind(this, &CollectEventTouchGameSceneController::OpenResultModal));
                               }));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::No));
    frame->Show();
}

void CollectEventTouchGameSceneController::OpenResultModal()
{
    frame->SetupBegin(ButtonLayout::OneP1, language->LocalizeText(LocalizeKey::ResultTitle));
    const auto content = frame->SetupViewContent(ModalSize::Small, resultContent);
    // The value before the play is rebuilt from what is left: 50 items left, 20 used on this stage
    // and 30 on earlier ones show a change from 100 to 50.
    content->Initialize(event->collect_item_name,
                        collectItemData.Qt + collectItemData.ConsumeQt + param.useCollectItemNum, collectItemData.Qt,
                        touchCountInfo.TotalTouchCount());
    // The single button leads back to the event's page, so this dialog is the end of the play
    // however it was reached.
    frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(LocalizeKey::Yes), Guard(this, [this] {
                                   frame->Close(Guard(this, [this] {
                                       Navigation::CollectEventMypage::ChangeScene(collectEventManager->eventCd, false);
                                   }));
                               }));
    frame->Show();
}

}
