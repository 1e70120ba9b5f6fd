/*
 * Fills and shows the tutorial dialogs on top of shared modal frames. The two picture dialogs
 * follow one path: begin the frame with its title and buttons, put a copy of the content template
 * in it, start loading the picture, then show. The copy is kept in a member, and its widgets can
 * be reached only after SetupViewContent has returned it. The skip dialog has text only and leaves
 * that order to its caller, who runs the setup steps one by one before Show.
 */
#include "App/ChangePartner/TutorialModals.h"

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Collection.h"

namespace App::ChangePartner::Modals
{

using Common::ResourceDataRequest::PackageTextureTutorial;

void TutorialOutlineModalController::SetupToShow(Action closeCallback)
{
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(ChangePartnerOutlineModalTitle),
                      {.showCloseButton = true, .closeEndAction = std::move(closeCallback)});
    instatntiateContent = frame->SetupViewContent(ModalSize::Large, tutorialOutlineModalContent);
    // The load is started, not awaited, so Show does not wait for the picture. With no package the
    // dialog still opens, with its title and close button.
    if (const auto package = packages->FindPackage<PackageTextureTutorial>())
        StartRoutine(package->LoadTutorialTexture(instatntiateContent->comic, FilePath));
    frame->Show();
}

void TutorialPrologueInductionModalController::SetupToShow(Action closeCallback, int storySeason, bool isHelp,
                                                           bool isInTutorial)
{
    const bool isFuture = storySeason == Api::CharaMst::StorySeasonNumber::Future;
    // Builds the text keys for one season: for Future, the part "TITLE" gives
    // "CHANGE_PARTNER_PROlLOGUE_INDUCTION_SEASON2_MODAL_TITLE". Any other season number takes the
    // SEASON1 texts and the first picture.
    const auto key = [isFuture](std::string_view part) {
        return fmt::format("CHANGE_PARTNER_PROlLOGUE_INDUCTION_{}_MODAL_{}", isFuture ? "SEASON2" : "SEASON1", part);
    };

    // Help mode has a close button and no "next"; otherwise it is the reverse, so the player has
    // to leave through a button that moves the story on.
    frame->SetupBegin(isHelp ? ButtonLayout::None : ButtonLayout::OneP1, language->LocalizeText(key("TITLE")),
                      {.showCloseButton = isHelp});
    _instatntiateContent = frame->SetupViewContent(ModalSize::Large, _tutorialPrologueInductionModalContent);
    if (const auto package = packages->FindPackage<PackageTextureTutorial>())
        StartRoutine(
            package->LoadTutorialTexture(_instatntiateContent->_image, isFuture ? Season2FilePath : Season1FilePath));

    // During the tutorial the button that leaves for the collection is hidden and gets no handler,
    // which keeps the player in the flow.
    _instatntiateContent->_button->Owner()->SetActive(!isInTutorial);
    if (!isInTutorial)
    {
        _instatntiateContent->_button->onClick.Add(
            this, Guard(this, [this] {
                // The scene change is handed to Close as its callback, so it follows the closing
                // of the dialog instead of racing it.
                Close([] { Navigation::CollectionSavedStory::ChangeScene(Api::CharaMst::CommonCharaCd, -1); });
            }));
    }
    if (!isHelp)
        frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText("CHANGE_PARTNER_GO_TO_NEXT"),
                                   std::move(closeCallback));

    _instatntiateContent->_messageText->SetText(language->LocalizeText(key("MESSAGE")));
    _instatntiateContent->_buttonText->SetText(language->LocalizeText(key("BUTTON")));
    frame->Show({.isFit = true});
}

void TutorialPrologueInductionModalController::Close(Action callback)
{
    frame->Close(std::move(callback));
}

void TutorialSkipModalController::SetupBegin()
{
    textModalController->SetupBegin(ButtonLayout::OneP1, language->LocalizeText("CHANGE_PARTNER_PROLOGUE_SKIP_TITLE"));
}

void TutorialSkipModalController::SetupViewContent()
{
    textModalController->SetupViewContent(ModalSize::Middle,
                                          language->LocalizeText("CHANGE_PARTNER_PROLOGUE_SKIP_MESSAGE"));
}

void TutorialSkipModalController::SetupButton(Action action)
{
    textModalController->SetupPositiveButton(ButtonPos::Center, language->LocalizeText("CHANGE_PARTNER_GO_TO_NEXT"),
                                             std::move(action));
}

void TutorialSkipModalController::Show()
{
    textModalController->Show();
}

void TutorialSkipModalController::Close(Action callback)
{
    textModalController->Close(std::move(callback));
}

}
