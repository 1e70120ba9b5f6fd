/*
 * Runs the avatar mission, in which an outfit is tried on, bought if needed, put on and then used
 * to clear a premium or normal mission. Each kind has a top view and a try view, and SetupViewMode
 * switches between them. ShowTop and ShowTry look up whether the outfit is owned or worn and set
 * the button's State; Apply reads that State to choose the next step. Clearing the mission leads
 * to the clear screen and from there to the bonus story or back to the story scene. selectPremium
 * and isChangeAvatar are shared by these steps.
 */
#include "App/MissionScene/AvatarMissionController.h"

#include "App/Avatar/AvatarDataManager.h"
#include "App/Common/Animation/AnimatorRunner.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/BuyAvatarModal/BuyAvatarModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/MissionScene/AvatarMissionViews.h"
#include "App/MissionScene/MissionClearController.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Story.h"
#include "App/StoryScene/SaveCompleteTicketResult.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"

namespace App::MissionScene
{

namespace
{

using Self = AvatarMissionController;
using Api::UserAvatarItemPtr;
using State = AvatarMissionButtonController::ApplyState;

const std::vector<Package> PackageList{Package::TextureAvatar, Package::TextureMission, Package::TextureChara};

}

// The buttons

void AvatarMissionButtonController::Initialize()
{
    // With Disabled, Apply does nothing. All three buttons stay hidden until one of the methods
    // below picks one.
    State = ApplyState::Disabled;
    for (const Ref<CommonButton>& button : {normalApplyButton, premiumApplyButton, buyButton})
        button->Owner()->SetActive(false);
}

void AvatarMissionButtonController::SetButtonFace(const Ref<CommonButton>& button, const char* key)
{
    button->SetText(language->LocalizeText(key));
}

// Shows one apply button and hides the other two buttons, so that a single button is visible at a
// time. State is set together with the caption, because Apply goes by State and not by the text.
void AvatarMissionButtonController::ShowApply(bool isPremium, ApplyState state, const char* key)
{
    IsPremium = isPremium;
    State = state;
    const Ref<CommonButton>& apply = isPremium ? premiumApplyButton : normalApplyButton;
    const Ref<CommonButton>& other = isPremium ? normalApplyButton : premiumApplyButton;
    apply->Owner()->SetActive(true);
    apply->SetInteractable(true);
    other->Owner()->SetActive(false);
    buyButton->Owner()->SetActive(false);
    SetButtonFace(apply, key);
}

void AvatarMissionButtonController::TryAvatar(bool isPremium)
{
    ShowApply(isPremium, ApplyState::Try, LocalizeKey::TryBuy);
}

// Differs from TryAvatar only in its caption: both set Try, so a press opens the try view whether
// or not the outfit is owned.
void AvatarMissionButtonController::Select(bool isPremium)
{
    ShowApply(isPremium, ApplyState::Try, isPremium ? LocalizeKey::PremiumSelect : LocalizeKey::NormalSelect);
}

void AvatarMissionButtonController::PutOnAvatar(bool isPremium)
{
    ShowApply(isPremium, ApplyState::PutOn, LocalizeKey::FinishOutfit);
}

void AvatarMissionButtonController::Challenge(bool isPremium)
{
    ShowApply(isPremium, ApplyState::Challenge, LocalizeKey::Challenge);
}

// Uses the separate buy button, whose caption is left as it is.
void AvatarMissionButtonController::BuyAvatar(bool isPremium)
{
    IsPremium = isPremium;
    State = ApplyState::Buy;
    normalApplyButton->Owner()->SetActive(false);
    premiumApplyButton->Owner()->SetActive(false);
    buyButton->Owner()->SetActive(true);
}

// Set-up

void AvatarMissionController::OnCreated()
{
    // Held still until OnBecomeVisible runs it. The runner is optional, hence the check in both
    // places.
    if (animatorRunner)
        animatorRunner->Pause();
}

Routine AvatarMissionController::Initialize()
{
    SetReady(false);
    sceneManager->DeleteLastSceneHistory();
    // Lets requests already under way finish before this scene sends its own.
    co_await While([this] { return api->IsBusy(); });

    Api::CharaMstRequest charaRequest;
    co_await charaRequest.Request();
    charaMst = api->Get<Api::CharaMst>();
    co_await packages->LoadPackageCoroutine(PackageList, {.isAutoUnload = true});
    packageList = PackageList;

    co_await avatarView->InitializeAvatar();
    co_await avatarView->LoadMyAvatarView();

    const auto& conditions = SceneContext->Mission.conditions;
    const auto& data = Resolve<Avatar::AvatarDataManager>();
    avatarForPremium = data.CreateUserAvatarItem(conditions.premiere_item_cd);
    avatarForNormal = data.CreateUserAvatarItem(conditions.normal_item_cd);
    // Everything after this relies on both items being present and uses them without a check. If
    // either is missing, the scene is left without ever being reported ready.
    if (!avatarForPremium || !avatarForNormal)
    {
        Log::Error("The avatar of mission {} is not in the master data", SceneContext->Mission.mission_cd);
        co_return Navigation::MyPage::ChangeScene();
    }
    // Both cards are shown while they load, since both are waited for below. ChangeTubPremium then
    // hides the normal one.
    premiumItemView->Show();
    normalItemView->Show();
    SetupItemCards();
    co_await premiumResultInfo->LoadImage(SceneContext->Mission.mission_cd);

    buttonController->Initialize();
    // Not awaited: the partner's picture may arrive after the scene is ready, and without its
    // package this step is skipped.
    if (const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureChara>())
        StartRoutine(pictures->LoadCommonThumbnail(Guard(this,
                                                         [this](TexturePtr texture) {
                                                             // Stored before the move below. ChangeIntoTabItem
                                                             // passes this texture to the overlay shown after
                                                             // changing.
                                                             partnerTexture = texture;
                                                             partnerImage->SetTexture(std::move(texture));
                                                         }),
                                                   SceneContext->CharaCode));
    // The first tab is not drawn until both cards have finished, so switching tabs does not reveal
    // a half-loaded one.
    co_await Until([this] { return premiumItemView->IsReady() && normalItemView->IsReady(); });

    ChangeTubPremium();
    if (collectEvent->IsAnyEventActive())
        co_await collectEvent->Launch("avatar_mission");
    SetReady(true);
}

void AvatarMissionController::OnDestroyed()
{
    packages->UnloadPackage(packageList, /*isQueue=*/true);
}

// Sets up both cards in full, unlike UpdateOwnStates, which only refreshes their owned and worn
// marks.
void AvatarMissionController::SetupItemCards()
{
    const WearingState premium = WearingStateOf(avatarForPremium->avatarItemCd);
    const WearingState normal = WearingStateOf(avatarForNormal->avatarItemCd);
    premiumItemView->Setup(avatarForPremium, premium.IsOwn, premium.IsWearing);
    normalItemView->Setup(avatarForNormal, normal.IsOwn, normal.IsWearing);
}

// Searches the user's avatar list, and the first entry with this code decides. An entry with
// userItemId 0 counts as neither owned nor worn, even if equipFlg is set; with userItemId 7 and
// equipFlg set it is both. A code that is not in the list gives a default state.
AvatarMissionController::WearingState AvatarMissionController::WearingStateOf(const std::string& avatarItemCd) const
{
    const auto& data = Resolve<Avatar::AvatarDataManager>();
    for (const UserAvatarItemPtr& item : data.tempUserAvatarItemList)
        if (item->avatarItemCd == avatarItemCd)
            return {.IsOwn = item->userItemId > 0, .IsWearing = item->userItemId >= 1 && item->equipFlg};
    return {};
}

void AvatarMissionController::OnBecomeVisible()
{
    if (animatorRunner)
        animatorRunner->Run(true);
}

// The two tabs and their views

void AvatarMissionController::ChangeTub(bool isPremium)
{
    isPremium ? ChangeTubPremium() : ChangeTubNormal();
}

void AvatarMissionController::ChangeTubPremium()
{
    ShowTop(true);
}

void AvatarMissionController::ChangeTubNormal()
{
    ShowTop(false);
}

// Also serves as the way back from the try view. Owned or not, the button leads to ShowTry; only
// its caption changes.
void AvatarMissionController::ShowTop(bool isPremium)
{
    SetupViewMode(isPremium ? ViewMode::TopPremium : ViewMode::TopNormal);
    const WearingState state = WearingStateOf((isPremium ? avatarForPremium : avatarForNormal)->avatarItemCd);
    selectPremium = isPremium;
    if (state.IsWearing || state.IsOwn)
        buttonController->Select(isPremium);
    else
        buttonController->TryAvatar(isPremium);
}

void AvatarMissionController::TryPremiumAvatar()
{
    ShowTry(true);
}

void AvatarMissionController::TryNormalAvatar()
{
    ShowTry(false);
}

// Chooses the button by state: a worn outfit can go straight to the challenge, an owned one must
// be put on first, and one not owned has to be bought. The last two are also previewed on the
// avatar; a worn one needs no preview and returns early.
void AvatarMissionController::ShowTry(bool isPremium)
{
    SetupViewMode(isPremium ? ViewMode::TryPremium : ViewMode::TryNormal);
    selectPremium = isPremium;
    const UserAvatarItemPtr item = TabItem();
    const WearingState state = WearingStateOf(item->avatarItemCd);
    if (state.IsWearing)
        return buttonController->Challenge(isPremium);
    if (state.IsOwn)
        buttonController->PutOnAvatar(isPremium);
    else
        buttonController->BuyAvatar(isPremium);
    StartRoutine(TryOn(item->avatarItemCd));
}

// The code is taken by value, because the routine runs on after ShowTry has returned. Input is
// blocked while the outfit changes, so a second try-on cannot be started by a press meanwhile.
Routine AvatarMissionController::TryOn(std::string avatarItemCd)
{
    ui->InputNG();
    co_await avatarView->PutOnAvatar(std::move(avatarItemCd));
    ui->InputOK();
}

// Sets everything that depends on the view. TryNormal, for example, gives isTop false and
// isPremium false: the avatar and the normal card are shown, both result panels are hidden, the
// avatar background is chosen, and back leads to the normal top view.
void AvatarMissionController::SetupViewMode(ViewMode mode)
{
    const bool isTop = mode == ViewMode::TopPremium || mode == ViewMode::TopNormal;
    const bool isPremium = mode == ViewMode::TopPremium || mode == ViewMode::TryPremium;
    // The avatar view may not exist, so it is checked at each use here.
    if (const auto view = avatarView->GetAvatarView())
        view->Owner()->SetActive(!isTop);
    (isPremium ? premiumItemView : normalItemView)->Show();
    (isPremium ? normalItemView : premiumItemView)->Hide();
    if (isTop)
    {
        (isPremium ? premiumResultInfo.As<ResultInfo>() : normalResultInfo.As<ResultInfo>())->Show();
        (isPremium ? normalResultInfo.As<ResultInfo>() : premiumResultInfo.As<ResultInfo>())->Hide();
    }
    else
    {
        premiumResultInfo->Hide();
        normalResultInfo->Hide();
    }
    // The enum value is used directly as the toggle's index, so the order of ViewMode must match
    // the order of the toggle's entries. The same holds for BgMode below.
    tagToggle->SetIndex(static_cast<int>(mode));
    bgToggle->SetIndex(static_cast<int>(isTop ? BgMode::Common : BgMode::Avatar));
    // The rest concerns the top views only: tab marks, undoing a try-on, and leaving for the
    // story.
    if (!isTop)
        return SetTryBackHandling(isPremium);
    premiumTabButton->SetIsSelected(isPremium);
    normalTabButton->SetIsSelected(!isPremium);
    CheckOutfit();
    // Cleared after CheckOutfit has read it. The other way round, an outfit just changed into
    // would be treated as a mere try-on.
    isChangeAvatar = false;
    SetTopBackHandling();
}

// After a real change the outfit stays on and only the cards' marks are refreshed. Otherwise the
// avatar may still wear a try-on, which is taken off again.
void AvatarMissionController::CheckOutfit()
{
    if (isChangeAvatar)
        return UpdateOwnStates();
    StartRoutine(RestoreOutfit());
}

void AvatarMissionController::UpdateOwnStates()
{
    const WearingState premium = WearingStateOf(avatarForPremium->avatarItemCd);
    const WearingState normal = WearingStateOf(avatarForNormal->avatarItemCd);
    premiumItemView->SetAvatarOwnState(premium.IsOwn, premium.IsWearing);
    normalItemView->SetAvatarOwnState(normal.IsOwn, normal.IsWearing);
}

Routine AvatarMissionController::RestoreOutfit()
{
    ui->InputNG();
    co_await avatarView->RestoreAvatar();
    UpdateOwnStates();
    ui->InputOK();
    // The top views show no avatar, so it is switched off once more after the restore.
    if (const auto view = avatarView->GetAvatarView())
        view->Owner()->SetActive(false);
}

// Back

void AvatarMissionController::SetBackAction(Action action)
{
    appManager->SetBackKeyEvent(action);
    header->SetOnClickBack(std::move(action));
}

void AvatarMissionController::SetTopBackHandling()
{
    SetBackAction([] { Navigation::Story::ChangeScene(); });
}

// Back from a try view goes to the top view of the same kind. ShowTop then installs the story
// action, so a second press leaves the scene.
void AvatarMissionController::SetTryBackHandling(bool isPremium)
{
    SetBackAction(Guard(this, [this, isPremium] { ShowTop(isPremium); }));
}

// Apply

UserAvatarItemPtr AvatarMissionController::TabItem() const
{
    return selectPremium ? avatarForPremium : avatarForNormal;
}

// Carries out what the visible button promises. State was set when that button was shown, so
// ownership is not looked up again here.
void AvatarMissionController::Apply()
{
    switch (buttonController->State)
    {
    case State::Try: return selectPremium ? TryPremiumAvatar() : TryNormalAvatar();
    case State::PutOn: return (void)StartRoutine(ChangeIntoTabItem());
    case State::Challenge: return OpenChallengeConfirm();
    case State::Buy: return OpenBuyDialog();
    default: return;
    }
}

// The popup belongs to the buying dialog, and both are checked because either may be absent.
void AvatarMissionController::OnClickTokushohoPopup()
{
    if (buyAvatarModal && buyAvatarModal->tokushohoPopup)
        buyAvatarModal->tokushohoPopup->SetupToShow(TokushohoPopupController::TokushohoType::Normal);
}

// Changing into the outfit

Routine AvatarMissionController::ChangeIntoTabItem()
{
    ui->InputNG();
    // The item and the kind are read before the wait, so the whole change refers to one outfit.
    const UserAvatarItemPtr item = TabItem();
    const bool isPremium = selectPremium;
    co_await avatarView->ChangeAvatar(item, isPremium);

    finishChangeAvatar = Instantiate(finishChangeTemplate, ContentParent);
    const Action playVoice = Guard(this, [this] { avatarView->OnPlayVoice(SceneContext->SuccessVoice); });
    const Action next = Guard(this, [this] { CloseOverlay(Bind(this, &Self::OpenChallengeConfirm)); });
    // Closes the overlay and only then gives back its try-view meaning.
    const Action close = Guard(
        this, [this, isPremium] { CloseOverlay(Guard(this, [this, isPremium] { SetTryBackHandling(isPremium); })); });
    finishChangeAvatar->Initialize(avatarView->GetAvatarView(), partnerTexture, SceneContext->SuccessVoice.message_text,
                                   playVoice, next, close);
    finishChangeAvatar->Show();
    // While the overlay is up, back closes it instead of leaving the try view.
    SetBackAction(close);
    buttonController->Challenge(isPremium);
    // Tells the next CheckOutfit to keep this outfit on.
    isChangeAvatar = true;
}

// Closes the overlay if there is one and then runs the given action; without an overlay the action
// runs at once. Callers therefore need not know whether it is open.
void AvatarMissionController::CloseOverlay(Action then)
{
    if (!finishChangeAvatar)
        return Invoke(then);
    const Ref<FinishChangeAvatarController> overlay = finishChangeAvatar;
    // The field is emptied before closing starts, so a second call during the closing does not
    // close the same overlay twice. The local reference keeps hold of it until the callback.
    finishChangeAvatar = {};
    overlay->Close(Guard(this, [overlay, then] {
        // Closing takes time, so the overlay is checked again before it is destroyed.
        if (overlay)
            Destroy(overlay->Owner());
        Invoke(then);
    }));
}

// The challenge

void AvatarMissionController::OpenChallengeConfirm()
{
    const bool isPremium = selectPremium;
    modalFrame->SetupBegin(
        ButtonLayout::TwoN1P1,
        language->Format(LocalizeKey::ChallengeConfirmTitle,
                         language->LocalizeText(isPremium ? LocalizeKey::Premium : LocalizeKey::Normal)));
    const auto content = modalFrame->SetupViewContent(ModalSize::Middle, challengeConfirm);
    content->SetUp(language->LocalizeText(isPremium ? LocalizeKey::ChallengeConfirmTitlePremium
                                                    : LocalizeKey::ChallengeConfirmTitleNormal),
                   language->LocalizeText(isPremium ? LocalizeKey::ChallengeConfirmMessagePremium
                                                    : LocalizeKey::ChallengeConfirmMessageNormal));
    modalFrame->SetupPositiveButton(
        ButtonPos::Right, language->LocalizeText(LocalizeKey::Challenge),
        Guard(this, [this] { modalFrame->Close(Guard(this, [this] { StartRoutine(ChallengeMission()); })); }));
    modalFrame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::Cancel),
                                    Guard(this, [this] { modalFrame->Close(); }));
    modalFrame->Show();
}

Routine AvatarMissionController::ChallengeMission()
{
    ui->InputNG();
    ui->ShowConnectingDisplay(true);
    Api::StoryCompleteMissionRequest request;
    // The kind is sent as 1 for premium and 0 for normal.
    co_await request.RequestAvatarMission(SceneContext->Mission.mission_cd, selectPremium ? 1 : 0);
    // A failure leaves input blocked: the request layer's notice decides what follows.
    if (!request.IsSucceeded())
        co_return;
    ui->HideConnectingDisplay();
    // Stored before ShowClear, which reads the bonus story's ticket from it.
    SceneContext->CompleteMissionResult = api->Get<Api::StoryCompleteMission>();
    co_await ShowClear();
}

Routine AvatarMissionController::ShowClear()
{
    sound->StopVoice();
    // The overlay may still be open here, and nothing needs to follow its closing.
    CloseOverlay({});
    const Api::StoryCompleteMission& cleared = SceneContext->CompleteMissionResult;
    // Describes the bonus story to play next. Its ticket comes from the mission's result, while
    // chapter and ticket number are those of the story that led here.
    Navigation::Story::MainSceneData bonus{.storyKind =
                                               selectPremium ? StoryKind::MissionPremium : StoryKind::MissionNormal,
                                           .charaCode = SceneContext->CharaCode,
                                           .chapterCode = SceneContext->ChapterCode,
                                           .ticketCode = cleared.bonus_story_ticket_cd,
                                           .sceneCode = "",
                                           .ticketNoInChapter = SceneContext->TicketNo,
                                           .route = SceneContext->Route,
                                           .selectionId = Navigation::Story::MainSceneData::NoSelection,
                                           .isJustPurchased = false,
                                           .isCollectionMode = false};

    // The callback writes to this local by reference, which holds because the routine waits for
    // the call to end. It stays empty when no ticket result is found.
    std::optional<Api::StoryCompleteTicket> result;
    co_await GetCompleteTicketResult(
        SceneContext, [&result](std::optional<Api::StoryCompleteTicket> found) { result = std::move(found); });
    if (result)
    {
        // The story shows it once the bonus story has ended.
        StoryScene::SaveCompleteTicketResult::Save(SceneContext->ChapterCode, SceneContext->TicketNo, *result);
        // Reads bonus, so it has to come before the move into ChangeToPlayScene.
        Vestra::Story::Corvalis::TicketProgression(bonus.storyKind, bonus.chapterCode, bonus.ticketCode, "",
                                                   bonus.ticketNoInChapter)
            .Save();
    }

    const auto clear = Instantiate(clearScreenTemplate, MissionPanelParent);
    // Waits for the clear screen to end before the scene changes.
    co_await clear->Show(SceneContext);

    ui->ShowLoadingDisplay();
    // The bonus story is played only if a ticket result was found; otherwise the user returns to
    // the story scene.
    if (result)
        Navigation::Story::ChangeToPlayScene(std::move(bonus));
    else
        Navigation::Story::ChangeScene();
}

// Buying

void AvatarMissionController::OpenBuyDialog()
{
    StartRoutine(BuyDialog());
}

// Opens the buying dialog for the selected tab's outfit. Missing master data for the avatar or the
// character is replaced by default values, so the dialog opens in any case.
Routine AvatarMissionController::BuyDialog()
{
    ui->InputNG();
    const UserAvatarItemPtr item = TabItem();
    const Api::CharaMst::Chara* chara = charaMst.GetByCharaCd(SceneContext->CharaCode);
    const bool isPremium = selectPremium;
    co_await buyAvatarModal->Open(
        {.avatar = item->mst.value_or(Api::AvatarMst::Avatar()),
         .shopItem = SceneContext->ShopItemMst,
         .userStatus = api->Get<Api::UserStatus>(),
         .chara = chara ? *chara : Api::CharaMst::Chara(),
         .onSuccess = Guard(this, [this](CommonUI::BuyAvatarModal::BuyAvatarModalController& dialog,
                                         const Api::ShopBuyItem& bought) { OnBoughtAvatar(dialog, bought); }),
         .positiveButtonText = language->LocalizeText(LocalizeKey::Change),
         .positiveAction = Guard(this, [this] { StartRoutine(ChangeIntoTabItem()); }),
         .userAvatarCount = 0,
         .waitAfterBuying = true,
         .minigameType = Api::MinigameType::Normal,
         .isPremiumMission = isPremium});
    ui->InputOK();
}

void AvatarMissionController::OnBoughtAvatar(CommonUI::BuyAvatarModal::BuyAvatarModalController& /*dialog*/,
                                             const Api::ShopBuyItem& bought)
{
    // AfterPurchase takes its own copy of the answer, because the reference may not last as long
    // as the routine.
    StartRoutine(AfterPurchase(bought));
}

Routine AvatarMissionController::AfterPurchase(Api::ShopBuyItem bought)
{
    // Hides the buttons while the data is refreshed, so the buy button cannot be pressed again for
    // an outfit just bought.
    buttonController->Initialize();
    co_await avatarView->UpdateUserData();
    co_await avatarView->RestoreAvatar();
    // Comes after the user data update, because ShowTry chooses the button by the ownership known
    // at that moment.
    ShowTry(selectPremium);

    Api::UserStatus& status = SceneContext->UserStatus;
    // The count is raised here by one, from 5 to 6 for example, while the limit and the points
    // below are taken over from the purchase's answer.
    status.avatar_count += 1;
    status.room_avatar_max = static_cast<int>(bought.room_avatar_max);
    status.point = bought.point;
    status.point_free = bought.point_free;
    status.point_purchased = bought.point_purchased;
    status.avatar_p = static_cast<int>(bought.avatar_p);

    SetupItemCards();
    co_await Until([this] { return premiumItemView->IsReady() && normalItemView->IsReady(); });
    // Released last, once both cards have been set up again and are ready.
    buyAvatarModal->ClearWait();
}

}
