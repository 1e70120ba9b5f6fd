/*
 * Lays out the scrolling list of characters, with its tutorial and web dialogs. The cell is
 * registered as a template, and the scene controller copies it into the list's column for each
 * character.
 */
#include "App/CommonUI/CommuGauge/CommuLevelGauge.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/Commu/CommuListCellItem.h"
#include "App/Commu/CommuListSceneController.h"
#include "Engine/Animation/Animator.h"

namespace App::Commu
{

using namespace Theme;

namespace
{

// Width over height: a cell 660 wide is 180 high.
constexpr float PictureAspect = 660.0f / 180;

Node LevelHeart(CommuListCellItem& c)
{
    // The first and last keys are equal, so the loop has no jump.
    const Clip bob = Clip("Bob", 1.2f).Track("", Property::OffsetY, {{0, 0}, {0.6f, 6}, {1.2f, 0}}).Loop();
    // Hidden at first; `Setup` of the cell shows it for a character with a level-up to show.
    const Node levelUp = Tag("COMMU_GAUGE_LEVEL_UP", Palette::Bronze).Anchor(Corner::Top, {0, 18}).Overlay();
    levelUp.With<Animator>([&](Animator& animator) { animator.Add(bob); });
    return CommuLevelHeart(c.levelText).Add(levelUp.Hidden().Into(c.levelUpObject));
}

Node CellLayout(CommuListCellItem& c)
{
    const Node banner = Stack(RawPicture().Into(c.buttonImage), LevelHeart(c).Anchor(Corner::Right, {-Space::L, -6}));
    return Tappable(banner.Aspect(PictureAspect)).Into(c.button);
}

}

Node CommuListLayout(CommuListSceneController& c)
{
    // Stays empty until the controller adds cells.
    const Node list = Column({.spacing = Space::M, .padding = {0, Space::M}}).Into(c.selectItemParent);
    return Theme::Screen({.backdrop = Backdrop::Harbour, .padding = {Metrics::ScreenMargin, 0}}, ScrollArea(list))
        .Add(TutorialInfoModalController::Make().Into(c.tutorialInfoModal),
             BasicWebViewModalController::Make().Into(c.webViewModal))
        .Template(c.selectItemBase, Build(CellLayout));
}

}
