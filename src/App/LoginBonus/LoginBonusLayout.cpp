/*
 * Builds the node trees of the stamp card screen and of the two looks of LoginBonusItem, a day
 * cell and today's large reward. Each layout function receives the component it serves and stores
 * the nodes in that component's fields through Into, which is how the component's own code reaches
 * them later. Make starts from LoginBonusLayout, which nests Today and Sheet and registers
 * CellLayout as the template for the day cells.
 */
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "App/LoginBonus/LoginBonusItem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::LoginBonus
{

namespace
{

constexpr Vec2 CellSize{146, 172};
constexpr float SheetRows = 2;
/// For the tag over a cell, which stands above the row.
constexpr float TagRoom = 30;

Node Animated(const Node& node, std::vector<Clip> clips)
{
    return node.With<Animator>([&](Animator& animator) {
        for (Clip& clip : clips)
            animator.Add(std::move(clip));
    });
}

Node FittedPicture(RawImage::Fit fit)
{
    return RawPicture().With<RawImage>([=](RawImage& image) { image.SetFit(fit); });
}

Node Stamp()
{
    // Shared by the still and the animated mark, so both land in the same place at the same angle.
    return Picture("common_stamp_get").Size(74).Anchor(Corner::Right, {2, -8}).Rotate(12);
}

/// It waits, since the card is still being built when the clip starts.
Node FallingStamp()
{
    // For the first second the stamp is invisible at 2.4 times its size. It then shrinks to 0.92
    // by 1.3 s, fully opaque from 1.25 s, and settles at 1 by 1.5 s.
    const Clip get = Clip(LoginBonusItem::GetAnimationName, 1.5f)
                         .Track("", Property::Scale, {{0, 2.4f}, {1, 2.4f}, {1.3f, 0.92f, Ease::InQuad}, {1.5f, 1}})
                         .Track("", Property::Alpha, {{0, 0}, {1, 0}, {1.25f, 1}});
    // Idle has no tracks, so it leaves the stamp as laid out, visible and full size, where the
    // other clip would begin by hiding it.
    return Animated(Stamp(), {Clip("Idle", 0), get});
}

Node CellLayout(LoginBonusItem& c)
{
    const Node item =
        Column({.padding = {Space::S, 8}, .justify = Justify::SpaceBetween},
               Theme::Caption({}, {.size = 22, .color = Palette::Bronze, .bold = true}).Into(c.dayText),
               FittedPicture(RawImage::Fit::Contain).Size(96).Into(c.itemImage),
               Theme::Caption({}, {.size = 22, .color = Palette::Ink, .bold = true}).Height(30).Into(c.countText));
    const Node loop = Column({.spacing = Space::S, .justify = Justify::Center}, Theme::Glyph("glyph_refresh", 56),
                             Theme::Caption("LOGIN_BONUS_LOOP", {.size = TypeSize::Tiny}));
    const Node next =
        Theme::Backed(Stack(Theme::Tag("LOGIN_BONUS_NEXT").Anchor(Corner::Top, {0, 28})), PanelKind::Selected);
    // The next frame must start hidden here: LoginBonusItem::OnCreated does not switch it off, and
    // a cell showing the start-over hint leaves Initialize before the marks are applied.
    return Theme::Backed(Stack(next.Hidden().Into(c.nextObject), item.Into(c.itemObject), loop.Into(c.loopGuidObject),
                               Stamp().Into(c.getIconObject), FallingStamp().Into(c.getIconAnimation)),
                         PanelKind::Cell)
        .Name("Day");
}

Node TodayLayout(LoginBonusItem& c)
{
    // One turn in 16 seconds is 22.5 degrees per second; linear easing keeps that speed even where
    // the loop restarts.
    const Clip turn = Clip("Turn", 16).Track("", Property::Rotation, {{0, 0}, {16, -360, Ease::Linear}}).Loop();
    const Node rays = Animated(Picture("shape_rays").Tint(Palette::Gold).Size(230), {turn}).Overlay();
    // The picture is both itemObject and itemImage, so hiding the item hides the picture itself.
    // The day, count, hint and stamp parts are left out, which LoginBonusItem allows for.
    return Stack(rays.Hidden().Into(c.lastEffectObject),
                 FittedPicture(RawImage::Fit::Contain).Size(140).Into(c.itemObject).Into(c.itemImage))
        .Size(150);
}

Node Today(LoginBonusController& c)
{
    return Theme::Panel(Theme::Tag("LOGIN_BONUS_TODAY").AlignSelf(Align::Center), Build(TodayLayout).Into(c.todayItem),
                        Theme::Body({}, {.size = TypeSize::Caption, .bold = true}).Into(c.todayItemText))
        .Width(260);
}

Node Sheet(LoginBonusController& c)
{
    const Node days = Grid({.columns = 4,
                            .cellSize = CellSize,
                            .spacing = Space::S,
                            .rowSpacing = TagRoom,
                            .padding = {0, TagRoom, 0, 0}});
    // Two rows of 172 plus 30 for the tag make 404. The grid's top padding gives the first row its
    // tag room, and the row spacing gives it to the rows below; further rows are reached by
    // scrolling.
    const float height = SheetRows * (CellSize.y + TagRoom);
    return Theme::Backed(
        Column({.padding = {32, 12, 32, 26}}, Theme::ScrollArea(days.Into(c.itemPanelParent)).Height(height)),
        PanelKind::Ornate);
}

Node LoginBonusLayout(LoginBonusController& c)
{
    const Node balloon = Theme::Panel(PanelKind::Balloon, Theme::Paragraph({}, {.size = 26}).Into(c.characterText));
    const Clip pulse = Clip("Pulse", 1.6f).Track("", Property::Alpha, {{0, 1}, {0.8f, 0.55f}, {1.6f, 1}}).Loop();
    const Node hint = Animated(Theme::Tag("LOGIN_BONUS_TAP", Palette::Scrim), {pulse}).AlignSelf(Align::Center);

    const Node content = Column(
        {.spacing = Space::S}, FittedPicture(RawImage::Fit::Contain).Size(490, 140).Into(c.titleLogoImage), Spacer(),
        Row({.spacing = Space::S, .align = Align::End}, Today(c), balloon.Grow().Hidden().Into(c.characterBalloon)),
        Sheet(c), hint.Into(c.fadeHideObjectList));

    const Node screen =
        Stack(Box(Palette::Blush), FittedPicture(RawImage::Fit::Cover).Into(c.bgImage),
              CharacterView().Size(0).Anchor(Corner::Center, {130, -20}).Into(c.characterViewController),
              Theme::ScreenArea({.header = false, .footer = false}).Add(content));
    // The whole screen acts as the button, so a touch anywhere on it calls Close.
    screen.Name("LoginBonus").Blocking().With(c.touchButton).OnClick(Bind(&c, &LoginBonusController::Close));
    // With the screen itself as the button, a press transition would affect the entire picture.
    c.touchButton->SetTransition(Selectable::Transition::None);
    c.touchButton->tintDisableColor = true;

    // Over the menu, which may have opened it.
    return Theme::Layer(SortOrder::Menu + 1)
        .Add(screen.Alpha(1).Into(c.canvasGroupeList))
        .Template(c.loginBonusItemBase, Build(CellLayout));
}

}

Node LoginBonusController::Make()
{
    return Build(LoginBonusLayout);
}

}
