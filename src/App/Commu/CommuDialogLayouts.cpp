/*
 * Builds the looks of two popups and of the limit break dialog. Each layout binds its nodes to the
 * fields of a content component, and the `Make` functions register the layouts as templates, which
 * the controllers copy when they need them. Both popups share `Popup` and `Showcase`, so a change
 * there alters both.
 */
#include "App/CommonUI/Theme/Theme.h"
#include "App/Commu/CommuConfirmLimitbreakModalController.h"
#include "App/Commu/CommuPopups.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/ParticleSystem.h"

namespace App::Commu
{

using namespace Theme;

namespace
{

constexpr Color Glow = Color::Rgb(0xF7A8BE);

Node Hearts()
{
    // One burst of 16 hearts, each living 1.2 to 2 seconds, in colours between or of the two given
    // here.
    return Node().With<ParticleSystem>([](ParticleSystem& particles) {
        particles.settings = {.shape = ParticleShape::Heart,
                              .burst = 16,
                              .lifetime = {1.2f, 2},
                              .speed = {280, 500},
                              .gravity = {0, 60},
                              .drag = 2.4f,
                              .size = {28, 56},
                              .rotation = {-25, 25},
                              .color = Glow,
                              .otherColor = Palette::Rose};
    });
}

/// The prize, in a burst of hearts.
Node Showcase(CommuPopupContent& c, const Node& prize)
{
    // The name "Rays" is what the clip in `Popup` looks for, as is "Prize" below; renaming either
    // node would leave its track without a target.
    const Node halo = Stack(Picture("shape_glow").Tint(Glow), Picture("shape_rays").Tint(Glow).Name("Rays"));
    // `With` fills `alphaAnimation`, so it has to run before the settings below. The halo starts
    // invisible and stays so until the animation is told to play, which then brings it to full
    // strength once.
    halo.Size(400).Overlay().Alpha(0).With(c.alphaAnimation);
    c.alphaAnimation->playAutomatically = false;
    c.alphaAnimation->loops = 1;
    c.alphaAnimation->to = 1;
    return Stack(halo, Hearts(), prize.Name("Prize")).Height(330);
}

/// A tap anywhere closes it.
Node Popup(CommuPopupContent& c, const Node& panel)
{
    // These come after whatever the caller put in the panel, so both popups end with a description
    // and the hint to tap.
    panel.Add(Divider(), Body().Into(c.descriptionText), Caption("COMMU_ROOM_POPUP_TAP", {.size = TypeSize::Tiny}));
    // The empty tappable node shares the stack with the panel, so taps need not hit a visible
    // button.
    const Node popup = Stack(panel, Tappable(Node()).Name("Continue").Into(c.button)).With(c.simpleAnimation);
    // In a clip of 3 seconds the prize grows from 0.4 to full size within 0.6, while the rays keep
    // turning to the end.
    c.simpleAnimation->Add(Clip(CommuPopupContent::AnimationName, 3)
                               .Track("Prize", Property::Scale, {{0, 0.4f}, {0.6f, 1, Ease::OutBack}})
                               .Track("Rays", Property::Rotation, {{0, 0}, {3, -70, Ease::OutQuad}}));
    return popup;
}

Node BonusGetLayout(CommuBonusGetPopupContent& c)
{
    // Title, picture and item name are bound without content, to be filled for the bonus at hand.
    return Popup(c, PopupPanel(Ribbon().Into(c.titleText), Showcase(c, Thumbnail(210).Into(c.itemImage)),
                               Heading().Into(c.itemNameText)));
}

Node CompleteLimitbreakLayout(CommuCompleteLimitbreakPopupContent& c)
{
    // Title and picture are fixed here, which leaves the description as the one text to fill.
    return Popup(c, PopupPanel(Ribbon("COMMU_ROOM_LIMITBREAK_COMPLETE_MODAL_TITLE"),
                               Showcase(c, Picture("commu_limitbreak").Size(300))));
}

Node RequiredItemLayout(CommuConfirmLimitbreakRequiredItemContent& c)
{
    // Reads from left to right as the count before and, in rose, the count after the price is
    // paid.
    const Node counts = Row({.spacing = Space::M}, Value().Into(c.countText), Glyph("glyph_arrow", 28, Palette::Gold),
                            Value({}, {.color = Palette::Rose}).Into(c.afterCountText));
    const Node texts = Column({.spacing = Space::S}, Label({}, {.bold = true}).Into(c.nameText),
                              ValueRow("COMMU_ROOM_LIMITBREAK_CONFIRM_MODAL_OWNED", counts));
    return Backed(Row({.spacing = Space::M, .padding = Space::M}, Thumbnail(124).Into(c.thumbnail), texts.Grow()),
                  PanelKind::Cell);
}

Node ConfirmLimitbreakLayout(CommuConfirmLimitbreakModalContent& c)
{
    // The column starts empty, and `SetupViewContent` adds the rows to it. The warning is built
    // visible, and the same call shows or hides it.
    return DialogContent(
        Body("COMMU_ROOM_LIMITBREAK_CONFIRM_MODAL_MESSAGE"), Column({.spacing = Space::S}).Into(c.rowParent),
        Body("COMMU_ROOM_LIMITBREAK_CONFIRM_MODAL_NOT_ENOUGH", {.color = Palette::Warning}).Into(c.notEnoughMessage));
}

}

Node CommuBonusGetPopupController::Make()
{
    return Build<CommuBonusGetPopupController>(
        [](CommuPopupController& c) { return Node().Template(c.baseContentObject, Build(BonusGetLayout)); });
}

Node CommuCompleteLimitbreakPopupController::Make()
{
    return Build<CommuCompleteLimitbreakPopupController>(
        [](CommuPopupController& c) { return Node().Template(c.baseContentObject, Build(CompleteLimitbreakLayout)); });
}

Node CommuConfirmLimitbreakModalController::Make()
{
    // The row is a template of its own, apart from the content, because it is copied once for each
    // item.
    return Build<CommuConfirmLimitbreakModalController>([](CommuConfirmLimitbreakModalController& c) {
        return Node()
            .Template(c.content, Build(ConfirmLimitbreakLayout))
            .Template(c.rowBase, Build(RequiredItemLayout));
    });
}

}
