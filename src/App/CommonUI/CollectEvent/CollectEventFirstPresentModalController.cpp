/*
 * Shows the item that a player receives on entering a collect event. SetupToShow is a coroutine:
 * it sets up the frame, loads the texture package and the picture, fills the body and only then
 * shows the dialog, so nothing appears half loaded. The button leads to Close, which hands the
 * caller's action to the shared frame.
 */
#include "App/CommonUI/CollectEvent/CollectEventFirstPresentModalController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::CollectEvent
{

Routine CollectEventFirstPresentModalController::SetupToShow(std::string imageFilename, std::string collectItemName,
                                                             int collectItemCount, std::string collectItemDescription,
                                                             std::string bottomInfo, Action closeAction)
{
    commonModalController->SetupBegin(ButtonLayout::OneP1, languageManager->LocalizeText(LocalizeKey::ModalTitle));
    commonModalController->SetupPositiveButton(ButtonPos::Center,
                                               languageManager->LocalizeText(LocalizeKey::ButtonText),
                                               Guard(this, [this, closeAction] { Close(closeAction); }));

    // Only what this dialog loaded itself is left to go with the next load: the page below may hold the rest.
    const std::vector<Package> own = packageDataManager->NotLoaded(usePackageList);
    // The list above has to be taken before this load, because afterwards the packages loaded here
    // would no longer count as missing.
    co_await packageDataManager->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});
    // Queued rather than done at once, since the picture is still to be read from the package just
    // below.
    packageDataManager->UnloadPackage(own, /*isQueue=*/true);
    if (const auto items = packageDataManager->FindPackage(Package::TextureItem))
        co_await items->LoadTexture(modalContent->itemThumbnailImage, imageFilename + ".png");

    modalContent->itemName->SetText(collectItemName);
    modalContent->itemText->SetText(collectItemDescription);
    // The item name is the text's first argument and the count its second.
    modalContent->topInfoText->SetText(
        languageManager->Format(LocalizeKey::TopText, collectItemName, std::to_string(collectItemCount)));
    modalContent->bottomInfoText->SetText(bottomInfo);
    commonModalController->SetupViewContent(ModalSize::Middle, modalContent);
    commonModalController->Show();
}

void CollectEventFirstPresentModalController::Close(Action action)
{
    commonModalController->Close(std::move(action));
}

}
