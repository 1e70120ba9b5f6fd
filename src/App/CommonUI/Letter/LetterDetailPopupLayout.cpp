/*
 * Builds the letter popup: a frame of its own, and a template for the content with a paper sheet
 * above a close button. The text and picture widgets are bound to the content's Ref fields, which
 * LetterDetailPopupContentItem::Show fills. The controller hands the template to the frame when a
 * letter opens and writes to the instance it gets back.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"

namespace App::CommonUI
{

using namespace Theme;

namespace
{

Node ContentLayout(LetterDetailPopupContentItem& c)
{
    constexpr TextOptions handwriting{.size = TypeSize::Body, .align = TextAnchor::UpperLeft, .bold = false};
    const Node message = Heading({}, handwriting).Into(c.messageText);
    // Needs messageText to be bound already, so it has to follow the Into above.
    c.messageText->SetLineSpacing(1.2f);

    const Node heading =
        Column({.spacing = Space::XS, .justify = Justify::Center},
               Heading({}, {.size = 38, .align = TextAnchor::MiddleLeft, .singleLine = true}).Into(c.titleText),
               Label({}, {.size = TypeSize::Caption, .color = Palette::Muted}).Into(c.dateText));
    const Node addressee = Heading({}, {.size = 30, .color = Palette::Rose, .align = TextAnchor::MiddleLeft});
    // Only the addressee and the message scroll, within a fixed height of 620; the heading and the
    // sender's row stay in place however long the letter is.
    const Node sheet =
        Column({.spacing = Space::M, .padding = {62, 56, 62, 52}},
               Row({.spacing = Space::S}, heading.Grow(), Picture("letter_stamp").Size(168, 126)), Rule(),
               ScrollArea(Column({.spacing = Space::L}, addressee.Into(c.userNameText), message)).Height(620),
               Row({.justify = Justify::SpaceBetween}, Picture("letter_seal").Size(84),
                   RawPicture().Size(256, 64).Into(c.charaNameImage)));

    // The button calls the content, not the controller, because the content holds the close action
    // of the present letter, which may be the caller's own.
    return Column({.spacing = Space::L}, Backed(sheet, "letter_paper").Blocking(),
                  Theme::Button("CLOSE", ButtonKind::Negative)
                      .Name("CloseLetter")
                      .OnClick(Bind(&c, &LetterDetailPopupContentItem::OnClickCloseButton)))
        .Width(Metrics::DialogWidth)
        .Anchor(Corner::Center);
}

Node LetterPopupLayout(LetterDetailPopupController& c)
{
    return Node()
        .Add(Common::UI::PopupFrame().Into(c.commonPopupController))
        .Template(c.baseContentObject, Build(ContentLayout));
}

}

Node LetterDetailPopupController::Make()
{
    return Build(LetterPopupLayout);
}

}
