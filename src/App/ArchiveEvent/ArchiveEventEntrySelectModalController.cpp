/*
 * Lets the player choose how to pay for an archive event and then confirm it. SetupSelectModal
 * fills the choice with one card per item; pressing a card closes it and opens the confirmation
 * with the counts before and after. Confirming reports the item's code through the callback, while
 * declining returns to the choice. Both dialogs use the same frame, so each must be closed before
 * the next is set up.
 */
#include "App/ArchiveEvent/ArchiveEventEntrySelectModalController.h"

#include "App/Common/UI/UI.h"

namespace App::ArchiveEvent
{

// Prepares the choice without showing it; Show has to follow. The arguments are kept in members,
// because ReopenSelect needs them to build the same dialog again.
void ArchiveEventEntrySelectModalController::SetupSelectModal(std::string title, bool activeOther,
                                                              Common::Api::ArchiveMst::EntryCostData cost,
                                                              std::vector<ModalItem> choices, EntryCallback callback)
{
    eventTitle = std::move(title);
    isActiveOther = activeOther;
    entryCost = cost;
    items = std::move(choices);
    entryCallback = std::move(callback);
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(LocalizeKey::SelectTitle), {.showCloseButton = true});
    const auto body = frame->SetupViewContent<ArchiveEventSelectModalContent>(ModalSize::Large, selectContent->Owner());
    // The two detail contents serve as templates for the cards. They are hidden here, and
    // SetSelectItemContent switches on only the copies.
    body->ItemDetailContent->Owner()->SetActive(false);
    body->GoldDetailContent->Owner()->SetActive(false);
    body->LeadText->SetText(language->Format(LocalizeKey::Lead, eventTitle));
    for (const ModalItem& item : items)
        SetSelectItemContent(body, item);
}

// Gold has a card layout of its own, and every other item shares the second one.
void ArchiveEventEntrySelectModalController::SetSelectItemContent(const Ref<ArchiveEventSelectModalContent>& body,
                                                                  const ModalItem& item)
{
    const auto& base = item.itemCd == GoldItemCd ? body->GoldDetailContent : body->ItemDetailContent;
    const Ref<ArchiveEventPayCard> card = Instantiate(base, body->InfoContainer);
    card->Owner()->SetActive(true);
    card->itemNameText->SetText(item.itemName);
    // The count text may be absent from a card, unlike the other texts, which are used without a
    // test.
    if (card->itemCountText)
        card->itemCountText->SetText(language->Format(LocalizeKey::NumComma, item.itemCount));
    card->costText->SetText(language->Format(LocalizeKey::NumComma, item.itemUseCount));
    card->descriptionText->SetText(item.itemDescription);
    card->thumbnailImage->SetTexture(item.itemThumbnail);
    card->itemUseButton->SetInteractable(item.IsItemUse());
    // An item that cannot be used gets neither an active button nor a handler. The handler keeps
    // its own copy of the item, because it runs long after this call has returned.
    if (item.IsItemUse())
        card->itemUseButton->onClick.Set(Guard(this, [this, item] {
            // The confirmation is set up only after the choice has closed, since SetupUseModal
            // refills the frame that is still showing it.
            Close(Guard(this, [this, item] {
                SetupUseModal(item);
                Show();
            }));
        }));
}

void ArchiveEventEntrySelectModalController::SetupUseModal(const ModalItem& item)
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::UseTitle));
    const auto body = frame->SetupViewContent<ArchiveEventUseModalContent>(ModalSize::Large, useContent->Owner());
    // Only the item's code is kept for the answer. The callback runs after the frame has closed,
    // and an empty callback is skipped.
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(LocalizeKey::EntryButton),
                               Guard(this, [this, itemCd = item.itemCd] {
                                   Close(Guard(this, [this, itemCd] {
                                       if (entryCallback)
                                           entryCallback(itemCd);
                                   }));
                               }));
    // Declining does not end the entry: the choice comes back with the same items.
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::Close), Guard(this, [this] {
                                   Close(Bind(this, &ArchiveEventEntrySelectModalController::ReopenSelect));
                               }));
    body->MessageText->SetText(
        language->Format(isActiveOther ? LocalizeKey::UseMessageActive : LocalizeKey::UseMessage, item.itemName));
    body->ItemName->SetText(item.itemName);
    body->BeforeCountText->SetText(language->Format(LocalizeKey::NumComma, item.itemCount));
    // A preview of what remains: 1200 held and a cost of 300 show 900. Nothing is spent here; that
    // is left to the callback.
    body->AfterCountText->SetText(language->Format(LocalizeKey::NumComma, item.itemCount - item.itemUseCount));
    body->ItemImage->SetTexture(item.itemThumbnail);
}

// Passes the stored members back as arguments. They are taken by value, so each is copied before
// SetupSelectModal moves it into the same member again.
void ArchiveEventEntrySelectModalController::ReopenSelect()
{
    SetupSelectModal(eventTitle, isActiveOther, entryCost, items, entryCallback);
    Show();
}

void ArchiveEventEntrySelectModalController::Show()
{
    frame->Show();
}

// The action is handed to the frame as the end of closing; the steps above rely on that to open
// the next dialog.
void ArchiveEventEntrySelectModalController::Close(Action endAction)
{
    frame->Close(std::move(endAction));
}

}
