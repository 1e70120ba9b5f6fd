/*
 * Builds the backlog: a popup with a scrolling list and two buttons. The list starts empty, and
 * `RowLayout` is registered as the template from which `StoryTextLogModalController` gets its
 * rows.
 */
#include "App/CommonUI/Story/ReaderParts.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/Story/Driver/SystemDialogs/StoryTextLogCell.h"
#include "Vestra/Story/Driver/SystemDialogs/StoryTextLogModalController.h"

namespace App::CommonUI::Story
{
namespace
{

using Driver::StoryTextLogCell;
using Driver::StoryTextLogModalController;

Node RowLayout(StoryTextLogCell& c)
{
    // Letters of 26 with the same 20 to a line give a width of 26 * 20.25 = 526.5, so lines can
    // break where they did in the message window. The node fills two slots, one for the text area
    // and one for the text itself.
    const Node text = TextArea(c.textArea, 26, ReaderMetrics::LettersInLine).Into(c.messageText);
    const Node name = Theme::Heading({}, {.size = 27, .color = Palette::Rose, .singleLine = true}).Into(c.nameText);
    const Node voice = VoiceButton().OnClick(Bind(&c, &StoryTextLogCell::OnClickPlayVoiceButton)).Into(c.voiceButton);
    // The name sits in a row of its own that has a separate slot, so hiding that row takes its
    // padding away too. The voice button is anchored to the corner, outside the column's flow.
    return Column({.padding = {Space::S, 0, Space::S, 22}}, Theme::Rule().Into(c.separatorObj),
                  Row({.padding = {0, Space::M, 0, 0}}, name).Into(c.nameAreaObj), Spacer(20),
                  text.AlignSelf(Align::Start))
        .Name("Row")
        .Add(voice.Anchor(Corner::TopRight, {-Space::XS, -6}));
}

Node TextLogLayout(StoryTextLogModalController& c)
{
    // The scroll area has a fixed height of 900, so a long log scrolls and does not stretch the
    // popup.
    return Theme::PopupPanel(
               Theme::SectionTitle("STORY_READER_LOG"),
               Theme::ScrollArea(Column().Into(c.listViewParent)).Height(900).Into(c.scrollRect),
               Row({.spacing = Space::M, .justify = Justify::Center},
                   Theme::Button("BACK", ButtonKind::Negative)
                       .Name("Back")
                       .OnClick(Bind(&c, &StoryTextLogModalController::OnBackButton)),
                   Theme::Button("CLOSE").Name("Close").OnClick(Bind(&c, &StoryTextLogModalController::OnCloseButton))))
        .Name("TextLog")
        .Template(c.listViewCell, Build(RowLayout));
}

}

Node TextLogDialog()
{
    return Build(TextLogLayout);
}

}
