// What a chapter offers besides its next ticket: side stories, rereading and gifts.
#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/PresentBox.h"
#include "App/StoryScene/StoryConst.h"
#include "App/StoryScene/StoryDialogs.h"
#include "App/StoryScene/StoryList/StoryListControllerBase.h"

namespace App::StoryScene
{

using Self = StoryListControllerBase;

// Follows each chapter's side story to the room bonus that grants it and lists the tickets whose
// bonus has not been received. If p1 is received, p2 is not, and p3 has no bonus tied to it, only
// p2 is returned.
std::vector<std::string> StoryListControllerBase::NotReceivedCommuStoryTicketCds() const
{
    const auto* room = Api::FindBy(commuMst.chara_list, &Api::CommuMst::Chara::chara_cd, chara.original_chara_cd);
    const auto roomStatus = api->Get<Api::CommuCharaStatus>();
    std::vector<std::string> tickets;
    for (const Chapter& chapter : storyListMst.story_list_list)
    {
        // The test for room sits here so that a non-null story also proves room is set, which the
        // bonus lookup below relies on. A character without a room thus yields an empty list.
        const auto* story =
            room && chapter.sub.IsVisible() ? storySpecialMst.GetByTicketCd(chapter.sub.ticket_cd) : nullptr;
        const auto* bonus =
            story ? Api::FindBy(room->bonus_list, &Api::CommuMst::Bonus::special_story_cd, story->special_story_cd)
                  : nullptr;
        // The side story does not come from a room bonus, so there is nothing to wait for.
        if (!bonus)
            continue;
        const auto* earned = Api::FindBy(roomStatus.bonus_list, &Api::CommuCharaStatus::Bonus::commu_chara_bonus_cd,
                                         bonus->bonus_item_cd);
        // A bonus missing from the user's list counts the same as one listed but not yet received.
        if (!earned || !earned->ReceiveFlg())
            tickets.push_back(chapter.sub.ticket_cd);
    }
    return tickets;
}

// Opens a chapter's side story, putting the first-time tutorial in front when it is due. Both ways
// end in StartPov; the tutorial passes through GainTutorialItem on the way there.
Routine StoryListControllerBase::OnPov(Ref<ChapterViewCell> cell)
{
    constexpr const char* Title = "POV_END_TUTORIAL_MODAL_TITLE";
    constexpr StoryConst::FirstTutorial Tutorial{.type = FirstTutorialType::StoryListHisStory,
                                                 .introduction = {Title, "POV_END_TUTORIAL_MODAL_MESSAGE_01",
                                                                  TutorialInfoModalCharaCd, TutorialInfoModalVoiceCd},
                                                 .offer = "POV_END_TUTORIAL_MODAL_MESSAGE_02",
                                                 .offerSize = ModalSize::Middle,
                                                 .page = {UrlConst::Name::TutorialStoryPovUrl, Title}};

    ui->InputNG();
    // Has to finish before IsWillShow is asked, since that answer depends on this check.
    co_await firstInfo->ShowCheck(Tutorial.type);
    if (firstInfo->IsWillShow())
        StoryConst::ShowFirstTutorial(this, Tutorial, Bind(this, &Self::GainTutorialItem, cell));
    else
        StartPov(cell, 0);
}

Routine StoryListControllerBase::GainTutorialItem(Ref<ChapterViewCell> cell)
{
    ui->InputNG();
    const auto* granted = firstInfo->GetPresentInfo(FirstTutorialType::StoryListHisStory);
    // With no present to announce, the flow goes straight on and adds 0 keys.
    if (!granted)
        co_return StartPov(cell, 0);

    // Copied because the pointer leads into data held by firstInfo, which may change while the
    // picture is loading.
    const auto present = *granted;
    // Stays null if the package is not found, and the modal is then set up without a picture.
    TexturePtr picture;
    if (const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureItem>())
        co_await pictures->LoadThumbnail([&](TexturePtr texture) { picture = texture; },
                                         itemMst.GetImageFilename(present.item_cd));
    // The difference is what was granted: from 2 to 5 gives 3. It is bound to the modal's
    // callback, so StartPov receives it afterwards.
    const int gained = SaturatingCast<int>(SaturatingSubtract(present.after, present.before));
    firstUseBonusModal->Init({.picture = picture,
                              .title = language->LocalizeText("POV_END_TUTORIAL_BONUS_MODAL_TITLE"),
                              .guideText = language->LocalizeText("POV_END_TUTORIAL_MODAL_MESSAGE_03"),
                              .itemName = language->LocalizeText("KEY_OF_POV"),
                              .before = present.before,
                              .after = present.after},
                             Bind(this, &Self::StartPov, cell, gained));
    firstUseBonusModal->Show();
}

// Offers the side story with the cost that applies now. The count is 0 unless the tutorial bonus
// was shown first.
void StoryListControllerBase::StartPov(Ref<ChapterViewCell> cell, int gainTutorialItemCount)
{
    // The server has granted them already; the list's own copy is from before.
    userStoryList.key += gainTutorialItemCount;
    const UserChapterStatus& status = cell->ChapterStatus();
    // Must come after the keys are added, because both the holdings and the cost check are
    // computed here and would otherwise miss them.
    modalController->OpenAutoType({.chapterStatus = status,
                                   .holdings = Holdings(),
                                   .result = VerifyPovStoryPlayable(status),
                                   .callback = Bind(this, &Self::OnConfirmPov, status.master.sub.ticket_cd)});
}

// Play needs no unlock and goes straight to the story. Paying by gem or key unlocks it first,
// Cancel does nothing, and what remains leads to the shop.
void StoryListControllerBase::OnConfirmPov(std::string ticketCode, ConfirmModalResult answer)
{
    using enum ConfirmModalResult;
    if (answer == Play)
        PlayStoryPov(std::move(ticketCode), "", /*isJustPurchased=*/false);
    else if (answer == PlayByPoint || answer == PlayByKey)
        StartRoutine(UnlockPov(std::move(ticketCode), answer == PlayByPoint));
    else if (answer != Cancel)
        GotoGemShop();
}

// Pays for the story, with gems if useGem is true and otherwise with a key, then takes the same
// path as a story already open. A failed request gives input back and leaves the list in place.
Routine StoryListControllerBase::UnlockPov(std::string ticketCode, bool useGem)
{
    ui->InputNG();
    Api::StoryUnlockSpecialRequest request;
    co_await request.Request(ticketCode, useGem);
    if (request.IsSucceeded())
        PlayStoryPov(ticketCode, "", /*isJustPurchased=*/true);
    else
        ui->InputOK();
}

void StoryListControllerBase::PlayStoryPov(std::string ticketCode, std::string sceneCode, bool isJustPurchased)
{
    // The ticket code is used twice in this call and is therefore not moved: the order in which
    // arguments are evaluated is not fixed, and one use could find it empty.
    PlaySideStory(ticketCode, Bind(this, &Self::GotoPovPlayScene, ticketCode, std::move(sceneCode), isJustPurchased));
}

void StoryListControllerBase::OnPremiumStory(Ref<ChapterViewCell> cell)
{
    const UserChapterStatus& status = cell->ChapterStatus();
    modalController->OpenPremium(status, Holdings(), Bind(this, &Self::OnConfirmPremium, status.master.sub.ticket_cd));
}

void StoryListControllerBase::OnConfirmPremium(std::string ticketCode, ConfirmModalResult answer)
{
    // Unlike the POV flow there is no unlock or shop branch; an answer other than Cancel goes on
    // to validation.
    if (answer != ConfirmModalResult::Cancel)
        PlaySideStory(ticketCode, Bind(this, &Self::GotoPremiumPlayScene, ticketCode, std::string()));
}

// Common way into both kinds of side story. The music stops and the start is tracked only after
// the server has accepted the ticket; enter then changes the scene.
void StoryListControllerBase::PlaySideStory(std::string ticketCode, Action enter)
{
    // The lambda captures by value, as it runs after the request, when this method has long
    // returned.
    StartRoutine(ValidateSpecial(ticketCode, [this, ticketCode, enter] {
        sound->StopBgm();
        AdUtility::TrackLevelStart(ticketCode);
        enter();
    }));
}

void StoryListControllerBase::OnReread(const UserChapterStatus& status)
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, "");
    frame->SetupViewContent(ModalSize::Middle, rereadConfirmModal)
        ->Initialize(status.ChapterRoute(), status.StoryNum());
    // The chapter is copied into the callback because status is only a reference and may not
    // outlast the open dialog.
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("REREAD_CONFIRM_MODAL_YES"),
                               Guard(this, [this, chapter = status.master] {
                                   ui->InputNG();
                                   // The request is passed to Close as its follow-up, with input
                                   // already off, so a second tap cannot start another reread.
                                   frame->Close(Bind(this, &Self::RereadRequest, chapter));
                               }));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("CANCEL"));
    frame->Show();
}

// Covers the screen, then fetches the list for the chosen chapter before the first ticket is
// played.
Routine StoryListControllerBase::RereadRequest(Chapter chapter)
{
    co_await ui->FadeOutAndWait();
    Api::StoryListRequest request;
    co_await request.RequestByChapterCd(userStatus.chara_cd, /*isCollectionMode=*/false, chapter.main_chapter_cd);
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.
    // Reread looks up each ticket's selection id in this list, so it has to be in place before the
    // first call.
    userStoryList = api->Get<Api::UserStoryList>();
    Reread(std::move(chapter), 0);
}

/// The screen is covered, and stays so from one ticket to the next.
void StoryListControllerBase::Reread(Chapter chapter, std::size_t rereadCount)
{
    // The count rises by one per ticket: a chapter with three plays 0, 1 and 2 and ends at 3. An
    // empty chapter ends at once, which also uncovers the screen again.
    if (rereadCount >= chapter.ticket_list.size())
        return OnEndOfPlayStory();
    // Taken as a copy, because the chapter is moved into the next step's callback in the same call
    // that passes this code.
    const std::string ticketCd = chapter.ticket_list[rereadCount].ticket_cd;
    const auto player = Instantiate(commonStoryPlayer);
    player->SetSelectionId(userStoryList.GetRereadAndserNoByTicketCd(ticketCd));
    player->SetSkipButtonType(SkipButtonType::Skip);
    player->SetUIMode(UIMode::Reread);
    // The first callback continues with the next ticket; the second ends the whole run without
    // playing those that are left.
    player->Play(ticketCd, Owner(), Bind(this, &Self::Reread, std::move(chapter), rereadCount + 1),
                 Bind(this, &Self::OnEndOfPlayStory));
}

// Undoes what the reread changed, bringing back the list's music, the header and footer, and the
// picture. Input returns only when the fade is over, so nothing can be tapped while the screen is
// still covered.
void StoryListControllerBase::OnEndOfPlayStory()
{
    sound->PlayBgm(BgmSoundCd::StoryList, /*restart=*/true);
    ui->ShowHeaderFooter();
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
}

void StoryListControllerBase::OnCompleteBonus(Ref<ChapterViewCell> cell)
{
    const std::string& missionCd = cell->ChapterStatus().master.bonus.mission_cd;
    // A chapter whose bonus mission is not in the master opens no dialog.
    if (const auto* bonus = Api::FindBy(missionMst.all, &IMissionInfo::mission_cd, missionCd))
        StartRoutine(ShowCompleteBonus(cell, *bonus));
}

// Fetches the bonus masters and shows the reward dialog, whose button depends on how far the bonus
// has come. The mission is taken by value, since the routine suspends before using it.
Routine StoryListControllerBase::ShowCompleteBonus(Ref<ChapterViewCell> cell, IMissionInfo bonus)
{
    ui->InputNG();
    Api::StoryBonusMstRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.
    const CompleteBonusConfirmModal::Masters masters{api->Get<Api::PresentMst>(), api->Get<Api::CardMst>(),
                                                     api->Get<Api::AvatarMst>(), itemMst};

    const UserChapterStatus& status = cell->ChapterStatus();
    const bool isEarned = status.IsOccurrenceCompleteBonus();
    frame->SetupBegin(isEarned ? ButtonLayout::OneP1 : ButtonLayout::None,
                      language->LocalizeText("COMPLETE_BONUS_CONFIRM_MODAL_TITLE"), {.showCloseButton = true});
    frame->SetupViewContent(ModalSize::Middle, completeBonusConfirmModal)->Initialize(status, bonus, masters, *this);
    // The next step is run by Close, so the dialog is gone before another one or another scene
    // opens.
    const auto setupButton = [this](std::string_view key, const Action& next) {
        frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(key),
                                   Guard(this, [this, next] { frame->Close(next); }));
    };
    // Tested before isEarned, so that a bonus already received offers the present box and not a
    // second claim. A bonus not yet earned gets no button apart from the close button.
    if (status.IsReceiveCompleteBonus())
        setupButton("COMPLETE_BONUS_CONFIRM_MODAL_BUTTON", [] { Navigation::PresentBox::ChangeScene(); });
    else if (isEarned)
        setupButton("YES", Bind(this, &Self::CompleteBonusRequest, cell));
    frame->Show();
}

// Claims the bonus, refreshes the cell from a new list and opens the dialog again.
Routine StoryListControllerBase::CompleteBonusRequest(Ref<ChapterViewCell> cell)
{
    ui->InputNG();
    // A working copy: the status is updated in it and handed back through UpdateContent, which
    // keeps the cell and its data in step.
    ChapterCellItem item = cell->Item();
    Api::StoryCompleteMissionRequest receive;
    co_await receive.RequestCompleteBonusMission(item.status.completeTicketBonusData->mission_cd);
    Api::UserStoryListRequest refresh;
    // Requested after the claim, so that the list it brings can already reflect it.
    co_await refresh.Request(charaCd, IsCollectionMode());

    item.status.CompleteBonusReflesh(api->Get<Api::UserStoryList>());
    cell->UpdateContent(std::move(item));
    // Must follow UpdateContent, because the dialog reads the status from the cell to choose its
    // button.
    OnCompleteBonus(cell);
}

void StoryListControllerBase::ShowCardModal(const std::string& cardCd)
{
    ui->InputNG();
    StoryDialogs::Of(*this).cardDetailPopup->SetupToShow(
        cardCd, {.onEndOfPlayStory = Guard(this, [this] { ui->ShowHeaderFooter(); })});
}

}
