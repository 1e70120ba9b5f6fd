/*
 * Shows a dialog with one button that leads either to the story scene or to the partner change,
 * depending on whether the player is reading this character's story. Show picks label and action
 * together, OnPress closes the dialog and passes the action on, and the GoTo methods check the
 * progress again before changing scene. The status copied in Show is what those later checks rely
 * on.
 */
#include "App/Commu/HowToGetDialog.h"

#include "App/Common/UI/UI.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/Story.h"

namespace App::Commu
{

void HowToGetDialog::Show(const std::string& howToGetKey, const std::string& charaCd, const Api::UserStatus& status)
{
    // Kept as a copy because GoToStory and GoToPartnerChange run after Show has returned, when the
    // caller's object may be gone.
    userStatus = status;
    // Both parts must hold: the right partner with status Nss still gets the partner change
    // button.
    const bool isReading = status.chara_cd == charaCd && status.story_status != Api::UserStatus::StoryStatusType::Nss;
    const char* label = isReading ? "COLLECTION_STORY_SAVED_HOW_TO_GET_MODAL_STORY"
                                  : "COLLECTION_STORY_SAVED_HOW_TO_GET_MODAL_CHANGE_PARTNER";
    const Action next = Bind(this, isReading ? &HowToGetDialog::GoToStory : &HowToGetDialog::GoToPartnerChange);

    textModal->SetupBegin(ButtonLayout::OneP1, language->LocalizeText("COMMU_ROOM_CANNOT_MODAL_TITLE"),
                          {.showCloseButton = true});
    textModal->SetupViewContent(ModalSize::Middle, language->LocalizeText(howToGetKey), {.isFit = true});
    textModal->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(label),
                                   Bind(this, &HowToGetDialog::OnPress, next));
    textModal->Show();
}

void HowToGetDialog::OnPress(const Action& next)
{
    // Blocks input first, so a second tap cannot start the action twice while the dialog closes.
    ui->InputNG();
    textModal->Close(next);
}

void HowToGetDialog::GoToStory()
{
    // Any one of the three is enough for the story scene. Otherwise nothing is suspended and no
    // epilogue is unread, so the partner change below passes both of its checks.
    if (!userStatus.InitStoryFlg() || userStatus.IsEpilogUnreadFlg() || TicketProgression::IsStorySuspended())
        Navigation::Story::ChangeScene();
    else
        GoToPartnerChange();
}

void HowToGetDialog::GoToPartnerChange()
{
    // Suspension is tested first, so a player with both a suspended story and an unread epilogue
    // sees only the suspension message.
    if (TicketProgression::IsStorySuspended())
        Refuse("CHARA_CHANGE_HAS_SUSPEND_MESSAGE");
    else if (userStatus.IsEpilogUnreadFlg())
        Refuse("CHARA_CHANGE_EPILOGUE_UNREAD_MESSAGE");
    else
        Navigation::ChangePartner::ChangeScene({.isSpecialBackButton = true});
}

void HowToGetDialog::Refuse(std::string_view messageKey)
{
    textModal->ShowMessage(ModalSize::Small, language->LocalizeText("CAUTION_TITLE"),
                           language->LocalizeText(messageKey));
}

}
