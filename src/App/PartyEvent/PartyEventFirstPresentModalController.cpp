/*
 * Fills and shows the dialog for one received item. SetupToShow sets the title and button, loads
 * the picture, writes the texts and only then hands the content to the frame, which copies it;
 * anything written to the content later would miss that copy.
 */
#include "App/PartyEvent/PartyEventFirstPresentModalController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"

namespace App::PartyEvent
{

// The texts are taken by value, as they are used after the coroutine has waited for the package
// and the picture.
Routine PartyEventFirstPresentModalController::SetupToShow(std::string title, std::string topInfo,
                                                           std::string imageFilename, std::string itemName,
                                                           std::string itemDescription, Action closeAction)
{
    frame->SetupBegin(ButtonLayout::OneP1, title);
    frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(LocalizeKey::ButtonText),
                               Guard(this, [this, closeAction] { Close(closeAction); }));

    // The page below holds the item pictures too: only what this dialog loaded itself goes with the next load.
    const std::vector<Package> own = packages->NotLoaded(usePackageList);
    // The list above has to be made before this load. If the page already holds the item package,
    // `own` is empty and the package stays; otherwise this dialog queues it for unloading.
    co_await packages->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});
    packages->UnloadPackage(own, /*isQueue=*/true);
    if (const auto items = packages->FindPackage(Package::TextureItem))
        co_await items->LoadTexture(modalContent->itemThumbnailImage, imageFilename + ".png");

    modalContent->itemName->SetText(itemName);
    modalContent->itemText->SetText(itemDescription);
    modalContent->topInfoText->SetText(topInfo);
    frame->SetupViewContent(ModalSize::Middle, modalContent->Owner());
    frame->Show();
}

void PartyEventFirstPresentModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

}
