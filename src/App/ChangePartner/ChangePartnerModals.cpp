/*
 * Fills and runs the dialogs of a partner change on top of a common modal frame. The caller goes
 * through SetupBegin for title and button layout, SetupViewContent for texts and pictures,
 * SetupButton where there is one, and then Show. Earlier steps store state that later ones read,
 * such as hasInterruptionData, the chosen character with its reset flag, or the voice to play, so
 * the order matters. The completion dialog also adjusts its height in SetCard or ModalReSize,
 * which must come before its SetupViewContent.
 */
#include "App/ChangePartner/ChangePartnerModals.h"

#include "App/ChangePartner/ChangePartnerConfig.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/MyPage.h"
#include "Vestra/User/UserConfig.h"

namespace App::ChangePartner::Modals
{

using Common::ResourceDataRequest::PackageVoiceCommon;

namespace
{

// Gives three lines: description, attribute, full name. An empty field still keeps its line break,
// so the others stay on their own lines.
std::string CharaInfo(const Models::Chara& character)
{
    return character.Description + "\n" + character.Attribute + "\n" + character.CharaFullname;
}

}

// The confirm dialog

void ChangePartnerConfirmModalController::SetupBegin(const Models::Chara& character, bool isInTutorial)
{
    // Chapter 0 counts as no story under way, and the tutorial ignores any chapter. Chapter 3
    // outside the tutorial gives three buttons; chapter 3 inside it gives the plain yes and no.
    // SetupViewContent and SetupButton both read this flag, so this has to run first.
    hasInterruptionData = !isInTutorial && character.CurrentChapterNo != 0;
    // The layout chosen here must offer the positions SetupButton fills: right, left and center
    // with a story under way, otherwise right and left.
    frame->SetupBegin(hasInterruptionData ? ButtonLayout::TwoP2OneN1 : ButtonLayout::TwoN1P1,
                      language->LocalizeText("CHANGE_PARTNER_CONFIRM_TITLE"));
}

void ChangePartnerConfirmModalController::SetupViewContent(const Models::Chara& character, bool isInTutorial)
{
    // A card picture decides both the dialog's size and whether the card area is shown.
    isLarge = character.CardThumnail != nullptr;
    content = frame->SetupViewContent(isLarge ? ModalSize::Large : ModalSize::Middle, changePartnerConfirmModalContent);
    content->charaThumbnailImage->SetTexture(character.ThumbnailTexture);
    content->charaInfoText->SetText(CharaInfo(character));

    std::string confirm = language->Format("CHANGE_PARTNER_CONFIRM_MESSAGE", character.CharaName);
    std::string attention = language->LocalizeText("CHANGE_PARTNER_ATTENTION_MESSAGE_NONINTERRUPTION");
    // The second sentence is appended, so outside the tutorial a character without a story under
    // way gets both notices in one text.
    if (!isInTutorial)
        attention += language->LocalizeText("CHANGE_PARTNER_ATTENTION_MESSAGE_NOTRESET");
    // Assigns rather than appends: with a story under way, the interruption notice replaces what
    // was gathered above, so this check has to come last.
    if (hasInterruptionData)
        attention = language->LocalizeText("CHANGE_PARTNER_ATTENTION_MESSAGE_INTERRUPTION");

    content->cardArea->SetActive(isLarge);
    // Without a card picture the card's texts are left alone, as their area is hidden, and the
    // question does not mention a card.
    if (isLarge)
    {
        content->cardThumbnailImage->SetTexture(character.CardThumnail);
        content->cardInfoText->SetText(
            language->Format("CHANGE_PARTNER_CARD_TEXT", character.CardName,
                             Common::Const::ParameterConst::GetRarityMarkNum(character.CardRarity)));
        confirm += language->LocalizeText("CHANGE_PARTNER_CONFIRM_CARD");
    }
    content->confirmText->SetText(confirm);
    content->nonInterrputionAttentionText->SetText(attention);
}

void ChangePartnerConfirmModalController::SetupButton(const Models::Chara& character, Action continueAction,
                                                      Action startOverAction, Action statusAction, bool isCleared)
{
    const Action closeThenStatus = Guard(this, [this, statusAction] { Close(statusAction); });
    // With no story to resume there is a single "YES". It starts over if the character is already
    // cleared and continues otherwise. This branch also serves the tutorial, whatever the chapter
    // number.
    if (!hasInterruptionData)
    {
        frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("YES"),
                                   isCleared ? startOverAction : continueAction);
        frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("NO"), closeThenStatus);
        return;
    }
    // Here the player picks between continuing and starting over, so isCleared plays no part.
    frame->SetupPositiveButton(ButtonPos::Right,
                               language->Format("CHANGE_PARTNER_CONFIRM_CONTINUE_BUTTON", character.CurrentChapterNo),
                               continueAction);
    frame->SetupPositiveButton(ButtonPos::Left, language->LocalizeText("CHANGE_PARTNER_CONFIRM_RESET_BUTTON"),
                               startOverAction);
    frame->SetupNegativeButton(ButtonPos::Center, language->LocalizeText("NO"), closeThenStatus);
}

void ChangePartnerConfirmModalController::Show()
{
    frame->Show();
}

void ChangePartnerConfirmModalController::Close(Action callback)
{
    frame->Close(std::move(callback));
}

// The attention dialog

void ChangePartnerAttentionModalController::SetupBegin()
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText("CHANGE_PARTNER_ATTENTION"));
}

void ChangePartnerAttentionModalController::SetupViewContent(const Models::Chara& chara, int flag, bool isInTutorial)
{
    // Kept as a copy together with the flag, because the change is carried out only after the
    // dialog has closed, long after this call has returned.
    character = chara;
    resetFlag = flag;
    const auto view = frame->SetupViewContent(ModalSize::Middle, changePartnerAttentionModalContent);
    const std::string firstSelect = language->LocalizeText("CHANGE_PARTNER_ATTENTION_FIRST_SELECT");
    if (!isInTutorial && chara.CurrentChapterNo != 0)
    {
        // Only 1 means reset; any other value is worded as continuing. With chapter 3, flag 1
        // shows the reset texts, while flag 0 shows the continue text with the 3 in it.
        const bool isReset = flag == 1;
        view->confirmText->SetText(isReset
                                       ? language->LocalizeText("CHANGE_PARTNER_CONFIRM_RESET")
                                       : language->Format("CHANGE_PARTNER_CONFIRM_CONTINUE", chara.CurrentChapterNo));
        view->attentionText->SetText(
            language->LocalizeText(isReset ? "CHANGE_PARTNER_ATTENTION_RESET" : "CHANGE_PARTNER_ATTENTION_CONTINUE") +
            "\n" + firstSelect);
        return;
    }
    // In the tutorial or at chapter 0 there is no progress to warn about, so the flag does not
    // affect the wording, though it is still passed to the change.
    view->confirmText->SetText(language->LocalizeText("CHANGE_PARTNER_CONFIRM_CHANGE"));
    view->attentionText->SetText(firstSelect);
}

void ChangePartnerAttentionModalController::SetupButton(Action positiveAction, Action negativeAction,
                                                        std::function<void(Models::Chara, int)> execute)
{
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("YES"),
                               Guard(this, [this, positiveAction, execute] {
                                   // The character and flag are read from the members when the
                                   // close callback runs, not when the buttons are set up.
                                   // SetupViewContent must therefore have stored them by then.
                                   frame->Close(Guard(this, [this, execute] { execute(character, resetFlag); }));
                                   Invoke(positiveAction);
                               }));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("NO"),
                               Guard(this, [this, negativeAction] { frame->Close(negativeAction); }));
}

void ChangePartnerAttentionModalController::Show()
{
    frame->Show();
}

void ChangePartnerAttentionModalController::Close(Action callback)
{
    frame->Close(std::move(callback));
}

// The completion dialog

void ChangePartnerCompleteModalController::ModalReSize()
{
    // For use once, before SetupViewContent: 560 becomes 430, and as the subtraction adds up, a
    // second call would leave 300.
    contentHeight -= ReSizeHeight;
}

void ChangePartnerCompleteModalController::SetupBegin()
{
    frame->SetupBegin(ButtonLayout::OneP1, language->LocalizeText("CHANGE_PARTNER_TITLE"));
}

void ChangePartnerCompleteModalController::SetCard(const Api::CardMst::Card& card, TexturePtr texture,
                                                   bool isInTutorial)
{
    // Works on the template, not on `content`, which is only assigned in SetupViewContent. The
    // height added below takes effect there too, so a card has to be set first.
    const auto view = _changePartnerCompleteModalContent;
    view->_cardThumbnailImage->SetTexture(std::move(texture));
    view->_cardInfoText->SetText(language->Format("CHANGE_PARTNER_COMPLETE_CARD_INFO", card.name, card.rarity));
    // An active area means its height is already in contentHeight; adding it again would leave an
    // empty strip in the dialog.
    if (view->_cardObject->IsActive())
        return;
    view->_cardObject->SetActive(true);
    contentHeight += view->_cardObject->Size().y;
    view->_cardGetText->SetText(isInTutorial ? language->LocalizeText("CHANGE_PARTNER_CARD_GET_MESSAGE1")
                                             : language->Format("CHANGE_PARTNER_CARD_GET_MESSAGE2", card.name));
}

void ChangePartnerCompleteModalController::SetupViewContent(const Models::Chara& character, bool withCard,
                                                            bool isInTutorial)
{
    hasCard = withCard;
    // The height goes onto the template before the frame receives it. It is the sum left by
    // SetCard or ModalReSize, or the plain 560 if neither was called.
    _changePartnerCompleteModalContent->Owner()->SetHeight(contentHeight);
    content =
        frame->SetupViewContent(withCard ? ModalSize::Large : ModalSize::Middle, _changePartnerCompleteModalContent);
    content->_charaThumbnailImage->SetTexture(character.ThumbnailTexture);
    // Shows the words of the selected voice line, the same line that Show plays, so text and sound
    // belong together.
    content->_charaInfoText->SetText(character.SelectedVoice.text);
    content->_completeText->SetText(
        isInTutorial ? language->LocalizeText("CHANGE_PARTNER_COMPLETE_MODAL_MESSAGE1")
                     : language->Format("CHANGE_PARTNER_COMPLETE_MODAL_MESSAGE2", character.CharaName));
    _voiceSheet = character.SelectedVoice.sheet;
    // Stored for PlayVoice. Without this step the name stays empty and Show opens the dialog in
    // silence.
    _voiceTagName = character.SelectedVoice.voice_cd;
    _voiceSheetAndCue = character.SelectedVoice.SoundName();
}

void ChangePartnerCompleteModalController::SetupButton(std::function<void(bool)> action, bool firstFlag,
                                                       bool isInTutorial)
{
    // The button does not close the dialog by itself; that is left to `action`, which must not be
    // empty, since calling an empty std::function throws. firstFlag only changes the label.
    frame->SetupPositiveButton(
        ButtonPos::Center,
        language->LocalizeText(firstFlag ? "CHANGE_PARTNER_GO_TO_NEXT" : "CHANGE_PARTNER_GO_TO_MYPAGE"),
        [action, isInTutorial] { action(isInTutorial); });
}

void ChangePartnerCompleteModalController::Show()
{
    frame->Show();
    PlayVoice();
}

void ChangePartnerCompleteModalController::PlayVoice()
{
    // Returns before StopVoice, so a character without a voice line does not cut off one that is
    // already playing.
    if (_voiceTagName.empty())
        return;
    // Ends a line still running so that the greeting is not spoken over it.
    sound->StopVoice();
    sound->PlayVoice(_voiceTagName, _voiceSheetAndCue);
}

void ChangePartnerCompleteModalController::Close(Action callback)
{
    frame->Close(std::move(callback));
}

// The tutorial's own closing word

void TutorialChangePartnerCompleteModalController::SetupBegin()
{
    // The frame gets no answer buttons. Its close button leads to the same GoToMypage as the
    // button in the content, so either way out ends on that scene.
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText("CHANGE_PARTNER_TITLE"),
                      {.showCloseButton = true,
                       .closeAction = Bind(this, &TutorialChangePartnerCompleteModalController::GoToMypage)});
    // Show needs both names, so this step has to precede it. The voice is a fixed one from the
    // config, not the character's selected line.
    _voiceSheet = Const::ChangePartnerConfig::TutorialVoiceSheet;
    _voiceTagName = Const::ChangePartnerConfig::TutorialVoiceCd;
}

void TutorialChangePartnerCompleteModalController::SetupViewContent(const Models::Chara& character)
{
    // Its text needs more than the small area; the area shrinks to it.
    const auto view = frame->SetupViewContent(ModalSize::Middle, tutorialChangePartnerCompleteModalContent);
    view->charaThumbnailImage->SetTexture(character.ThumbnailTexture);
    view->charaInfoText->SetText(language->Format("CHANGE_PARTNER_TUTORIAL_COMPLETE_MODAL_CHARA_MESSAGE",
                                                  Vestra::User::UserConfig::GetPlayerName()));
    view->noticeText->SetText(language->LocalizeText("CHANGE_PARTNER_NOTICE_TEXT"));
    view->myPageButton->onClick.Add(this, Bind(this, &TutorialChangePartnerCompleteModalController::GoToMypage));
}

void TutorialChangePartnerCompleteModalController::Show()
{
    frame->Show({.isFit = true});
    // The sheet's voices are added before the cue is requested from it. The cue is addressed as
    // sheet, slash, name: sheet "a" and name "b" give "a/b".
    packages->AddVoicesToCueSheet<PackageVoiceCommon>(_voiceSheet);
    sound->PlayVoice(_voiceTagName, _voiceSheet + "/" + _voiceTagName);
}

void TutorialChangePartnerCompleteModalController::GoToMypage()
{
    // The scene changes only in the close callback. The lambda captures nothing, so it does not
    // depend on this dialog still existing at that point.
    frame->Close([] { Navigation::MyPage::ChangeScene(); });
}

}
