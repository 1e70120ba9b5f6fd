/*
 * Drives the detail pages: it shows the active character, plays voice lines and carries a change
 * of partner through its dialogs to the save request. RefreshPage picks the active model, and the
 * button handlers work on that. The status gates the change: Main, Confirm, Attention,
 * ChangePartner, Complete, End, with the tutorial skipping Attention and finishing in
 * TutorialComplete. The change, bonus and outline buttons answer one click per subscription, so
 * each path that should leave a button live has to subscribe again.
 */
#include "App/ChangePartner/CharaDetailViewController.h"

#include "App/ChangePartner/ChangePartnerController.h"
#include "App/ChangePartner/ChangePartnerModals.h"
#include "App/ChangePartner/ChangePartnerPopups.h"
#include "App/ChangePartner/TutorialModals.h"
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CharaRequests.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Manager/LocalNotificationManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/MyPage.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/User/UserConfig.h"

#include <cmath>

namespace App::ChangePartner
{

using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageVoiceCommon;
using Common::ResourceDataRequest::PackageVoiceStory;
using Vestra::Sounds::SoundChannelKind;

namespace
{

const std::vector<Package> usePackageList{Package::TextureCard, Package::VoiceStory};

}

void CharaDetailGridViewCell::UpdateContent(const Models::Chara& model)
{
    charaImage->SetTexture(model.VisualTexture);
}

void CursorCell::SetSprite(bool isActive)
{
    _activeCursorSprite->SetActive(isActive);
    _passiveCursorSprite->SetActive(!isActive);
}

void CursorController::Init(int count)
{
    Log::Info("<color=green>count:{}</color>", count);
    _cursorCount = count;
    // Dots are only added, and surplus ones are hidden for reuse: going from five characters to
    // three hides the last two.
    while (std::ssize(_cursors) < count)
        _cursors.push_back(Instantiate(_cursorCell, Owner()));
    for (int i = 0; i < std::ssize(_cursors); ++i)
        _cursors[static_cast<std::size_t>(i)]->Owner()->SetActive(i < count);
}

void CursorController::SetActive(int index)
{
    Log::Info("<color=blue>activeIndex:{}</color>", index);
    // Stops at the current count, since _cursors may hold hidden dots from a longer list.
    for (int i = 0; i < _cursorCount; ++i)
        _cursors[static_cast<std::size_t>(i)]->SetSprite(i == index);
}

// The pages

void CharaDetailViewController::OnStart()
{
    currentStatus = Status::InitWait;
    BuildCells();
    currentStatus = Status::Main;
    // Takes the strip's present position as its rest, so that the first drag is measured from
    // where the strip really stands.
    restPos = targetPosX = StripX();
    // Parent of the single-click subscriptions, so it has to exist before the calls below ask it
    // for children.
    clickSubscriptions = Subscription::For(this);
    SubscribeNextClick(changeCharaButton, &CharaDetailViewController::OnTouchEndConfirmButton);
    SubscribeNextClick(clearBonusButton, &CharaDetailViewController::OnTouchEndClearBonusButton);
    SubscribeNextClick(peepingButton, &CharaDetailViewController::OnReadOutlineStoryButton);
}

void CharaDetailViewController::SubscribeNextClick(const Ref<CommonButton>& button,
                                                   void (CharaDetailViewController::*handler)())
{
    const Subscription once = clickSubscriptions.Child();
    button->onClick.Connect(once, [this, once, handler] {
        // Disposed before the handler runs, because the handler may subscribe the same button
        // again. Until it does, further taps do nothing, which keeps a double tap from starting
        // the action twice.
        once.Dispose();
        (this->*handler)();
    });
}

// Stores the data and builds the cells but picks no page. The active model and the buttons change
// only with the next RefreshPage, which ShowCharaDetail reaches through Place.
void CharaDetailViewController::SetData(CharaList list, bool inTutorial, Api::UserStatus status, Api::StoryStatus story)
{
    isInTutorial = inTutorial;
    userStatus = std::move(status);
    storyStatus = std::move(story);
    ReloadData(std::move(list));
    cursorController->Init(static_cast<int>(gridDataList.size()));
    isSetData = true;
}

void CharaDetailViewController::LoadData()
{
    BuildCells();
    currentStatus = Status::Main;
}

void CharaDetailViewController::ShowCharaDetail(int index)
{
    Place(index);
}

int CharaDetailViewController::PagesOfDrag(float distance) const
{
    // OnEndDrag has already turned away distances up to movePageThreshold, so this is asked only
    // about longer drags.
    return StripRules::DragPages(distance, cellWidth, movePageThreshold);
}

void CharaDetailViewController::RefreshPage()
{
    for (const auto& cell : cells)
    {
        // Hidden cells are passed over because they keep the index and model of an earlier, longer
        // list. If no cell matches, the previous model stays active.
        if (cell->Owner()->IsActive() && cell->DataIndex() == activeDataIndex)
            activeCharaModel = cell->GetChara();
    }
    if (!activeCharaModel)
        return;
    const Models::Chara& chara = *activeCharaModel;
    const bool isReleased = chara.IsStoryRelease;
    const bool isNss = userStatus.story_status == Api::UserStatus::StoryStatusType::Nss;
    clearBonusButton->SetInteractable(isReleased);
    peepingButton->SetInteractable(isReleased);
    preparingButton->Owner()->SetActive(!isReleased);
    // For a released character, one of the change and selected buttons shows. The Nss status keeps
    // the change button even for the present partner: released, selected and Nss gives change on,
    // selected off.
    changeCharaButton->Owner()->SetActive(isReleased && (!chara.IsSelected() || isNss));
    selectedButton->Owner()->SetActive(isReleased && chara.IsSelected() && !isNss);
    cursorController->SetActive(activeDataIndex);
    storyAddVoiceIcon->SetActive(chara.IsStoryAddVoice);
    const bool hasPair = !chara.PairCharaCd.empty() && !isInTutorial;
    storyTypeChangeButton->Owner()->SetActive(hasPair);
    if (hasPair)
        storyTypeChangeButtonImage->SetTexture(chara.StoryTypeChangeButtonTexture);
    // Buttons without a line are hidden: with four buttons and two lines, 0 and 1 show while 2 and
    // 3 do not.
    for (int i = 0; i < std::ssize(voiceButtons); ++i)
        voiceButtons[static_cast<std::size_t>(i)]->Owner()->SetActive(chara.getVoiceInfo(i).has_value());
}

void CharaDetailViewController::OnArrived()
{
    // A page turn raises the flag. A drag that springs back also arrives here but does not raise
    // it, so the same page does not repeat its line.
    if (playVoiceFlg)
        PlayVoice(0, false);
}

void CharaDetailViewController::OnChangeStoryType()
{
    if (activeCharaModel)
        Scene()->ChangeStoryType(activeCharaModel->PairCharaCd);
}

// Voices

void CharaDetailViewController::PlayVoice(int index, bool force)
{
    const auto info = activeCharaModel ? activeCharaModel->getVoiceInfo(index) : std::nullopt;
    if (!info)
        return;
    // The routine reads this flag as leave to cut off a playing voice. OnArrived calls with it
    // already raised, so the line of a newly reached page cuts in as well, even with force false.
    if (force)
        playVoiceFlg = true;
    // Kept in fields that the routine reads after its waits, so when two requests come close
    // together, both routines see the later one's line.
    voiceSheet = info->sheet;
    voiceTagName = info->voice_cd;
    voiceSheetAndCue = info->SoundName();
    StartRoutine(PlayVoiceRoutine());
}

Routine CharaDetailViewController::PlayVoiceRoutine()
{
    if (sound->IsPlaying(SoundChannelKind::Voice) && !playVoiceFlg)
        co_return; // An unforced line never cuts another off.
    playVoiceFlg = false;
    co_await NextFrame();
    // Holds the line back until sound effects end, so it does not talk over them.
    co_await Until([this] { return !sound->IsPlaying(SoundChannelKind::Se); });
    sound->StopVoice();
    // The sheet must be registered before the cue in it is played.
    RegisterSheet(voiceSheet);
    sound->PlayVoice(voiceTagName, voiceSheetAndCue);
}

void CharaDetailViewController::RegisterSheet(const std::string& sheet) const
{
    if (Vestra::Sounds::MiddlewareManager::Instance().Sound().IsSoundAvailable(voiceSheetAndCue))
        return;
    // The sheet's name picks its package: one beginning with VOICE_STORY comes from the story
    // voices, any other from the common ones.
    if (sheet.starts_with("VOICE_STORY"))
        packageDataManager->AddVoicesToCueSheet<PackageVoiceStory>(sheet);
    else
        packageDataManager->AddVoicesToCueSheet<PackageVoiceCommon>(sheet);
}

// The change of partner

Ref<ChangePartnerController> CharaDetailViewController::Scene() const
{
    return Owner()->GetComponentInParent<ChangePartnerController>();
}

int CharaDetailViewController::ClearCount(const std::string& charaCd) const
{
    const auto* entry = storyStatus.GetByCharaCd(charaCd);
    // A character without a status entry counts as never cleared.
    return entry ? entry->clear_count : 0;
}

void CharaDetailViewController::OnTouchEndConfirmButton()
{
    // The click has used up its subscription, so a refused one must renew it or the button would
    // stay dead.
    if (currentStatus != Status::Main || !activeCharaModel)
    {
        SubscribeNextClick(changeCharaButton, &CharaDetailViewController::OnTouchEndConfirmButton);
        return;
    }
    currentStatus = Status::Confirm;
    const Models::Chara& chara = *activeCharaModel;
    // Only a main season character outside chapter two goes straight to the question. A main
    // season character of chapter two, or anyone of another season, gets the prologue notice
    // first.
    if (chara.CharaChapterNo != Api::CharaMst::CharaChapterNumber::ChapterTwo &&
        chara.StorySeason == Api::CharaMst::StorySeasonNumber::Main)
    {
        StartRoutine(ShowConfirmModal());
        return;
    }
    ShowPrologueInductionModal(chara.StorySeason);
}

void CharaDetailViewController::ShowPrologueInductionModal(int storySeason)
{
    // The question starts from the notice's close callback, so the two dialogs do not stand open
    // together. Input is blocked before the routine starts, as it may still have to wait for a
    // picture.
    const Action next = Guard(this, [this] {
        tutorialPrologueInductionModal->Close(Guard(this, [this] {
            commonUIManager->InputNG();
            StartRoutine(ShowConfirmModal());
        }));
    });
    tutorialPrologueInductionModal->SetupToShow(next, storySeason, /*isHelp=*/false, isInTutorial);
}

Routine CharaDetailViewController::ShowConfirmModal()
{
    // Holds its own pointer, so the wait and the dialog keep to the character that was tapped even
    // if the active model changes meanwhile.
    const CharaPtr chara = activeCharaModel;
    co_await WaitBehindLoadingDisplay(PictureWait::Confirm, [chara] { return chara->IsLoadedCharaSelectResource(); });

    confirmModal->SetupBegin(*chara, isInTutorial);
    confirmModal->SetupViewContent(*chara, isInTutorial);
    // The two answers differ only in the reset flag, 0 or 1. The third callback puts the status
    // back to Main, without which OnTouchEndConfirmButton would refuse later clicks. The last
    // argument tells whether the story has been cleared at least once.
    confirmModal->SetupButton(*chara, Bind(this, &CharaDetailViewController::CharaChagneRequest, 0),
                              Bind(this, &CharaDetailViewController::CharaChagneRequest, 1),
                              Guard(this, [this] { currentStatus = Status::Main; }), ClearCount(chara->CharaCode) > 0);
    // The frame gives input back once the question stands: a yes in its fade blocked input for the change, and the
    // frame's release at the end of the fade let a no after it undo the change, leaving the card's dialog dead.
    confirmModal->Show();
    commonUIManager->HideLoadingDisplay();
    // Renewed only now, so a tap during the picture wait cannot start a second question. While the
    // dialog stands, the Confirm status turns clicks away.
    SubscribeNextClick(changeCharaButton, &CharaDetailViewController::OnTouchEndConfirmButton);
}

void CharaDetailViewController::CharaChagneRequest(int resetFlag)
{
    // The first answer moves the status on, so a second one from the same dialog is dropped here.
    if (currentStatus != Status::Confirm || !activeCharaModel)
        return;
    if (isInTutorial)
    {
        // The completion and the closing message open over the confirm dialog.
        currentStatus = Status::ChangePartner;
        ExecuteChangeChara(*activeCharaModel, resetFlag);
        return;
    }
    currentStatus = Status::Attention;
    ConfirmChangeChara(*activeCharaModel, resetFlag);
}

void CharaDetailViewController::ConfirmChangeChara(Models::Chara character, int resetFlag)
{
    if (currentStatus != Status::Attention)
        return;
    // The character is captured by value because this runs only after the confirm dialog has
    // closed, when the caller's argument is gone.
    confirmModal->Close(Guard(this, [this, character, resetFlag] {
        attentionModal->SetupBegin();
        attentionModal->SetupViewContent(character, resetFlag, isInTutorial);
        // ExecuteChangeChara sends the request only in the status ChangePartner, so this callback
        // has to run before the one that calls it. The second callback returns to Main and leaves
        // the partner as it was.
        attentionModal->SetupButton(Guard(this, [this] { currentStatus = Status::ChangePartner; }),
                                    Guard(this, [this] { currentStatus = Status::Main; }),
                                    Guard(this, [this](Models::Chara chosen, int flag) {
                                        if (const auto scene = Scene())
                                            scene->CharaDetailView()->ExecuteChangeChara(std::move(chosen), flag);
                                    }));
        attentionModal->Show();
    }));
}

void CharaDetailViewController::ExecuteChangeChara(Models::Chara character, int resetFlag)
{
    commonUIManager->InputNG();
    if (currentStatus == Status::ChangePartner && character.IsStoryRelease)
        StartRoutine(ChangePartnerApi(std::move(character), resetFlag));
}

// Takes the character by value, since the coroutine goes on after its caller has returned and the
// active model may change during the request.
Routine CharaDetailViewController::ChangePartnerApi(Models::Chara character, int resetFlag)
{
    commonUIManager->InputNG();
    co_await packageDataManager->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});
    packageDataManager->UnloadPackage(usePackageList, /*isQueue=*/true);

    // A character whose current story is cleared is saved with 1 whatever the answer: IsClear with
    // a reset flag of 0 sends 1, while an uncleared one sends the 0 unchanged.
    const int flag = character.IsClear ? 1 : resetFlag;
    Api::ChangePartnerCharaSaveRequest request;
    co_await request.Request(character.CharaCode, flag);
    co_await Until([this] { return packageDataManager->IsCompleted(); });
    if (!request.IsSucceeded())
        co_return; // The error notice takes over; input stays blocked until it leaves the scene.

    Common::Advertising::AdUtility::TrackChooseChara();
    // Read only after a successful save, as the present code comes with its result. The tables are
    // locals of the coroutine, so the one the card was looked up in stays alive across the
    // thumbnail wait.
    const auto charaSave = apiRequestManager->Get<Api::CharaSave>();
    const auto cardMst = apiRequestManager->Get<Api::CardMst>();
    const auto presentMst = apiRequestManager->Get<Api::PresentMst>();

    // The card is found in two steps: the saved present code leads to a present, and that
    // present's item code to a card. A miss at either step leaves card null.
    const Api::PresentMst::Present* present =
        charaSave.present_item_cd.empty() ? nullptr : presentMst.GetByPresentItemCd(charaSave.present_item_cd);
    const Api::CardMst::Card* card = present ? cardMst.GetByItemCd(present->item_cd) : nullptr;
    if (!card)
    {
        // Without a card, or with a present that names none, the dialog simply shows none.
        CloseTheQuestion();
        completeModal->ModalReSize();
        ShowComplete(character, false);
    }
    else
    {
        TexturePtr thumbnail;
        // If the package is not there, the thumbnail stays null and the card is still shown. The
        // callback may write to the local by reference because the coroutine awaits the load.
        if (const auto package = packageDataManager->FindPackage<PackageTextureCard>())
            co_await package->LoadThumbnail([&thumbnail](TexturePtr texture) { thumbnail = std::move(texture); },
                                            card->card_cd);
        CloseTheQuestion();
        completeModal->SetCard(*card, std::move(thumbnail), isInTutorial);
        ShowComplete(character, true);
    }

    localNotificationManager->SetCharaCd(character.CharaCode);
    // Ends the block set at the start, now that the completion dialog is up.
    commonUIManager->InputOK();
}

void CharaDetailViewController::CloseTheQuestion()
{
    // The tutorial's confirmation stays open for the completion to open over it; closed under it as it opens, it no
    // longer shows round the smaller completion and the welcome after it.
    if (isInTutorial)
        confirmModal->Close();
    else
        attentionModal->Close();
}

void CharaDetailViewController::ShowComplete(const Models::Chara& character, bool hasCard)
{
    completeModal->SetupBegin();
    completeModal->SetupViewContent(character, hasCard, isInTutorial);
    completeModal->SetupButton(Bind(this, &CharaDetailViewController::OnChangeCharaComplete), hasCard && isInTutorial,
                               isInTutorial);
    completeModal->Show();
    // OnChangeCharaComplete goes on in the tutorial only from this status.
    currentStatus = Status::Complete;
}

void CharaDetailViewController::OnChangeCharaComplete(bool inTutorial)
{
    // Outside the tutorial the closing dialog leads straight to My Page. In the tutorial, the info
    // modal is initialised first, and ShowTutorialComplete follows as its callback.
    if (!inTutorial)
    {
        completeModal->Close(Guard(this, [this] {
            currentStatus = Status::End;
            Navigation::MyPage::ChangeScene();
        }));
        return;
    }
    if (currentStatus != Status::Complete)
        return;
    completeModal->Close(Guard(this, [this] {
        currentStatus = Status::TutorialComplete;
        StartRoutine(tutorialInfoModalController->Init(Bind(this, &CharaDetailViewController::ShowTutorialComplete)));
    }));
}

void CharaDetailViewController::ShowTutorialComplete()
{
    tutorialInfoModalController->Owner()->SetActive(true);
    const TutorialPage page{.title = language->LocalizeText(ChangePartnerTutorialCompleteModalTitle),
                            .text = language->Format(ChangePartnerTutorialCompleteModalCharaMessage,
                                                     Vestra::User::UserConfig::GetPlayerName()),
                            .charaCd = TutorialInfoModalCharaCd,
                            .voiceCd = TutorialInfoModalVoiceCd};
    tutorialInfoModalController->SetUpToShow(
        page, [] { Navigation::MyPage::ChangeScene(); },
        language->LocalizeText(ChangePartnerTutorialCompleteModalButtonText));
    commonUIManager->InputOK();
}

// Waits for pictures

Routine CharaDetailViewController::WaitBehindLoadingDisplay(PictureWait wait, std::function<bool()> isLoaded)
{
    // A picture already there skips the cover and leaves pictureWait at None, so the dialog opens
    // without a flash of the loading display.
    if (!isLoaded())
    {
        commonUIManager->ShowLoadingDisplay();
        pictureWait = wait;
    }
    co_await Until(std::move(isLoaded));
    // From here OnLeavePage has nothing to undo. Hiding the cover is left to the caller, which
    // does so after opening its dialog, so the bare page does not show in between.
    pictureWait = PictureWait::None;
}

void CharaDetailViewController::OnLeavePage()
{
    // The back key still leaves a page that waits behind the loading display.
    switch (std::exchange(pictureWait, PictureWait::None))
    {
    case PictureWait::None: return;
    case PictureWait::Confirm:
        // The tap had set Confirm, so this wait needs the status restored as well as the click.
        // The bonus button never changes the status and needs only its click.
        currentStatus = Status::Main;
        SubscribeNextClick(changeCharaButton, &CharaDetailViewController::OnTouchEndConfirmButton);
        break;
    case PictureWait::ClearBonus:
        SubscribeNextClick(clearBonusButton, &CharaDetailViewController::OnTouchEndClearBonusButton);
        break;
    }
    commonUIManager->HideLoadingDisplay();
}

// The other two buttons

void CharaDetailViewController::OnTouchEndClearBonusButton()
{
    // Both refusals renew the click, so the button works again once a released character is on the
    // page.
    if (!activeCharaModel || !activeCharaModel->IsStoryRelease)
    {
        SubscribeNextClick(clearBonusButton, &CharaDetailViewController::OnTouchEndClearBonusButton);
        return;
    }
    StartRoutine(ShowClearBonusModal());
}

Routine CharaDetailViewController::ShowClearBonusModal()
{
    const CharaPtr chara = activeCharaModel;
    // The click is renewed only after the popup has opened, so taps made during this wait cannot
    // open it twice.
    co_await WaitBehindLoadingDisplay(PictureWait::ClearBonus, [chara] { return chara->IsLoadedClearBonusResource(); });
    clearBonusPopup->Show(
        *chara, chara->StoryOutline,
        {chara->ClearAFlg, chara->MaxAFlg, chara->ClearBFlg, chara->MaxBFlg, chara->ClearAllFlg, chara->MaxAllFlg});
    commonUIManager->HideLoadingDisplay();
    SubscribeNextClick(clearBonusButton, &CharaDetailViewController::OnTouchEndClearBonusButton);
}

void CharaDetailViewController::OnReadOutlineStoryButton()
{
    // Renewed first because nothing here waits: the button stays live even when the character has
    // no ticket and the tap does nothing.
    SubscribeNextClick(peepingButton, &CharaDetailViewController::OnReadOutlineStoryButton);
    if (!activeCharaModel || activeCharaModel->PeepingInfo.ticket_cd.empty())
        return;
    Scene()->ReadOutlineStory(activeCharaModel->PeepingInfo.ticket_cd, activeDataIndex);
}

}
