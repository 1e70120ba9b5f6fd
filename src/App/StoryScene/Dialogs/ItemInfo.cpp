/*
 * Fills the panels that announce a letter or card, and handles their buttons. The public `Show...`
 * methods pick the requirement text and pass it to `Announce`, which sets the picture and the
 * spoken line, keeps the callback and shows the panel. Every button closes the surrounding dialog
 * first and continues in the close callback. The panel may be gone by then, so those callbacks
 * carry copies of what they need and never use `this`.
 */
#include "App/StoryScene/Dialogs/ItemInfo.h"

#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/ItemBox.h"
#include "App/Navigation/ItemSelect.h"
#include "App/Navigation/Shop.h"

namespace App::StoryScene
{
namespace
{

// Used by both `ItemInfo` and `LetterInfo`, so a change to this text shows in both panels.
constexpr char ForLetter[] = "STORY_COMPLETE_REQUIRED_LOVE_POINT_FOR_LETTER";
constexpr char ForCard[] = "STORY_COMPLETE_REQUIRED_LOVE_POINT_FOR_CARD";

/// The panel has gone with its dialog by the time the box is answered, so nothing here refers to it.
void ShowLetterHelp(Ref<TextModalController> box, const Action& reopen)
{
    // Fetched here because a free function has no injected `language`, and the panel's own must
    // not be used any more.
    LanguageManager& language = LanguageManager::Instance();
    // Makes a button action that closes the box and hands the scene change to `Close` as its
    // follow-up. The targets are static methods, so they need no panel.
    const auto leaveFor = [box](void (*open)()) { return Bind(box, &TextModalController::Close, Action(open)); };
    // The box has a close button, and its end action opens the earlier dialog again, so the player
    // returns to where the help was asked for.
    box->SetupBegin(ButtonLayout::TwoP2, language.LocalizeText("STORY_COMPLETE_LETTER_HELP_TITLE"),
                    {.showCloseButton = true, .closeEndAction = reopen});
    box->SetupViewContent(ModalSize::Middle, language.LocalizeText("STORY_COMPLETE_LETTER_HELP_MESSAGE"));
    box->SetupPositiveButton(ButtonPos::Right, language.LocalizeText("STORY_COMPLETE_LETTER_HELP_RIGHT_BUTTON"),
                             leaveFor(LetterInfo::GotoShop));
    box->SetupPositiveButton(ButtonPos::Left, language.LocalizeText("STORY_COMPLETE_LETTER_HELP_LEFT_BUTTON"),
                             leaveFor(LetterInfo::GotoInventory));
    box->Show();
}

}

void AnnouncementPanel::Announce(std::string requirement, const ModalItemInfo& info, Action callback)
{
    requiredLovePointText->SetText(std::move(requirement));
    // Without a thumbnail the picture is left as it was.
    if (info.thumbnail)
        thumbnailImage->SetTexture(info.thumbnail);
    // Set in both cases, so a panel that showed a line before does not keep it for an item that
    // has no voice.
    serifText->SetActive(info.voice.has_value());
    if (info.voice)
    {
        // The text and the sound come from the same record, so what is read matches what is heard.
        serifText->SetText(info.voice->message_text);
        sound->PlayVoice(*info.voice);
    }
    onOpenCallback = std::move(callback);
    SetActive(true);
}

void ItemInfo::ShowLetterPopup(const ModalItemInfo& info, Action callback)
{
    ShowPopup(ForLetter, info, std::move(callback));
}

void ItemInfo::ShowCardPopup(const ModalItemInfo& info, Action callback)
{
    ShowPopup(ForCard, info, std::move(callback));
}

void ItemInfo::ShowPopup(std::string_view requirementKey, const ModalItemInfo& info, Action callback)
{
    // The two love points count together. With 40 and 50 against 100 the sum is 90 and the button
    // shows; with 60 and 40 the requirement is met and it is hidden.
    buttonLovePointUp->SetActive(info.lovePointA + info.lovePointB < info.requiredLovePoint);
    Announce(language->Format(requirementKey, info.requiredLovePoint, info.progression), info, std::move(callback));
}

void ItemInfo::OnLovePointUpButton()
{
    ui->InputOK();
    // The scene changes after the dialog has closed, and the callback captures nothing from the
    // panel.
    frame->Close([] { Navigation::ItemSelect::ChangeScene(Navigation::ItemSelect::ItemType::LovePointAll); });
}

void LetterInfo::ShowLetterPopup(const ModalItemInfo& info, Action callback)
{
    Announce(language->Format(ForLetter, info.requiredLovePoint), info, std::move(callback));
}

void LetterInfo::OnHelpButton()
{
    ui->InputOK();
    // Both values are copied into the callback before the dialog closes. Reading `textModal` or
    // `onOpenCallback` inside it would reach into a panel that has gone.
    frame->Close([box = Ref(&*textModal), reopen = onOpenCallback] { ShowLetterHelp(box, reopen); });
}

void LetterInfo::GotoInventory()
{
    // Being static, this has no `ui` member and looks the manager up instead. Input is locked
    // before the scene change starts.
    Resolve<ICommonUIManager>().InputNG();
    Navigation::ItemBox::ChangeScene();
}

void LetterInfo::GotoShop()
{
    Resolve<ICommonUIManager>().InputNG();
    Navigation::ItemShop::ChangeScene();
}

}
