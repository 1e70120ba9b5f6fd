/*
 * Fills and opens the dialog that lists a gem product's bonuses. GemPresentListModalInit sets up
 * the frame and adds the rows but does not open anything; Show does that afterwards, and Close
 * passes its action on to the frame.
 */
#include "App/CommonUI/GemPresentList/GemPresentListModalController.h"

#include "App/Common/UI/UI.h"
#include "Engine/Data/Format.h"

namespace App::CommonUI::GemPresentList
{

// A card with a count of 1 gives just its name and with 2 gives "name×2". Other types carry the
// count even at 1, as "name×1", and 1500 of them read "name×1,500".
std::string GemPresent::NameWithCount() const
{
    using Type = Api::PresentMst::Present::TypeCode;
    const bool isSingle = (present.type == Type::Card || present.type == Type::Avatar) && present.item_count < 2;
    // A count is written with its thousands' separator, as every number the game shows.
    return isSingle ? name : Format("{0}×{1:N0}", name, present.item_count);
}

// Rows appear in the order of the vector, and an empty vector leaves just the title and the
// product's name. Nothing keeps a reference to the arguments' containers after the call.
void GemPresentListModalController::GemPresentListModalInit(const std::string& productName,
                                                            const std::vector<GemPresent>& presents)
{
    commonModalController->SetupBegin(ButtonLayout::None,
                                      languageManager->LocalizeText("GEM_SHOP_PRESENT_ITEM_LIST_MODAL_TITLE"),
                                      {.showCloseButton = true});
    const auto content = commonModalController->SetupViewContent(ModalSize::Large, gemPresentListModalContentObject);
    content->gemPresentProductNameText->SetText(productName);
    for (const GemPresent& present : presents)
    {
        const auto row = Instantiate(content->gemPresentItemDetailContent, content->infoContainer);
        row->itemNameText->SetText(present.NameWithCount());
        row->itemDescriptionText->SetText(present.description);
        row->itemThumbnailImage->SetTexture(present.thumbnail);
    }
}

void GemPresentListModalController::Show()
{
    commonModalController->Show();
}

void GemPresentListModalController::Close(Action action)
{
    commonModalController->Close(std::move(action));
}

}
