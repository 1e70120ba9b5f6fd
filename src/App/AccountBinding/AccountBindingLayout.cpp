/*
 * Builds the node trees of the account binding scene and of its dialog. The Into calls tie nodes
 * to fields of the controllers, which later write texts and toggle parts through those fields.
 * ServiceRow wires the bind buttons to OnClickBinding, and the modal is built by its own Make and
 * added to the same screen.
 */
#include "App/AccountBinding/AccountBindingSceneController.h"
#include "App/Common/UI/UI.h"

namespace App::AccountBinding
{

namespace
{

using Common::Account::BindingType;
using Key = AccountBindingSceneController::LocalizeKey;

/// The account card, ticked.
Node BoundMark()
{
    const Node tick =
        Stack(Picture("shape_circle").Tint(Palette::Rose).Size(68), Theme::Glyph("glyph_check", 40, Color::White()))
            .Anchor(Corner::BottomRight, {-12, 20});
    return Stack(Picture("shape_glow").Tint(Palette::Blush).Fill(), Theme::Icon("icon_profile", 190), tick).Size(280);
}

Node ModalLayout(AccountBindingSceneModalController& c)
{
    const Node email = Theme::Body({}, {.color = Palette::Rose, .bold = true, .singleLine = true}).Into(c.emailText);
    const Node confirm =
        Theme::DialogContent(Theme::Body("ACCOUNT_BINDING_CONFIRM_MESSAGE"), Theme::Panel(PanelKind::Inset, email),
                             Theme::Caption("ACCOUNT_BINDING_CONFIRM_ATTENTION", {.color = Palette::Warning}));
    // Both contents are registered as templates; ShowConfirm and ShowFinish hand one of them to
    // the frame when a dialog is needed.
    return Node()
        .Template(c.confirmContent, confirm)
        .Template(c.finishContent,
                  Theme::DialogContent(BoundMark().Into(c.finishMark), Theme::Body().Into(c.finishText)));
}

Node ServiceRow(AccountBindingSceneController& c, Common::Account::ServiceRow& row, BindingType type)
{
    const Node node = ServiceRowLayout(row, type);
    // The row's layout comes first, since bindButton is used here. The type is bound into the
    // callback, so both rows share one handler.
    row.bindButton->onClick.Wire(Bind(&c, &AccountBindingSceneController::OnClickBinding, type));
    return node;
}

}

Node AccountBindingSceneModalController::Make()
{
    return Build(ModalLayout);
}

Node AccountBindingLayout(AccountBindingSceneController& c)
{
    // Facebook and Google get a row with a button, Apple only two captions, of which ShowAccount
    // shows one. The texts start in their unbound wording and are replaced when the account turns
    // out to be bound.
    const Node panel = Theme::Panel(
        PanelKind::Ornate, Theme::Icon("icon_profile", 110),
        Theme::Body(Key::DescriptionNotBinded).Into(c.descriptionText),
        Theme::ValueRow("ACCOUNT_BINDING_NICKNAME", Theme::Value().Into(c.nicknameText)),
        Theme::ValueRow("ACCOUNT_BINDING_FRIEND_SEARCH_CODE", Theme::Value().Into(c.friendSearchCodeText)),
        Theme::Divider(), ServiceRow(c, c.facebook, BindingType::Facebook),
        ServiceRow(c, c.google, BindingType::Google),
        Theme::Caption("ACCOUNT_BINDING_APPLE_SUPPORTED").Into(c.appleBindingSupport),
        Theme::Caption("ACCOUNT_BINDING_APPLE_NOT_SUPPORTED").Into(c.appleBindingNotSupport),
        Theme::Paragraph(Key::AttentionNotBinded, {.size = 22, .color = Palette::Muted}).Into(c.attentionText),
        Spacer(Space::XS));
    return Theme::Screen(Backdrop::Harbour, Column({.justify = Justify::Center}, panel))
        .Add(AccountBindingSceneModalController::Make().Into(c.modal));
}

}
