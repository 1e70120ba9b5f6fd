/*
 * Fills three gacha dialogs: the confirmation of a draw, the warning that the price cannot be met,
 * and the notice on duplicate conversion. Each one drives a CommonModalController in steps:
 * SetupBegin picks the button layout and title, the content is handed over, the buttons are set to
 * fit that layout, and Show comes last. The texts of the first two are written into the content
 * object before it is handed over, while the notice writes into the object that the hand-over
 * returns.
 */
#include "App/Gacha/GachaSelectModalController.h"

#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"

namespace App::Gacha
{

using SelType = GachaCommonButtonClass::GachaSelType;

namespace
{

// Decides two things in SetupContent that have to agree on what counts as gems: the extra button
// row for the legal notice, and the label naming the gem kind.
bool IsGemPayment(SelType type)
{
    return type == SelType::Compensetion || type == SelType::Mix || type == SelType::Free;
}

}

// Sets the title, the content and, for gem payments, the notice button, but neither answer.
// SetupButton has to follow before Show, or the dialog has no yes and no.
void GachaSelectModalController::SetupContent(const GachaSelectParams& param)
{
    // The legal notice sits on a row of its own above the answers.
    commonModalController->SetupBegin(IsGemPayment(param.SelType) ? ButtonLayout::OneP1TwoN1P1 : ButtonLayout::TwoN1P1,
                                      param.TitleText);
    if (IsGemPayment(param.SelType))
        commonModalController->SetupPositiveButton(ButtonPos::Line0Center,
                                                   languageManager->LocalizeText(LocalizeKey::TokushohoButtun),
                                                   Bind(this, &GachaSelectModalController::OnClickTokushohoPopup));

    GachaSelectModalContent& content = *gachaSelectModalContent;
    content._contentText->SetText(param.ContentText);
    const TexturePtr icon = param.Thumbnail(param.ImageType);
    content._changeImage->SetTexture(icon);
    content._beforeCountText1->SetText(languageManager->Format("NUM_COMMA", param.beforeCount1));
    content._afterCountText1->SetText(languageManager->Format("NUM_COMMA", param.afterCount1));

    const bool showsGemKind = IsGemPayment(param.SelType);
    // Compensetion is labelled as purchased gems, while Mix and Free are labelled as free ones.
    // Any other type hides the label, so the text set below stays unseen.
    content._compensationFreeText->Owner()->SetActive(showsGemKind);
    content._compensationFreeText->SetText(languageManager->LocalizeText(
        param.SelType == SelType::Compensetion ? LocalizeKey::PurchaseGemType : LocalizeKey::FreeGemType));
    const bool showsSecondLine = param.SelType == SelType::Mix;
    // Set both ways, because the same content object serves one draw after another: a Mix draw
    // followed by a Free one would otherwise keep the second line. The second line's stale texts
    // do no harm while the container is off.
    content._subChangeContainer->SetActive(showsSecondLine);
    if (showsSecondLine)
    {
        content._subChangeImage->SetTexture(icon);
        content._beforeCountText2->SetText(languageManager->Format("NUM_COMMA", param.beforeCount2));
        content._afterCountText2->SetText(languageManager->Format("NUM_COMMA", param.afterCount2));
    }

    // FreeCoin shows the message alone, in a small dialog. The balance is switched back on for the
    // other types, since SetupForTutorial or an earlier FreeCoin draw leaves it off.
    const bool messageOnly = param.SelType == SelType::FreeCoin;
    content._balance->SetActive(!messageOnly);
    commonModalController->SetupViewContent(messageOnly ? ModalSize::Small : ModalSize::Middle,
                                            gachaSelectModalContent);
}

// Complete in itself apart from Show: it uses the one-button layout and sets that button here, so
// SetupButton, which places answers at Right and Left, is not to be called after it.
void GachaSelectModalController::SetupForTutorial(Action clickAction)
{
    commonModalController->SetupBegin(ButtonLayout::OneP1,
                                      languageManager->LocalizeText(LocalizeKey::TutorialGachaModalTitle));
    GachaSelectModalContent& content = *gachaSelectModalContent;
    content._contentText->SetText(languageManager->LocalizeText(LocalizeKey::TutorialGachaModalText));
    content._balance->SetActive(false);
    commonModalController->SetupViewContent(ModalSize::Small, gachaSelectModalContent);
    commonModalController->SetupPositiveButton(
        ButtonPos::Center, languageManager->LocalizeText(LocalizeKey::PositiveButtonText), std::move(clickAction));
}

void GachaSelectModalController::SetupButton(Action clickAction)
{
    // The No answer goes straight to commonModalController and not through this class's Close,
    // which would call InputNG and leave input blocked with no draw to follow.
    SetupButton(std::move(clickAction), Guard(this, [this] { commonModalController->Close(); }));
}

void GachaSelectModalController::SetupButton(Action positiveAction, Action negativeAction)
{
    commonModalController->SetupPositiveButton(
        ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::PositiveButtonText), std::move(positiveAction));
    commonModalController->SetupNegativeButton(
        ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::NegativeButtonText), std::move(negativeAction));
}

void GachaSelectModalController::Show()
{
    commonModalController->Show();
}

void GachaSelectModalController::Close(Action endAction)
{
    // Blocks input before the dialog starts to close, so no tap can slip in ahead of endAction.
    commonUIManager->InputNG();
    commonModalController->Close(std::move(endAction));
}

void GachaSelectModalController::OnClickTokushohoPopup()
{
    tokushohoPopupController->SetupToShow();
}

// Writes the numbers and the message, then opens the setup with a two-button layout.
// SetupViewContent and one of the button methods have to follow before Show.
void GachaSelectCautionModalController::SetupBegin(int contentLabelType, std::int64_t needCount, std::int64_t takeCount,
                                                   bool isCoin)
{
    GachaSelectCautionModalContent& content = *gachaSelectCautionModalContent;
    content.needCounterText->SetText(languageManager->Format("NUM_COMMA", needCount));
    content.takeCounterText->SetText(languageManager->Format("NUM_COMMA", takeCount));
    // Clamped to the table's range, so an unknown kind still gets a message: -1 uses the first
    // label and 7 the third.
    const auto label = static_cast<std::size_t>(std::clamp(contentLabelType, 0, int(contentLabels.size()) - 1));
    // The message is given the difference: a need of 3000 against 1200 puts 1800 into the text.
    content.contentText->SetText(languageManager->Format(contentLabels[label], needCount - takeCount));
    commonModalController->SetupBegin(
        ButtonLayout::TwoN1P1,
        languageManager->LocalizeText(isCoin ? LocalizeKey::ModalCoinTitle : LocalizeKey::ModalGemTitle));
}

void GachaSelectCautionModalController::SetupViewContent()
{
    commonModalController->SetupViewContent(ModalSize::Middle, gachaSelectCautionModalContent);
}

void GachaSelectCautionModalController::SetupButton(Action clickAction)
{
    SetupButton(std::move(clickAction), Guard(this, [this] { commonModalController->Close(); }));
}

void GachaSelectCautionModalController::SetupButton(Action positiveAction, Action negativeAction)
{
    commonModalController->SetupPositiveButton(
        ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::GachaGoToShop), std::move(positiveAction));
    commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::No),
                                               std::move(negativeAction));
}

// The coin counterpart of SetupButton: same places and same No, but the positive answer is
// labelled for the mini-game. It belongs with a SetupBegin that was given isCoin as true.
void GachaSelectCautionModalController::SetupButtonForCoin(Action clickAction)
{
    commonModalController->SetupPositiveButton(
        ButtonPos::Right, languageManager->LocalizeText(LocalizeKey::GachaGoToMinigame), std::move(clickAction));
    commonModalController->SetupNegativeButton(ButtonPos::Left, languageManager->LocalizeText(LocalizeKey::No),
                                               Guard(this, [this] { commonModalController->Close(); }));
}

void GachaSelectCautionModalController::Show()
{
    commonModalController->Show();
}

void GachaSelectCautionModalController::Close(Action endAction)
{
    commonModalController->Close(std::move(endAction));
}

void GachaCautionModalController::SetupBegin()
{
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::ModalTitle),
                                      {.showCloseButton = true});
}

// Expects at least four entries in both text lists, one for each mark count from MinRarity to
// MaxRarity; at() throws when a row is missing.
void GachaCautionModalController::SetupViewContent(const std::vector<Api::GachaList::ConvertGoldListInfo>& info,
                                                   bool isTenDiscountCaution)
{
    const auto content =
        commonModalController->SetupViewContent<GachaCautionModalContent>(ModalSize::Large, gachaSelectModalContent);
    content->_mainText->SetText(
        languageManager->LocalizeText(isTenDiscountCaution ? LocalizeKey::TenDiscountMainText : LocalizeKey::MainText));
    for (int mark = MinRarity; mark <= MaxRarity; ++mark)
    {
        // Two marks go to row 0 and five to row 3.
        const auto row = static_cast<std::size_t>(mark - MinRarity);
        content->_rarityTexts.at(row)->SetText(languageManager->Format(LocalizeKey::Rarity, mark));
        // The list is keyed by rarity value and not by number of marks, so the mark is converted
        // before the search. If a rarity occurs twice, the first entry is used.
        const int rarity = Common::Const::ParameterConst::GetMarkNumRarity(mark);
        const auto found = std::ranges::find(info, rarity, &Api::GachaList::ConvertGoldListInfo::rarity);
        // A rarity that the list leaves out converts to nothing that the notice could name.
        content->_rateTexts.at(row)->SetText(
            found == info.end() ? std::string("-") : languageManager->Format(LocalizeKey::Rate, found->gold_count));
    }
}

void GachaCautionModalController::Show()
{
    commonModalController->Show();
    commonUIManager->InputOK();
}

void GachaCautionModalController::Close(Action endAction)
{
    commonModalController->Close(std::move(endAction));
}

}
