/*
 * Lays out one row for a sign-in service: a glyph, the name above a status line, and a bind
 * button. The status text and the button are handed out through ServiceRow, so the caller can
 * update them.
 */
#include "App/Common/Account/ServiceRow.h"

#include "App/CommonUI/Theme/Theme.h"

namespace App::Common::Account
{

Node ServiceRowLayout(ServiceRow& row, BindingType type)
{
    const Node name = Theme::Label({}, {.bold = true});
    name.Get<CommonText>()->SetText(ServiceName(type));
    // Each row starts out as not bound, until the caller writes to emailText.
    const Node email = Theme::Label("ACCOUNT_BINDING_ACCOUNT_STATUS_DATA_NOT_BINDED",
                                    {.size = TypeSize::Caption, .color = Palette::Muted});
    const Node button = Theme::SmallButton("ACCOUNT_BINDING_BIND_BUTTON").Name(ServiceName(type));

    return Theme::Backed(Row({.spacing = Space::M, .padding = {Space::L, Space::M}},
                             Theme::Glyph("glyph_person", 48, Palette::Gold),
                             Column(name, email.Into(row.emailText)).Grow(), button.Into(row.bindButton)),
                         PanelKind::Cell);
}

}
