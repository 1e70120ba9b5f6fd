/*
 * Fills and opens the dialogs of the present box: the receipt of one present, the receipt of many,
 * and the confirmation and completion of an avatar sale. Each controller sets up the common modal
 * frame, writes into the view that the frame's SetupViewContent returns, and hands the caller's
 * actions to the frame. No request is sent here; the scene does that in the actions it passes. The
 * sale dialogs open in one Show call, the receipt dialogs in steps.
 */
#include "App/PresentBox/PresentBoxModals.h"

#include "App/Common/UI/UI.h"
#include "Engine/Data/Format.h"

namespace App::PresentBox
{

namespace
{
using TypeCode = Api::PresentMst::Present::TypeCode;
}

// Each line is a localized label, the value and a line break, with the present's own description
// last. An item shows its count; a card or an avatar shows its rarity and then its parameter or
// charm. Any other type gives an empty text.
std::string ReceiptDescription(const PresentBoxListCellData& entry)
{
    LanguageManager& language = LanguageManager::Instance();
    const auto line = [&](std::string_view key, const std::string& value) {
        return language.LocalizeText(key) + value + "\n";
    };
    const std::string type = entry.Type();
    const std::string rarity =
        line(ConfirmReceiptModalController::PresentRarityLabel, std::to_string(entry.RarityMarks()));
    if (type == TypeCode::Item)
        return line(ConfirmReceiptModalController::PresentNumLabel, entry.Parameter) + entry.Description;
    // The card is dereferenced unchecked because a nonempty Type implies a master model, and
    // SetGranted stores a Card master only together with its card. The avatar below relies on the
    // same pairing, so an entry filled in any other way must keep it.
    if (type == TypeCode::Card)
        return rarity +
               line(PresentBoxListCellData::PresentParameterLabel,
                    FormatValue(entry.MasterModel->card->parameter, "N0")) +
               entry.Description;
    if (type == TypeCode::Avatar)
        return rarity +
               line(PresentBoxListCellData::PresentCharmLabel, std::to_string(entry.MasterModel->avatar->charm_value)) +
               entry.Description;
    return {};
}

void ReceiptModalBase::SetupBegin()
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(ConfirmReceiptModalTitle));
}

void ReceiptModalBase::SetupButton(Action receiveAction)
{
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(PresentReceiveButtonText),
                               std::move(receiveAction), /*isPlaySe=*/false);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(NegativeButtonText));
}

void ReceiptModalBase::Show()
{
    frame->Show({.isFit = true});
    ui->InputOK();
}

void ReceiptModalBase::Close(Action action)
{
    frame->Close(std::move(action));
}

void ConfirmReceiptModalController::SetupViewContent(const PresentBoxListCellData& entry)
{
    Model = entry;
    const auto view = frame->SetupViewContent(ModalSize::Middle, content);
    view->thumbnailImage->SetTexture(*entry.Texture);
    view->storyMark->SetActive(entry.Type() == TypeCode::Card && entry.HasCardStory());
    // Without a master model the type is empty, and the title and description are left as they
    // were; only the picture and the story mark have been updated.
    if (entry.Type().empty())
        return;
    view->titleText->SetText(entry.TitleText());
    view->descriptionText->SetText(ReceiptDescription(entry));
}

void ConfirmReceiptAllModalController::SetupViewContent(const std::vector<PresentBoxListCellData>& entries)
{
    Model = entries;
    std::string lines;
    // The break goes before every title but the first, so titles A and B give two lines with no
    // break after B.
    for (const PresentBoxListCellData& entry : entries)
        lines += (lines.empty() ? "" : "\n") + entry.TitleText();
    frame->SetupViewContent(ModalSize::Middle, content)->listText->SetText(lines);
}

void AvatarDeleteConfirmModalController::Show(int itemCount, std::int64_t goldBefore, std::int64_t goldAfter,
                                              Action sellAction, Action closeAction)
{
    ui->InputNG();
    // The close action is handed to the frame as its close-end event and not to the cancel button,
    // which gets no action of its own.
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::Title),
                      {.closeEndAction = std::move(closeAction)});
    frame->SetupPositiveButton(ButtonPos::Right, language->Format(LocalizeKey::SellButton, itemCount),
                               std::move(sellAction));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::CancelButton));
    const auto view = frame->SetupViewContent(ModalSize::Middle, content);
    view->message->SetText(language->Format(LocalizeKey::Message, itemCount));
    view->gold->Init(language->LocalizeText(LocalizeKey::GoldTitle), goldBefore, goldAfter);
    frame->Show();
}

void AvatarDeleteConfirmModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void AvatarDeleteCompleteModalController::Show(int itemCount, std::int64_t goldBefore, std::int64_t goldAfter,
                                               Action closeAction)
{
    ui->InputNG();
    // This layout has no buttons, only the close button, so closeAction is where the caller
    // continues, as the scene does with its reload.
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(LocalizeKey::Title),
                      {.showCloseButton = true, .closeEndAction = std::move(closeAction)});
    const auto view = frame->SetupViewContent(ModalSize::Middle, content);
    view->message->SetText(language->Format(LocalizeKey::Message, itemCount));
    view->gold->Init(language->LocalizeText(LocalizeKey::GoldTitle), goldBefore, goldAfter);
    frame->Show();
}

}
