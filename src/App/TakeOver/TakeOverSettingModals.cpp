/*
 * Implements the dialogs around registering a take-over password, and the copying of the id. The
 * finish dialog and the copy message call each other in turn through their close actions, until
 * the player closes the finish dialog without copying.
 */
#include "App/TakeOver/TakeOverSettingModals.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Platform/Clipboard.h"

namespace App::TakeOver
{

void CopyTakeOverId(const std::string& takeOverId, Action onClosed)
{
    using Key = TakeOverSettingRegistFinishModalController::LocalizeKey;
    auto& language = LanguageManager::Instance();
    Resolve<TextModalController>().ShowMessage(ModalSize::Small, language.LocalizeText(Key::IdCopyEndModalTitle),
                                               language.LocalizeText(Key::IdCopyEndModalMessage), std::move(onClosed));
    Resolve<Platform::IClipboard>().SetText(takeOverId);
}

Routine TakeOverSettingRegistBonusModalController::Show()
{
    commonUIManager->InputNG();
    frame->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::Title), {.showCloseButton = true});
    // The picture goes into the view returned here, not into `content`, and is awaited before Show
    // so that the dialog appears with it.
    const auto view = frame->SetupViewContent(ModalSize::Middle, content);

    co_await packageDataManager->LoadPackageCoroutine({Package::TextureTakeOver});
    packageDataManager->UnloadPackage({Package::TextureTakeOver}, true);
    // Without the package the dialog is still shown, just without loading a picture.
    if (const auto package = packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureTakeOver>())
        co_await package->LoadTakeOverRegistBonus(view->thumbnail);
    frame->Show();
}

void TakeOverSettingRegistFinishModalController::Show(const std::string& takeOverId, Action onClosed)
{
    // Reset on each showing; otherwise a plain close after an earlier copy would count as another
    // copy.
    isCopied = false;
    idText->SetText(takeOverId);
    frame->SetupBegin(
        ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::Title),
        {.showCloseButton = true,
         .closeEndAction = Bind(this, &TakeOverSettingRegistFinishModalController::OnCloseEnd, takeOverId, onClosed)});
    frame->SetupViewContent(ModalSize::Middle, content);
    frame->Show();
}

void TakeOverSettingRegistFinishModalController::OnClickIdCopy()
{
    // Only notes the wish. The copy itself follows in OnCloseEnd, once this dialog has closed.
    isCopied = true;
    frame->Close();
}

void TakeOverSettingRegistFinishModalController::OnCloseEnd(const std::string& takeOverId, const Action& onClosed)
{
    // After a copy, `onClosed` is not run but passed on to the next Show, so it survives any
    // number of copies.
    if (isCopied)
        CopyTakeOverId(takeOverId, Bind(this, &TakeOverSettingRegistFinishModalController::Show, takeOverId, onClosed));
    else
        Invoke(onClosed);
}

}
