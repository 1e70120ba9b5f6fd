/*
 * Fills the character dialog and the prologue dialog of the announcement page. Both put a copy of
 * a content template in the shared modal frame, but they are driven differently. The character
 * dialog does everything in one awaited Show, while the prologue dialog separates SetupModal from
 * Show and keeps its copy, so that the caller can read or restore the scroll position in between.
 */
#include "App/CharaAnnouncePage/CharaAnnounceModals.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/StoryCells/MainOtherStoryCellItem.h"
#include "Engine/UI/ScrollRect.h"

namespace App::CharaAnnouncePage
{

using Common::ResourceDataRequest::PackageTextureCharaSelection;

Routine CharaAnnounceCharaDetailModalContent::Initialize(Api::CharaMst::Chara chara)
{
    if (const auto package = packages->FindPackage<PackageTextureCharaSelection>())
        co_await package->LoadTexture(charaDetailImage, PackageTextureCharaSelection::GetVisualPath(chara.chara_cd));
    const auto& voices = chara.select.voice_list;
    // Runs over the buttons and not the voices, so that spare ones are hidden. With three buttons
    // and two voices the third is hidden; with five voices the last two get no button.
    for (std::size_t i = 0; i < voiceButtonList.size(); ++i)
    {
        const bool has = i < voices.size();
        voiceButtonList[i]->Owner()->SetActive(has);
        if (has)
            voiceButtonList[i]->onClick.Add(
                this, Guard(this, [this, voice = voices[i]] { sound->PlayVoice(voice.voice_cd, voice.SoundName()); }));
    }
}

Routine CharaAnnounceCharaDetailModalController::Show(std::string title, Api::CharaMst::Chara chara)
{
    // Blocks input while the picture loads, so that a second press cannot begin another dialog on
    // the same frame.
    ui->InputNG();
    // Closing the dialog also cuts off a voice that is still playing.
    frame->SetupBegin(ButtonLayout::None, title,
                      {.showCloseButton = true, .closeEndAction = Guard(this, [this] { sound->StopVoice(); })});
    const auto view = frame->SetupViewContent(ModalSize::Large, content);
    co_await view->Initialize(std::move(chara));
    frame->Show();
    ui->InputOK();
}

void CharaAnnouncePrologueModalController::SetupModal(const Api::CharaAnnounce& announce,
                                                      const Api::StorySpecialMst& specialMst, std::int64_t now,
                                                      ReadAction onRead)
{
    frame->SetupBegin(ButtonLayout::None, announce.button_text, {.showCloseButton = true});
    // Kept for the scroll methods, which work on this copy and not on the template.
    shown = frame->SetupViewContent(ModalSize::Large, content);
    shown->outlineObject->SetActive(!announce.button_story_outline_text.empty());
    shown->outlineText->SetText(announce.button_story_outline_text);

    // The start itself counts as open: with a start of 100, a time of 100 opens the stories and 99
    // does not. One start time holds for the whole list.
    const bool isOpen = now >= announce.button_story_started_at;
    for (const std::string& code : announce.button_special_story_cd_list)
    {
        const auto* story = specialMst.GetBySpecialStoryCd(code);
        // A code that the master does not know is skipped, so the list can be shorter than the
        // announcement's.
        if (!story)
            continue;
        const Ref<MainOtherStoryCellItem> cell = Instantiate(shown->cellTemplate, shown->cellParent);
        cell->Owner()->SetActive(true);
        cell->SpecialStoryMst = *story;
        // Before the start the cell is still listed, but it cannot be used and shows the
        // coming-soon text in place of its title, with no situation text.
        cell->SetInteractable(isOpen);
        cell->titleText->SetText(isOpen ? story->title
                                        : language->LocalizeText("CHARA_ANNOUNCE_PROLOGUE_MODAL_COMING_SOON"));
        cell->situationText->SetText(isOpen ? story->get_situation : "");
        cell->readButton->Owner()->SetActive(true);
        // The cell is shared with other story lists; here only its read button is wanted.
        cell->detailButton->Owner()->SetActive(false);
        cell->howToGetButton->Owner()->SetActive(false);
        cell->newIcon->SetActive(false);
        // The ticket is copied because the story pointer leads into the caller's master data.
        // onRead runs as the callback of Close, so the dialog is gone before the story starts.
        cell->readButton->onClick.Add(this, Guard(this, [this, onRead, ticket = story->ticket_cd] {
                                          Close([onRead, ticket] { onRead(ticket); });
                                      }));
    }
}

void CharaAnnouncePrologueModalController::Show()
{
    frame->Show();
}

void CharaAnnouncePrologueModalController::Close(Action callback)
{
    frame->Close(std::move(callback));
}

float CharaAnnouncePrologueModalController::ScrollPosition() const
{
    // Before SetupModal has made a copy there is nothing to measure, so 1 is returned; setting a
    // position is then ignored.
    return shown ? shown->scrollView->VerticalNormalizedPosition() : 1;
}

void CharaAnnouncePrologueModalController::SetScrollPosition(float position)
{
    if (shown)
        shown->scrollView->SetVerticalNormalizedPosition(position);
}

}
