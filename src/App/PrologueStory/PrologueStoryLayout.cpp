/*
 * Builds the scene's node tree as two templates, the story player and the completion screen, which
 * the scene controller instantiates when their turn comes. CompleteLayout also hands its nodes to
 * the completion controller's fields through Into, so that controller can reach them later.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/PrologueStory/PrologueStoryCompleteController.h"
#include "App/PrologueStory/PrologueStoryPlayController.h"

namespace App::PrologueStory
{

using namespace Theme;

namespace
{

Node CompleteLayout(PrologueStoryCompleteController& c)
{
    // The next button and the partner button share this action, so the handler cannot tell from
    // the call which of them was tapped.
    const Action goOn = Bind(&c, &PrologueStoryCompleteController::OnClickGotoNextSceneButton);
    const Node skipAndNext = Row({.spacing = Space::M, .justify = Justify::Center},
                                 Theme::Button("PROLOGUE_SKIP_BUTTON", ButtonKind::Negative)
                                     .Name("Skip")
                                     .OnClick(Bind(&c, &PrologueStoryCompleteController::OnClickSkipButton)),
                                 Theme::Button("PROLOGUE_NEXT_BUTTON").Name("Next").OnClick(goOn));
    const Node partner = Theme::Button("PROLOGUE_PARTNER_BUTTON", {.size = ButtonSize::Large}).Name("ChoosePartner");
    const Node keepsake = Panel(PanelKind::Ornate, Thumbnail(560).Into(c.completeImage),
                                SectionTitle().Into(c.chapterCountText), Body().Into(c.readEndText));

    return Theme::Screen({.backdrop = Backdrop::Harbour, .header = false, .footer = false},
                         Column({.spacing = Space::L, .justify = Justify::Center},
                                StoryCompleteHeader::Make().Into(c.storyCompleteHeader), keepsake,
                                skipAndNext.Into(c.skipNextButtons), partner.OnClick(goOn).Into(c.partnerChangeButton))
                             .Into(c.completeMenu));
}

}

Node PrologueStoryLayout(PrologueStorySceneController& c)
{
    // The templates land in the controller's own two fields, and PlayTicket and ShowCompleteTicket
    // make their instances from these.
    return Node()
        .Template(c.prologuePlay, Build<PrologueStoryPlayController>(StoryPlayerLayout))
        .Template(c.prologueComplete, Build(CompleteLayout));
}

}
