/*
 * Shows a still the player does not own, with its picture, name and a text on how to get it. Make
 * stores a content template; Show sets up an instance of it in a small modal, fills that instance
 * and only then opens the modal.
 */
#include "App/Collection/UnAcquiredStillModalController.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::Collection
{

namespace
{

Node ContentLayout(UnAcquiredStillModalContentItem& c)
{
    const Node texts = Column({.spacing = Space::XS},
                              Theme::Heading({}, {.size = 28, .align = TextAnchor::MiddleLeft}).Into(c.NameText),
                              Theme::Paragraph({}, {.color = Palette::Muted}).Into(c.GetText));
    return Theme::DialogContent(Row({.spacing = Space::M}, Theme::Thumbnail(140).Into(c.StillImage), texts.Grow()));
}

}

Node UnAcquiredStillModalController::Make()
{
    return Build<UnAcquiredStillModalController>(
        [](UnAcquiredStillModalController& c) { return Node().Template(c.baseContentObject, Build(ContentLayout)); });
}

void UnAcquiredStillModalController::Show(const std::string& stillName, const std::string& getText, TexturePtr picture)
{
    // Input is blocked before the modal is put together, so a second tap cannot start another Show
    // meanwhile.
    ui->InputNG();
    commonModalController->SetupBegin(ButtonLayout::None,
                                      language->LocalizeText("COLLECTION_STILL_UNACQUIRED_MODAL_TITLE"),
                                      {.showCloseButton = true, .orderInLayer = 0});
    // The texts and picture go to this instance and not to baseContentObject, which remains the
    // blank pattern for the next call.
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Small, baseContentObject);
    instantiatedContent->StillImage->SetTexture(std::move(picture));
    instantiatedContent->NameText->SetText(stillName);
    instantiatedContent->GetText->SetText(getText);
    commonModalController->Show();
}

}
