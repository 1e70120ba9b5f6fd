/*
 * Lays out the dialog for a received item: a line of text on top, then the picture, the name and
 * the description. Into connects each node to the content's field, which SetupToShow fills later.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/PartyEvent/PartyEventFirstPresentModalController.h"

namespace App::PartyEvent
{

using namespace Theme;

namespace
{

constexpr float ItemPictureSize = 180;

Node FirstPresentLayout(PartyEventFirstPresentModalContent& c)
{
    return DialogContent(Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.topInfoText),
                         Thumbnail(ItemPictureSize).Into(c.itemThumbnailImage), Heading().Into(c.itemName),
                         Body({}, {.color = Palette::Muted}).Into(c.itemText));
}

}

// The content is built hidden because it only serves as the source for the dialog frame.
Node PartyEventFirstPresentModalController::Make()
{
    return Build<PartyEventFirstPresentModalController>([](PartyEventFirstPresentModalController& c) {
        // The body is filled before the frame copies it.
        return Node().Name("PartyEventFirstPresent").Add(Build(FirstPresentLayout).Hidden().Into(c.modalContent));
    });
}

}
