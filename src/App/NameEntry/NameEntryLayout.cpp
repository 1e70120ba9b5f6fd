#include "App/Common/UI/UI.h"
#include "App/NameEntry/NameEntrySceneController.h"
#include "Engine/UI/InputField.h"

namespace App::NameEntry
{

namespace
{

Node EntryContentLayout(NameEntryModalContent& c)
{
    const Node field =
        Row({.spacing = Space::M}, Theme::TextField("NAME_ENTRY_PLACEHOLDER").Name("Name").Grow().Into(c.playerName),
            Theme::SmallButton("NAME_ENTRY_DEFAULT_BUTTON").Name("Default").Into(c.defaultButton));
    // The hint and the error share one place, so that the dialog keeps its size; above the field, so that a refusal
    // is read before the name that the field holds again.
    const Node hint = Stack(Theme::Caption("NAME_ENTRY_LETTER_SPEC").Into(c.letterSpecObject),
                            Theme::Caption({}, {.color = Palette::Warning}).Into(c.errorMessageText));
    return Theme::DialogContent(Theme::Icon("icon_letter", 140), Theme::Heading("NAME_ENTRY_QUESTION"),
                                Theme::Body("NAME_ENTRY_DESCRIPTION"), hint.Height(76), field);
}

Node EntryLayout(NameEntryModalController& c)
{
    return Node().Template(c.nameEntryContent, Build(EntryContentLayout));
}

Node ConfirmLayout(ConfirmNameModalController& c)
{
    const Node name = Theme::Title({}, {.color = Palette::Rose, .singleLine = true}).Into(c.userNameText);
    c.userNameText->EditStyle().richText = false;
    return Node().Template(c.confirmNameContent,
                           Theme::DialogContent(name, Theme::Divider(), Theme::Body("NAME_ENTRY_CONFIRM")));
}

}

Node NameEntryLayout(NameEntrySceneController& c)
{
    return Theme::Screen(Backdrop::Dusk)
        .Add(Build(EntryLayout).Into(c.nameEntry), Build(ConfirmLayout).Into(c.confirmName), Node().With(c.startStory));
}

}
