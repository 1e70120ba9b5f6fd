/*
 * Builds the node tree of the stamina modal and fills the controller's references. The list picker
 * and the legal notice popup are real children, while the five dialog contents are registered as
 * templates.
 */
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/StaminaRecoverModal/StaminaRecoverModalController.h"

namespace App::CommonUI::StaminaRecoverModal
{

using namespace Theme;
using namespace ItemDialog;

namespace
{

// The row is built once as a template. The body starts without any rows, and grows to take the
// space that is left.
Node SelectLayout(ConfirmUseSelectModalContent& c)
{
    const Node row = Backed(ItemDetailContent::Make(Space::M), PanelKind::Cell);
    return DialogContent(Body("STAMINA_RECOVER_SELECT_ITEM_MESSAGE"))
        .Grow()
        .Into(c.infoContainer)
        .Template(c.itemDetailContent, row);
}

Node Gems(std::string_view labelKey, Ref<CommonText>& value)
{
    // Both gem rows grow, so the free and the purchased amount share the width of their line.
    return ValueRow(labelKey, Amount("common_icon_dia").Into(value)).Grow();
}

Node BuyLayout(ConfirmBuyStaminaItemModalContent& c)
{
    return DialogContent(Thumbnail(150).Into(c.thumbnailImage), Body("STAMINA_RECOVER_BUY_MESSAGE"),
                         Row({.spacing = Space::S}, Gems("FREE_GEM_TYPE", c.freePointCountText),
                             Gems("PURCHASE_GEM_TYPE", c.purchasePointCountText)),
                         CountRow("STAMINA_RECOVER_COUNT", c.numButton), ChangeList::Make().Into(c.changes));
}

// Takes the base class, which lets both modals use this one layout.
Node RecoverLayout(StaminaRecoverModalController& c)
{
    return Node()
        .Add(ListPicker().Into(c.listPicker), TokushohoPopupController::Make().Into(c.tokushohoPopup))
        .Template(c.useTemplate, ConfirmUseStaminaItemModalContent::Make())
        .Template(c.selectTemplate, Build(SelectLayout))
        .Template(c.buyTemplate, Build(BuyLayout))
        .Template(c.completeTemplate, CompleteItemConsumeModalContent::Make())
        .Template(c.shortageTemplate, PointShortageModalContent::Make());
}

}

Node StaminaRecoverModalController::Make()
{
    return Build(RecoverLayout);
}

Node PartyStaminaRecoverModalController::Make()
{
    // The type is named because the layout's parameter is the base class. Without it the node
    // would carry a plain `StaminaRecoverModalController`, with the normal kind.
    return Build<PartyStaminaRecoverModalController>(RecoverLayout);
}

}
