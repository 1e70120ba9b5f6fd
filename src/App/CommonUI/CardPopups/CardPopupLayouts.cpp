/*
 * Builds the node trees of the detail, spar and level-up popups and joins their controllers. Each
 * layout function receives a content component and stores the parts it creates in that component's
 * fields through `Into`, so the component can later fill, show or hide them without searching the
 * tree. `PopupsLayout` puts the controllers on one root, links them to each other, gives them one
 * common frame and registers each content as the template its controller starts from. A field may
 * be dereferenced only after the `Into` or `With` that fills it, which fixes the order of many
 * statements here.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CardPopups/CardDetailPopupContentItem.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "App/CommonUI/CardPopups/CardLevelUpPopupController.h"
#include "App/CommonUI/CardPopups/UseSparPopupController.h"
#include "App/CommonUI/Cards/CardAnimationRenderController.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/Cards/RarityFrame.h"
#include "App/CommonUI/Widgets/Showcase.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::CommonUI::CardPopups
{

namespace
{

using Detail = CardDetailPopupContentItem;
using Spar = UseSparPopupContentItem;
using LevelUp = CardLevelUpPopupContentItem;

// The illustration is laid out at its zoomed size and scaled down. It lies over the panel, which zooming hides.
constexpr Vec2 ArtSize{CardAnimationRenderController::CaptureWidth, CardAnimationRenderController::CaptureHeight};
// At rest the 1024 by 1334 picture takes about 609 by 794 units.
constexpr float RestScale = 0.595f;
constexpr Vec2 RestSize{ArtSize.x * RestScale, ArtSize.y* RestScale};
constexpr float PanelHeight = 1256;
constexpr float TitleHeight = 138;
// Measured from the panel's centre, upwards being positive. The picture's top edge must meet the
// bottom of the title: 1256 / 2 - 138 = 490, and half the resting height below that puts its
// centre at about 93.
constexpr Vec2 ArtOffset{0, PanelHeight / 2 - TitleHeight - RestSize.y / 2};

// The detail, spar and level-up layouts share this button, and each passes the handler of its own
// content.
Node CornerClose(Action onClick)
{
    return Theme::CloseButton().Anchor(Corner::TopRight, {18, 22}).Overlay().OnClick(std::move(onClick));
}

Node ButtonRow()
{
    return Row({.spacing = Space::M, .justify = Justify::Center});
}

// Makes the picture with its rarity frame as one tappable node. The picture itself is kept out of
// `scalingHideObjectList`, since it is what remains to be seen when the rest is hidden for the
// zoom.
Node Illustration(Detail& c)
{
    const Node picture = RawPicture().Into(c.cardImage);
    // `cardImage` is filled by the `Into` just before, so these two statements cannot change
    // places.
    c.cardImage->SetFit(RawImage::Fit::Cover);
    // The material is only prepared and stored here; the picture is not given it in this function.
    c.unacquiredMaterial = Material::Create(Shader::GreyOut);
    c.unacquiredMaterial->SetFloat("_Brightness", 0.55f);

    // The frame reaches 16 units past the picture on each side, hence the 32 added to the width:
    // 1024 + 32 = 1056. It is scaled with the picture, so at rest the border stands out by about
    // 9.5 units.
    const Node frame = RarityFrame::Make(ArtSize.x + 32).Fill(-16).Overlay().Into(c.rarityFrame);
    const Node art = Theme::Unthrottled(Theme::Tappable(Stack(picture, frame.Into(c.scalingHideObjectList))));
    art.Name("Illustration").Into(c.cardButton).OnClick(Bind(&c, &Detail::OnClickCardImage));
    c.cardButton->SetTransition(Selectable::Transition::None);
    // The node keeps its full size and only its scale is reduced, so bringing the scale of
    // `tweenRect` to 1 shows the art at 1024 by 1334 with no new layout.
    return art.Size(ArtSize).Anchor(Corner::Center, ArtOffset).Overlay().Scale(RestScale, RestScale).Into(c.tweenRect);
}

// The button, the balloon and the row around both are stored separately, so the balloon can be
// hidden alone or the whole control at once.
Node IllustChange(Detail::IllustChangeButton& c)
{
    const Node text = Theme::Label({}, {.size = 22, .bold = true}).Into(c.balloonText);
    const Node balloon = Theme::Backed(Row({.padding = {20, 12}}, text), PanelKind::Glass).Into(c.balloon);
    return Row({.spacing = Space::S}, Theme::IconButton("glyph_swap").Name("IllustChange").Into(c.button), balloon)
        .Into(c.object);
}

/// The marks and buttons that lie on the illustration.
Node OverIllustration(Detail& c)
{
    const Node marks =
        Column({.spacing = Space::S, .align = Align::Start},
               Theme::Tag("CARD_MARK_ANIMATION", Palette::Sea).AlignSelf(Align::Start).Into(c.cardAnimationIconObject),
               Theme::Tag("CARD_MARK_SKILL", Palette::Bronze).AlignSelf(Align::Start).Into(c.skillIconObject));
    // Only a tap on the illustration ends the zoom, and a card that is not owned takes none.
    const Node zoom =
        Theme::IconButton("glyph_zoom").Name("Zoom").Into(c.zoomCardButton).Into(c.inactiveHideObjectList);
    // This stack has the resting size and the offset of the illustration but is not its child. The
    // marks therefore sit at the picture's corners without being shrunk by 0.595 along with it.
    return Stack(marks.Anchor(Corner::TopLeft, {34, -58}),
                 SynthesisCount::Make(48).Anchor(Corner::TopRight, {-34, -58}).Into(c.synthesisCount),
                 IllustChange(c.illustChangeButton).Anchor(Corner::BottomLeft, {28, 44}),
                 zoom.Anchor(Corner::BottomRight, {-28, 44}).OnClick(Bind(&c, &Detail::OnClickZoomCard)))
        .Size(RestSize)
        .Anchor(Corner::Center, ArtOffset);
}

// Three buttons of equal width take 576 units plus two gaps. The award and spar buttons have no
// caption here, and none of the three gets a handler in this function.
Node DetailButtons(Detail& c)
{
    constexpr float Width = 192;
    const Node award = Theme::Badged(Theme::Button({}, ButtonKind::Sub)).Name("Award").Into(c.cardAwardButton);
    return ButtonRow().Add(
        Theme::Button("CARD_DETAIL_POPUP_STORY_BUTTON", ButtonKind::Sub).Name("Story").Width(Width).Into(c.storyButton),
        award.Width(Width).Into(c.cardAwardBadge),
        Theme::Button().Name("UseSpar").Width(Width).Into(c.cardUseSparButton).Into(c.inactiveHideObjectList));
}

// Lays out the panel behind the illustration. The picture is no child of this column; a spacer of
// the same height keeps its place free.
Node DetailPanel(Detail& c)
{
    const Node title =
        Column({.spacing = Space::XS, .padding = {Space::L, 0, Space::L, 14}, .justify = Justify::End},
               Theme::Heading({}, {.singleLine = true}).Into(c.titleText), RarityMarks().Into(c.rarityMarkToggle));
    const Node values =
        Row({.spacing = Space::S}, Theme::ValueRow("CARD_CHARM", Theme::Value().Into(c.charmParameter)).Grow(),
            Theme::ValueRow("CARD_AWARD_SCENE_LEVEL_TITLE", Theme::Value().Into(c.levelCountText)).Grow());
    const Node route = Theme::ValueRow("CARD_OBTAINING_ROUTE", Theme::Label({}, {.size = 26}).Into(c.getSituation));
    const Node below = Column({.spacing = Space::S, .padding = {0, Space::M, 0, 0}}, values, route, Spacer(Space::XS),
                              DetailButtons(c));
    // The title and the spacer use 138 + 794 = 932 of the 1256 units, which leaves about 324 for
    // the values, the route and the buttons. `ArtOffset` comes from the same constants, so the gap
    // and the picture move together when one of them is changed.
    return Theme::Backed(Column({.padding = {40, 0}}, title.Height(TitleHeight), Spacer(RestSize.y), below,
                                CornerClose(Bind(&c, &Detail::OnClickCloseButton))),
                         PanelKind::Ornate)
        .Size(Metrics::DialogWidth, PanelHeight);
}

Node DetailLayout(Detail& c)
{
    // The order is the drawing order: panel, illustration, then the marks on top. The first and
    // last go into `scalingHideObjectList`, so hiding that list leaves the picture alone on the
    // screen.
    return Stack(DetailPanel(c).Into(c.scalingHideObjectList), Illustration(c),
                 OverIllustration(c).Into(c.scalingHideObjectList))
        .Name("CardDetail")
        .Fill()
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

// Builds both outcomes of the offer, the confirm button and the pair that leads to the shop and
// the gacha. `UseSparPopupContentItem::Setup` then shows one of the two groups and hides the
// other.
Node SparLayout(Spar& c)
{
    const Node counts =
        Column({.spacing = Space::S}, Theme::ValueRow("USE_SPAR_POPUP_HAVE", Theme::Value().Into(c.sparHaveText)),
               Theme::ValueRow("USE_SPAR_POPUP_PER_LEVEL", Theme::Value().Into(c.sparMinCountText)));
    // It has no caption because `SetupEnough` writes the chosen number of items on it.
    const Node pick = Theme::Button({}, {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_down"});
    const Node status =
        Column({.spacing = Space::S}, Theme::Divider(),
               Theme::ValueRow("USE_SPAR_POPUP_USE",
                               pick.Name("Pick").Into(c.pickButton).OnClick(Bind(&c, &Spar::OnPickButton))),
               Theme::ChangeRow().Into(c.cardLevelUIChangeDataController),
               Theme::ChangeRow().Into(c.cardCharmUIChangeDataController));
    // No handler is attached here: `SetupEnough` adds one that carries the item code and the
    // amount of the current offer.
    const Node enough = ButtonRow().Add(Theme::Button("USE_SPAR_POPUP_CONFIRM").Name("Confirm").Into(c.confirmButton));
    const Node notEnough = ButtonRow().Add(
        Theme::Button("USE_SPAR_POPUP_GO_SHOP", ButtonKind::Sub).Name("Shop").OnClick(Bind(&c, &Spar::OnGoShop)),
        Theme::Button("USE_SPAR_POPUP_GO_GACHA").Name("Gacha").OnClick(Bind(&c, &Spar::OnGoGacha)));
    return Theme::PopupPanel(Theme::SectionTitle().Into(c.titleText), Theme::Body().Into(c.messageText), counts,
                             status.Into(c.cardStatusGroup), enough.Into(c.enoughButtons),
                             notEnough.Into(c.notEnoughButtons), CornerClose(Bind(&c, &Spar::OnClickCloseButton)))
        .Name("UseSpar");
}

// Both the caption and the value are stored in the block, so one layout serves the level row and
// the charm row.
Node ResultRow(LevelUp::TitleParameter& block)
{
    return Theme::ValueRow(
        Theme::Label({}, {.size = 26, .color = Palette::Muted}).Into(block.titleText),
        Theme::Value({}, {.size = TypeSize::Heading, .color = Palette::Rose}).Into(block.afterValueText));
}

Node LevelUpLayout(LevelUp& c)
{
    const Node picture = Showcase::Make(Theme::Thumbnail(210).Into(c.thumbnailRawImage), 330);
    const Node award = Theme::Button("CARD_LEVELUP_GO_AWARD_BUTTON").Name("Award").Into(c.goAwardButton);
    return Theme::PopupPanel(Theme::Ribbon().Into(c.titleText), picture.Height(300),
                             Column({.spacing = Space::S}, ResultRow(c.cardLevelTitleParameter),
                                    ResultRow(c.cardCharmTitleParameter)),
                             Theme::Body().Into(c.messageText), ButtonRow().Add(award).Into(c.buttonGroup),
                             CornerClose(Bind(&c, &LevelUp::OnClickCloseButton)))
        .Name("CardLevelUp");
}

// Gives the three controllers one root and makes the links that lead from detail to spar to
// level-up and back to detail.
Node PopupsLayout(CardDetailPopupController& detail)
{
    // `With` creates the component and fills the field, so it has to run before the reference
    // below is taken. The same holds for the level-up controller.
    const Node root = Node().Fill().With(detail.useSparPopupController);
    UseSparPopupController& spar = *detail.useSparPopupController;
    root.With(spar.cardLevelUpPopupController);
    CardLevelUpPopupController& levelUp = *spar.cardLevelUpPopupController;
    spar.cardDetailPopupController = &detail;
    levelUp.cardDetailPopupController = &detail;

    const Node frame = PopupFrame().Into(detail.commonPopupController);
    // All three hold the same frame, so a popup has to give it up before the next one can use it.
    spar.commonPopupController = levelUp.commonPopupController = detail.commonPopupController;
    // These fields hold the patterns that `Begin` works from. The component to set up is the one
    // that `Begin` returns, not the one stored here.
    return root.Add(frame, ListPicker().Into(spar.listPickerModalController))
        .Template(detail.baseContentObject, Build(DetailLayout))
        .Template(spar.baseContentObject, Build(SparLayout))
        .Template(levelUp.baseContentObject, Build(LevelUpLayout));
}

}

// The returned node carries all three controllers already linked, so a screen needs no further
// wiring between them.
Node CardDetailPopupController::Make()
{
    return Build(PopupsLayout);
}

}
