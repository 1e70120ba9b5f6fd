/*
 * Builds the card award screen: background picture, heading, list of rewards and popups. The Into
 * calls hand the built elements to fields of the controller or of a cell, which is how
 * CardAwardSceneController reaches the parts that it fills later. The reward cell is built once,
 * as cellBase, and AddAwardCells copies it into cellParent for each row.
 */
#include "App/Card/CardAwardSceneController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"

namespace App::Card
{

using namespace Theme;

namespace
{

constexpr float CellHeight = 132;
constexpr float IconSize = 96;

// The level and the marks have fixed widths, 84 and 132, and the texts take what is left, so the
// columns line up from cell to cell.
Node AwardCellLayout(CardAwardSelectItem& c)
{
    const Node level = Column({.spacing = 0, .justify = Justify::Center},
                              Caption("CARD_AWARD_SCENE_LEVEL_TITLE", {.size = 18, .color = Palette::Bronze}),
                              Value({}, {.size = 34, .color = Palette::Bronze, .bold = true}).Into(c.cardLevel))
                           .Width(84);
    const Node icon = Stack(Backed(Stack(), PanelKind::Inset), RawPicture().Fill(6).Into(c.iconImage)).Size(IconSize);
    // Works only after the line above, whose Into fills iconImage.
    c.iconImage->SetFit(RawImage::Fit::Contain);
    const Node texts = Column({.spacing = Space::XS, .justify = Justify::Center},
                              Caption({}, {.size = 20, .color = Palette::Muted, .singleLine = true}).Into(c.awardTitle),
                              Label({}, {.size = TypeSize::Caption, .bold = true}).Into(c.awardInfo));
    // The three marks share one place. tap and getIcon start hidden and the lock does not, so a
    // cell looks locked until its content is set.
    const Node marks = Stack(Tag("CARD_AWARD_RECEIVABLE").Hidden().Into(c.tap),
                             Tag("CARD_AWARD_RECEIVED", Palette::Bronze).Hidden().Into(c.getIcon),
                             Row({.spacing = Space::XS}, Glyph("glyph_lock", 28, Palette::Muted),
                                 Caption("CARD_AWARD_LOCKED", {.size = 20, .color = Palette::Muted}))
                                 .Into(c.lockObject))
                           .Width(132);
    const Node row = Row({.spacing = Space::M, .padding = {Space::M, 0}}, level, icon, texts.Grow(), marks);
    const Node cell = Stack(AtlasPicture("commu", "commu_status_bg_1").Into(c.window), row).Height(CellHeight);
    return CellButton(cell).Into(c.button);
}

// Both texts are empty here; SetBg fills them, and the level's picture, once the data is loaded.
Node CardHeading(CardAwardSceneController& c)
{
    const Node level = Stack(RawPicture().Size(150, 48).Into(c.levelTitleImage),
                             Value({}, {.size = 30, .color = Color::White(), .bold = true, .onPicture = true})
                                 .Anchor(Corner::Right, {-8, 0})
                                 .Into(c.levelText));
    return Row({.spacing = Space::M, .padding = Space::M},
               Heading({}, {.size = TypeSize::Body, .color = Color::White(), .singleLine = true, .onPicture = true})
                   .Grow()
                   .Into(c.cardNameText),
               level);
}

}

Node CardAwardLayout(CardAwardSceneController& c)
{
    const Node background = RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); });
    // The base cell is hidden because it only serves for copying; AddAwardCells activates the
    // copies.
    const Node cells = Column({.spacing = Space::S}, Build(AwardCellLayout).Hidden().Into(c.cellBase));
    const Node list =
        Backed(Column({.spacing = Space::S, .padding = Space::M}, ScrollArea(cells.Into(c.cellParent)).Grow()),
               PanelKind::Glass);
    const Node content =
        Column({.spacing = Space::M, .justify = Justify::End},
               Backed(CardHeading(c), "shape_pill").Tint(Color::Rgb(0x3A2E3A, 0.7f)), list.Height(620));
    // The popups belong to the screen from the start, while the story player is a template that
    // OnSpecialStoryClick instantiates when a story is opened.
    return MainLayer()
        .Add(background.Into(c.bgImage), ScreenArea({.padding = Space::M}).Add(content))
        .Add(LetterDetailPopupController::Make().Into(c.letterDetailPopupController),
             CommonUI::EventBonus::EventBonusPopupController::Make().Into(c.collectEventBonusPopupController),
             TutorialInfoModalController::Make().Into(c.tutorialInfoModalController))
        .Template(c.playSavedStory, CommonStoryPlayerController::Make());
}

}
