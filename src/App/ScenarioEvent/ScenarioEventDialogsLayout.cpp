/*
 * Builds the node trees for using event items: the row of one item, the list to pick from, the
 * confirmation and the completion. Into binds a built widget to a field of the controller or
 * content, and the flow code fills the dialogs through those fields. The dialog bodies are
 * registered as templates, which the modal controller hands to its frame as it sets up each step.
 */
#include "App/Common/UI/Frames.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/ScenarioEvent/ScenarioEventItemUseController.h"

namespace App::ScenarioEvent
{

using namespace Theme;

namespace
{

// The attention caption is bound twice, as the text to fill and as the object to show or hide, so
// both fields refer to one node.
Node ItemRowLayout(ScenarioEventItemUseDetailContent& c)
{
    const Node texts = Column({.spacing = Space::XS}, Label({}, {.bold = true}).Into(c.itemNameText),
                              Row({.spacing = Space::S},
                                  Label("USER_ITEM_COUNT", {.size = TypeSize::Caption, .color = Palette::Muted}),
                                  Value({}, {.color = Palette::Bronze}).Into(c.itemCountText)),
                              Paragraph({}, {.size = 22, .color = Palette::Muted}).Into(c.descriptionText),
                              // Outside a fever the fever item keeps the template's state: no attention.
                              Caption({}, {.color = Palette::Warning, .align = TextAnchor::UpperLeft})
                                  .Hidden()
                                  .Into(c._attentionText)
                                  .Into(c._attentionObject));
    // The texts take the width left between the thumbnail and the button, whose width is fixed at
    // 132.
    return Backed(Row({.spacing = Space::M, .padding = Space::M}, Thumbnail().Into(c.thumbnailImage), texts.Grow(),
                      SmallButton("ITEM_BOX_USE_CONSUME").Width(132).Name("Use").Into(c.itemUseButton)),
                  PanelKind::Cell);
}

Node SelectLayout(ConfirmScenarioEventUseSelectModalContent& c)
{
    // The items read from the top, whatever room is left below them.
    return DialogContent(Body().Into(c._messageText), Column({.spacing = Space::S}).Into(c._infoContainer),
                         Spacer().Grow())
        .Template(c._itemDetailContent, Build(ItemRowLayout));
}

}

Node ScenarioEventItemUseModalController::Layout(ScenarioEventItemUseModalController& c)
{
    // The list picker is a child of the modal itself, while the three dialog bodies are templates.
    return Node()
        .Add(ListPicker().Into(c.listPicker))
        .Template(c.confirmContent, CommonUI::ItemDialog::ConfirmScenarioEventUseItemModalContent::Make())
        .Template(c.selectContent, Build(SelectLayout))
        .Template(c.completeContent, CommonUI::ItemDialog::CompleteScenarioEventItemConsumeModalContent::Make());
}

Node ScenarioEventItemUseModalController::Make()
{
    return Build<ScenarioEventItemUseModalController>(Layout);
}

Node ScenarioEventItemUseController::Make()
{
    return Build<ScenarioEventItemUseController>([](ScenarioEventItemUseController& c) {
        return Node().Add(ScenarioEventItemUseModalController::Make().Into(c.modal));
    });
}

}
