/*
 * Builds the node tree of the gem product's bonus dialog. Make puts the content into the
 * controller as a template beside the frame, and the content in turn carries the row as a
 * template, which the controller copies once per bonus.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/GemPresentList/GemPresentListModalController.h"

namespace App::CommonUI::GemPresentList
{

namespace
{

Node RowLayout(GemPresentItemDetailContent& c)
{
    const Node texts =
        Column({.spacing = Space::XS}, Theme::Label({}, {.bold = true}).Into(c.itemNameText),
               Theme::Paragraph({}, {.size = TypeSize::Caption, .color = Palette::Muted}).Into(c.itemDescriptionText));
    return Theme::Backed(
        Row({.spacing = Space::M, .padding = Space::M}, Theme::Thumbnail().Into(c.itemThumbnailImage), texts.Grow()),
        PanelKind::Cell);
}

// The ribbon with the product's name stands outside the scroll area, so it stays in place while
// the rows move. The column starts empty and is bound as infoContainer, the parent for the rows.
Node ContentLayout(GemPresentListModalContent& c)
{
    return Theme::DialogContent(Theme::Ribbon().Into(c.gemPresentProductNameText),
                                Theme::ScrollArea(Column({.spacing = Space::S}).Into(c.infoContainer)).Grow())
        .Grow()
        .Template(c.gemPresentItemDetailContent, Build(RowLayout));
}

}

Node GemPresentListModalController::Make()
{
    return Build<GemPresentListModalController>([](GemPresentListModalController& c) {
        return Node()
            .Fill()
            .Add(ModalFrame().Into(c.commonModalController))
            .Template(c.gemPresentListModalContentObject, Build(ContentLayout));
    });
}

}
