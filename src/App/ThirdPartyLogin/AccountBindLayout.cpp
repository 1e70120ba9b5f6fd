/*
 * Builds the account binding screen and its five dialogs, and connects their buttons to the
 * controllers. Every dialog goes through the same frame and starts hidden. Into stores the built
 * parts in the controllers' references, so a dialog has to be built before another one can be hung
 * onto it. Texts without a key here are left empty for the controllers to fill in.
 */
#include "App/Common/UI/UI.h"
#include "App/ThirdPartyLogin/AccountBindControl.h"

namespace App::ThirdPartyLogin
{

namespace
{

using Vestra::CommonUI::Modal;

Node Attention(std::string_view key = {})
{
    return Theme::Caption(key, {.color = Palette::Warning});
}

// Binds the heading to `c.title` even when the key is empty, so a controller can set the title
// later.
template <NodeChild... Children>
Node Dialog(AccountModal& c, std::string_view titleKey, const Children&... children)
{
    const Node panel = Theme::PopupPanel(Theme::Heading(titleKey).Into(c.title), Theme::Divider(), children...);
    // The scrim is added before the panel and covers the whole area, so the panel lies over it.
    return Node().Fill().Alpha(1).Hidden().Add(Theme::Scrim(), panel);
}

/// A message, whose account it is about, a warning, and two answers.
Node Question(AccountModal& c, std::string_view attentionKey, Action onCancel, Action onExecute)
{
    // The title key is empty, as are the message and the player info; only the warning may come
    // with a key.
    return Dialog(c, {}, Theme::Body().Into(c.messageText),
                  Theme::Panel(PanelKind::Inset, Theme::Body().Into(c.playerInfoText)),
                  Attention(attentionKey).Into(c.attentionText),
                  Row({.spacing = Space::M, .justify = Justify::Center},
                      Theme::Button("CANCEL", ButtonKind::Negative).Name("Cancel").OnClick(std::move(onCancel)),
                      Theme::Button("DECIDE").Name("Execute").OnClick(std::move(onExecute))));
}

// Takes the base type, which lets one function build both the bind and the unbind dialog.
Node ConfirmLayout(AccountConfirmModal& c)
{
    // Cancel just closes the dialog, whereas the exists dialog has a cancel handler of its own.
    return Question(c, "ACCOUNT_BIND_INFO_ATTENTION", Bind(&c, &Modal::Close),
                    Bind(&c, &AccountConfirmModal::OnClickExecute));
}

Node ExistsLayout(AccountBindExistsModalControl& c)
{
    return Question(c, {}, Bind(&c, &AccountBindExistsModalControl::OnClickCancel),
                    Bind(&c, &AccountBindExistsModalControl::OnClickContinue));
}

Node ResultLayout(AccountBindResultModalControl& c)
{
    return Dialog(c, {}, Theme::Body().Into(c.messageText),
                  Theme::Button("OK").Name("Ok").OnClick(Bind(&c, &AccountBindResultModalControl::OnClickOk)));
}

Node SelectLayout(AccountBindSelectModalControl& c)
{
    const auto service = [&](BindType type) {
        // The key is empty because the label is a service name, set directly as text on the next
        // line instead of being looked up.
        const Node button = Theme::Button({}, ButtonKind::Sub).Name(ServiceName(type));
        button.Get<CommonButton>()->SetText(ServiceName(type));
        // The type is bound into the click action, so the three buttons share one handler.
        return button.OnClick(Bind(&c, &AccountBindSelectModalControl::AccountBindConfirm, type));
    };
    // `attentionText` holds the description in this dialog, not a warning. The Apple button is
    // built like the others but stays hidden.
    return Dialog(c, "CONFIG_HELP_MENU_TITLE_BIND_ACCOUNT",
                  Theme::Body("ACCOUNT_BIND_DESCRIPTION1").Into(c.attentionText), service(BindType::Facebook),
                  service(BindType::Google), service(BindType::Apple).Hidden(),
                  Theme::Button("CANCEL", ButtonKind::Negative).Name("Cancel").OnClick(Bind(&c, &Modal::Close)));
}

Node Dialogs(AccountBindControl& c)
{
    // These two come first: the dialogs below are stored in fields of the controllers that are
    // bound here.
    const Node bind = Build<AccountBindConfirmModalControl>(ConfirmLayout).Name("BindConfirm").Into(c.bindConfirmModal);
    const Node unbind =
        Build<AccountUnbindConfirmModalControl>(ConfirmLayout).Name("UnbindConfirm").Into(c.unbindConfirmModal);
    const Node exists = Build(ExistsLayout).Name("BindExists").Into(c.bindConfirmModal->existsModal);
    // One result dialog serves both binding and unbinding, so each of the two controllers gets a
    // reference to it.
    const Node result = Build(ResultLayout)
                            .Name("BindResult")
                            .Into(c.bindConfirmModal->resultModal)
                            .Into(c.unbindConfirmModal->resultModal);
    const Node select = Build(SelectLayout).Name("BindSelect");
    // The select dialog is not kept in `c`; it is given the bind dialog so that a chosen service
    // can lead on to it.
    select.Get<AccountBindSelectModalControl>()->confirmModal = c.bindConfirmModal;
    return Node().Add(bind, unbind, exists, result, select);
}

}

Node AccountBindLayout(AccountBindControl& c)
{
    const Node panel =
        Theme::Panel(PanelKind::Ornate, Theme::Icon("icon_config", 110), Theme::Body().Into(c.descriptionText),
                     Theme::Panel(PanelKind::Inset, Theme::Label().Into(c.nicknameText),
                                  Theme::Label().Into(c.friendSearchCodeText)),
                     Attention("ACCOUNT_BIND_INFO_ATTENTION").Into(c.attentionText), Theme::Divider(),
                     ServiceRowLayout(c.facebook, BindType::Facebook), ServiceRowLayout(c.google, BindType::Google),
                     ServiceRowLayout(c.apple, BindType::Apple).Into(c.appleRow),
                     Theme::Button("BACK", ButtonKind::Negative)
                         .Name("BackToTitle")
                         .OnClick(Bind(&c, &AccountBindControl::OnClickBackToTitle)));
    // The dialogs are added to the screen itself, not to the column, so they take no part in its
    // centered layout.
    return Theme::Screen(Backdrop::Paper, Column({.justify = Justify::Center}, panel)).Add(Dialogs(c));
}

}
