/*
 * Builds the cool-down dialog's node tree as a template under the controller: a picture, a panel
 * for the countdown and a line for the advert hint. Both texts start empty, and the controller
 * fills them when it opens the dialog.
 */
#include "App/CommonUI/FreeTicket/FreeTicketCoolDownModalController.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::CommonUI::FreeTicket
{

using namespace Theme;

namespace
{

Node ContentLayout(FreeTicketCoolDownModalContentItem& c)
{
    return DialogContent(
        Stack(Picture("shape_glow").Size(230).Tint(Palette::Blush).Overlay(), Picture("story_hourglass").Size(170)),
        Panel(PanelKind::Inset, Heading({}, {.color = Palette::Rose}).Into(c.currentCoolDownText)),
        Body({}, {.size = 26}).Into(c.adHintText));
}

}

Node FreeTicketCoolDownModalController::Make()
{
    return Build<FreeTicketCoolDownModalController>(
        [](auto& c) { return Node().Template(c.baseContentObject, Build(ContentLayout)); });
}

}
