/*
 * Opens one letter in a popup frame and closes it again. Show starts a routine that blocks input,
 * prepares the frame, loads the picture of the sender's name, fills the content and only then
 * shows the frame. Close releases what was loaded, and OnClosed gives input back and runs the
 * caller's action.
 */
#include "App/CommonUI/Letter/LetterDetailPopupController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Vestra/User/StringExtension.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::CommonUI
{

using Common::ResourceDataRequest::PackageTextureChara;

std::string LetterDetail::DateText(std::int64_t receiptDate)
{
    namespace UnixTime = Vestra::Utilities::UnixTime;
    return UnixTime::ToCalendarDateTimeString(UnixTime::FromUnixTime(receiptDate));
}

void LetterDetailPopupContentItem::Show(const LetterDetail& letter, TexturePtr nameTexture, Action closeAction)
{
    titleText->SetText(letter.title);
    dateText->SetText(letter.date);
    userNameText->SetText(language->Format("COLLECTION_LETTER_DETAIL_POPUP_USER_NAME", letter.userName));
    messageText->SetText(letter.message);
    charaNameImage->SetTexture(std::move(nameTexture));
    onClose = std::move(closeAction);
}

// A closeAction given here has to call Close itself, or the package stays loaded and input stays
// blocked.
void LetterDetailPopupController::Show(LetterDetail letter, Action closeAction)
{
    StartRoutine(Open(std::move(letter), std::move(closeAction)));
}

Routine LetterDetailPopupController::Open(LetterDetail letter, Action closeAction)
{
    // The button and the back key close alike, giving up the pictures that the popup loaded and input with them.
    if (!closeAction)
        closeAction = Bind(this, &LetterDetailPopupController::Close, Action());
    // A tap while the name's picture loads would reach the screen beneath; the frame gives input back as it stands.
    ui->InputNG();
    // The action is copied, since the content's own button needs it further down.
    commonPopupController->SetupBegin({.closeAction = closeAction, .orderInLayer = 10});
    instantiatedContent = commonPopupController->SetupViewContent(baseContentObject);

    // Asked before loading, because afterwards the package would count as loaded either way. Close
    // unloads it only when this is true, leaving a package that was already there alone.
    isLoadPackageExec = !packages->IsLoadPackage(Package::TextureChara);
    if (isLoadPackageExec)
        co_await packages->LoadPackageCoroutine({Package::TextureChara}, {.isAutoUnload = true});
    // Without the package the letter still opens, only with no newly loaded name picture.
    if (const auto package = packages->FindPackage(Package::TextureChara))
        co_await package->LoadTexture(nameTexture, PackageTextureChara::GetLetterNamePath(letter.charaCd));

    // Done before the content is filled, which writes the message as it stands.
    letter.message = Vestra::User::StringExtension::ReplacePlayerName(letter.message, letter.userName);
    instantiatedContent->Show(letter, nameTexture, closeAction);
    commonPopupController->Show();
}

void LetterDetailPopupController::Close(Action action)
{
    if (isLoadPackageExec)
        packages->UnloadPackage({Package::TextureChara}, /*isQueue=*/true);
    commonPopupController->Close(Bind(this, &LetterDetailPopupController::OnClosed, std::move(action)));
}

void LetterDetailPopupController::OnClosed(const Action& action)
{
    nameTexture = nullptr;
    // Answers the InputNG in Open. It comes before the action, so an action that blocks input
    // again is not undone.
    ui->InputOK();
    Invoke(action);
}

bool LetterDetailPopupController::IsShowing() const
{
    return commonPopupController->IsShowing();
}

}
