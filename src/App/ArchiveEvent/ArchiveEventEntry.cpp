/*
 * Takes the player from an event's detail into the event. OnClickEntry goes straight to the home
 * of an event already entered, and otherwise asks for confirmation, through the text modal for
 * free entry or the ticket modal for paid entry. Both lead to EntryRequest, which asks the server
 * and then offers the prologue if there is one. GoOn is the last step of either way. The routines
 * share detailEvent, which has to stay set until GoOn has read it.
 */
#include "App/ArchiveEvent/ArchiveEventEntrySelectModalController.h"
#include "App/ArchiveEvent/ArchiveEventTopSceneController.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/ArchiveEventRequests.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/ScenarioEvent.h"

// Entering an archive event from its detail: the way to pay, the entry, then its prologue or its home.
namespace App::ArchiveEvent
{

namespace
{

// Text keys, turned into the player's language when a dialog is set up.
struct EntryKey
{
    static constexpr char ConfirmTitle[] = "ARCHIVE_EVENT_TOP_DETAIL_ENTRY_MODAL_CONFIRM_TITLE";
    static constexpr char ConfirmMessage[] = "ARCHIVE_EVENT_TOP_DETAIL_ENTRY_MODAL_CONFIRM_MESSAGE";
    static constexpr char ConfirmMessageActive[] = "ARCHIVE_EVENT_TOP_DETAIL_ENTRY_MODAL_CONFIRM_MESSAGE_ACTIVE";
    static constexpr char EntryButton[] = "ARCHIVE_EVENT_TOP_DETAIL_ENTRY_BUTTON";
    static constexpr char Close[] = "CLOSE";
    static constexpr char FinishTitle[] = "ARCHIVE_EVENT_TOP_DETAIL_FINISH_MODAL_TITLE";
    static constexpr char FinishMessage[] = "ARCHIVE_EVENT_TOP_DETAIL_FINISH_MODAL_MESSAGE";
    static constexpr char FinishButton[] = "ARCHIVE_EVENT_TOP_DETAIL_FINISH_MODAL_BUTTON";
    static constexpr char PrologueTitle[] = "ARCHIVE_EVENT_TOP_DETAIL_PROLOGUE_MODAL_TITLE";
    static constexpr char PrologueMessage[] = "ARCHIVE_EVENT_TOP_DETAIL_PROLOGUE_MODAL_MESSAGE";
    static constexpr char ProloguePositive[] = "ARCHIVE_EVENT_TOP_DETAIL_PROLOGUE_MODAL_POSITIVE_BUTTON";
    static constexpr char PrologueNegative[] = "ARCHIVE_EVENT_TOP_DETAIL_PROLOGUE_MODAL_NEGATIVE_BUTTON";
};

/// The entry type that pays with that choice.
std::string EntryTypeOf(const std::string& itemCd)
{
    // Only gold has a type of its own; any other item code gives "item". The "free" type does not
    // pass through here.
    return itemCd == ArchiveEventTopSceneController::GoldItemCd ? "gold" : "item";
}

}

// The order of the checks matters: an event already entered opens even if no entry period covers
// the present time, because that test comes first.
void ArchiveEventTopSceneController::OnClickEntry()
{
    if (!detailEvent)
        return;
    const std::string eventCd = detailEvent->event_cd;
    if (IsActiveEvent(eventCd))
        return Navigation::ScenarioEventMypage::ChangeScene(eventCd, EventKind::ArchiveEvent);
    // The entry is chosen by the API's timestamp. When none applies at that time, the press does
    // nothing.
    const auto* entry = detailEvent->GetEntryByTimeStamp(api->Timestamp());
    if (!entry)
        return;
    // An event that is itself active has left above, so a code found here belongs to another one,
    // and the message changes to mention it.
    const bool isActiveOther = !archiveEventList.active_event.event_cd.empty();
    if (entry->entry_type == "free")
    {
        textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(EntryKey::ConfirmTitle));
        textModal->SetupViewContent(
            ModalSize::Middle,
            language->LocalizeText(isActiveOther ? EntryKey::ConfirmMessageActive : EntryKey::ConfirmMessage),
            {.alignment = TextAnchor::MiddleCenter});
        // The request starts only after the confirmation has closed, because EntryRequest shows
        // its result in this same text modal.
        textModal->SetupPositiveButton(
            ButtonPos::Right, language->LocalizeText(EntryKey::EntryButton),
            Guard(this, [this] { textModal->Close(Guard(this, [this] { StartRoutine(EntryRequest("free")); })); }));
        textModal->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(EntryKey::Close));
        textModal->Show();
        return;
    }
    // The choices come from the modal's own prepared list. The callback receives the code of the
    // chosen item and turns it into the entry type for the server.
    selectTicketModal->SetupSelectModal(
        detailEvent->title, isActiveOther, archiveMst.entry_cost, selectTicketModal->entrySelectModalItems,
        Guard(this, [this](const std::string& itemCd) { StartRoutine(EntryRequest(EntryTypeOf(itemCd))); }));
    selectTicketModal->Show();
}

// Sends the entry and, on success, shows the closing dialog. The type is taken by value, since the
// routine pauses for the answer after its caller has returned.
Routine ArchiveEventTopSceneController::EntryRequest(std::string entryType)
{
    if (!detailEvent)
        co_return;
    ui->InputNG();
    Common::Api::ArchiveUserEntryRequest request;
    co_await request.Request(detailEvent->event_cd, entryType);
    // Switched back on before the result is tested, so that a failed entry does not leave the
    // screen locked.
    ui->InputOK();
    if (!request.IsSucceeded())
        co_return; // "4003" has no dialog of its own; the detail stays as it was.

    const std::string title = detailEvent->title;
    // Without a prologue ticket there is nothing to offer: a single button confirms the entry and
    // goes on.
    if (prologueTicketCd.empty())
    {
        textModal->SetupBegin(ButtonLayout::OneP1, language->LocalizeText(EntryKey::FinishTitle));
        textModal->SetupViewContent(ModalSize::Middle, language->Format(EntryKey::FinishMessage, title),
                                    {.alignment = TextAnchor::MiddleCenter});
        textModal->SetupPositiveButton(
            ButtonPos::Center, language->LocalizeText(EntryKey::FinishButton),
            Guard(this, [this] { textModal->Close(Bind(this, &ArchiveEventTopSceneController::GoOn)); }));
        textModal->Show();
        co_return;
    }
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(EntryKey::PrologueTitle));
    textModal->SetupViewContent(ModalSize::Middle, language->Format(EntryKey::PrologueMessage, title),
                                {.alignment = TextAnchor::MiddleCenter});
    textModal->SetupPositiveButton(
        ButtonPos::Right, language->LocalizeText(EntryKey::ProloguePositive), Guard(this, [this] {
            // Close, play, go on: each step starts from the end of the one before. PlayEpilogue is
            // given the prologue's ticket here, and GoOn runs as its end action.
            textModal->Close(Guard(
                this, [this] { PlayEpilogue(prologueTicketCd, Bind(this, &ArchiveEventTopSceneController::GoOn)); }));
        }));
    // Declining skips only the playback; GoOn still runs, since the entry has already been made.
    textModal->SetupNegativeButton(
        ButtonPos::Left, language->LocalizeText(EntryKey::PrologueNegative),
        Guard(this, [this] { textModal->Close(Bind(this, &ArchiveEventTopSceneController::GoOn)); }));
    textModal->Show();
}

// Needs detailEvent to be set, as it is read without a test; EntryRequest has checked it before
// the dialogs that lead here.
void ArchiveEventTopSceneController::GoOn()
{
    const std::string eventCd = detailEvent->event_cd;
    const auto event = events->ScenarioEvent();
    // With exactly one character there is no partner to choose, so the event's home opens at once.
    // No event data, no character, or two or more lead to the partner screen.
    if (event && event->event_chara.size() == 1)
        Navigation::ScenarioEventMypage::ChangeScene(eventCd, EventKind::ArchiveEvent);
    else
        Navigation::ScenarioEventChangePartner::ChangeScene(eventCd, EventKind::ArchiveEvent);
}

}
