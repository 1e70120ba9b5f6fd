/*
 * Shows first-time tutorials and letters through the dialogs that StoryDialogs holds above the
 * host. A first tutorial runs as a chain: the character's introduction, the offer of a guide page,
 * the saving of the flag, and then the page or the end callback. Reading a letter asks the server
 * first and opens the popup on success. Callbacks that run later are bound to the host with Guard.
 */
#include "App/StoryScene/StoryConst.h"

#include "App/Common/Api/Request/CollectionRequests.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/UI/UI.h"
#include "App/StoryScene/StoryDialogs.h"
#include "Vestra/User/UserConfig.h"

namespace App::StoryScene::StoryConst
{
namespace
{

constexpr FirstTutorial LetterTutorial{
    .type = FirstTutorialType::StoryListLetter,
    .introduction = {"LETTER_TUTORIAL_MODAL_TITLE", "LETTER_TUTORIAL_COMMON_MODAL_TEXT", "10", "10_tutorial_264"},
    .offer = "LETTER_TUTORIAL_MODAL_TEXT",
    .offerSize = ModalSize::Small,
    .page = {UrlConst::Name::TutorialLetterUrl, "LETTER_TUTORIAL_WEBVIEW_MODAL_TITLE"}};

constexpr FirstTutorial CardTutorial{
    .type = FirstTutorialType::StoryListCard,
    .introduction = {"CARD_TUTORIAL_MODAL_TITLE", "CARD_TUTORIAL_COMMON_MODAL_TEXT", "9", "9_tutorial_264"},
    .offer = "CARD_TUTORIAL_MODAL_TEXT",
    .offerSize = ModalSize::Small,
    .page = {UrlConst::Name::TutorialStoryCardUrl, "CARD_TUTORIAL_WEBVIEW_MODAL_TITLE"}};

std::string Localize(std::string_view key)
{
    return LanguageManager::Instance().LocalizeText(key);
}

// Takes its arguments by value because the coroutine goes on after the caller has returned; the
// modal has to finish Init before it is filled.
Routine Introduce(Ref<TutorialInfoModalController> modal, Introduction introduction, Action onNext)
{
    co_await modal->Init();
    modal->SetUpToShow(
        {Localize(introduction.title), Localize(introduction.message), introduction.charaCd, introduction.voiceCd},
        onNext);
}

void OfferGuidePage(Ref<Component> host, const FirstTutorial& tutorial, const Action& onEnd)
{
    // Wraps an answer so that input is blocked, the flag is saved, and the given step runs from
    // the save's callback. The outer lambda captures by reference because it is used only within
    // this call; the inner one copies what it needs, as it runs when a button is pressed.
    const auto saveThen = [&](const Action& next) {
        return Guard(host, [host, type = tutorial.type, next] {
            Resolve<ICommonUIManager>().InputNG();
            Resolve<TutorialFirstInfoManager>().Save(type, Guard(host, [next] { Invoke(next); }));
        });
    };
    // Both buttons go through saveThen, so skipping the page also counts as having seen the
    // tutorial. The [=] copies the whole tutorial, not the reference to it.
    Resolve<TextModalController>().ShowMessageTwoButton(
        tutorial.offerSize, Localize(tutorial.introduction.title), Localize(tutorial.offer), Localize("LOOK"),
        Localize("SKIP"), saveThen([=] { ShowGuidePage(host, tutorial.page, onEnd); }), saveThen(onEnd));
}

// Owns its copy of the letter, which is still needed after the wait for the server.
Routine ReadLetter(Ref<Component> host, Letter letter)
{
    Resolve<ICommonUIManager>().InputNG();
    Api::LetterReadRequest request;
    co_await request.Request(letter.UserLetterID);
    // A letter whose request failed is not opened, so what the player sees as read is read on the
    // server too.
    if (request.IsSucceeded())
        ShowLetterModal(host, letter);
}

}

void ShowIntroduction(Ref<Component> host, const Introduction& introduction, Action onNext)
{
    host->StartRoutine(Introduce(StoryDialogs::Of(*host).tutorialInfoModal, introduction, std::move(onNext)));
}

void ShowGuidePage(Ref<Component> host, const GuidePage& page, Action onCloseEnd)
{
    StoryDialogs::Of(*host).webViewModal->ShowSitePage(page.url, page.title, std::move(onCloseEnd));
}

void ShowFirstTutorial(Ref<Component> host, const FirstTutorial& tutorial, Action onEnd)
{
    // The tutorial is copied into the callback, as the offer comes after the introduction, when
    // the caller's reference may be gone.
    ShowIntroduction(host, tutorial.introduction, Guard(host, [=] { OfferGuidePage(host, tutorial, onEnd); }));
}

void ShowTutorialLetterModal(Ref<Component> host, Action onEnd)
{
    ShowFirstTutorial(std::move(host), LetterTutorial, std::move(onEnd));
}

void ShowTutorialCardModal(Ref<Component> host, Action onEnd)
{
    ShowFirstTutorial(std::move(host), CardTutorial, std::move(onEnd));
}

void SendReadLetter(Ref<Component> host, Letter letter)
{
    host->StartRoutine(ReadLetter(host, std::move(letter)));
}

// Sends nothing to the server. A letter that still has to be marked as read goes through
// SendReadLetter.
void ShowLetterModal(Ref<Component> host, const Letter& letter)
{
    StoryDialogs::Of(*host).letterPopup->Show({.title = letter.LetterTitle,
                                               .date = LetterDetail::DateText(letter.ReceiptDate),
                                               .userName = Vestra::User::UserConfig::GetPlayerName(),
                                               .message = letter.LetterText,
                                               .charaCd = letter.CharaCd});
}

}
