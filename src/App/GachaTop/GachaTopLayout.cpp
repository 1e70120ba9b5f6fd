/*
 * Builds the node tree of the gacha top and fills the references through which its controllers
 * later reach it. GachaTopLayout puts three tabbed pages at the back, then the pickup info, draw
 * menu and status row, then the ten-draw discount box. Each page holds a wide background and a
 * pager whose panels are copied from a template when the data arrives. Order matters: Into writes
 * a reference as its node is built, so a part that reads references from a controller must come
 * after the parts that fill them.
 */
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Paging.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Gacha/DrawGachaButtonContent.h"
#include "App/Gacha/GachaGuaranteedInfoContent.h"
#include "App/Gacha/GachaSelectModalController.h"
#include "App/Gacha/GachaSelectTicketModalController.h"
#include "App/GachaTop/GachaPickupCardController.h"
#include "App/GachaTop/GachaTopController.h"
#include "App/GachaTop/GachaTopPanels.h"
#include "App/GachaTop/GachaTopView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::GachaTop
{

using namespace Theme;

namespace
{

constexpr float PanelHeight = 520;

Node Cover(Ref<RawImage>& slot)
{
    return RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(slot);
}

// The index given to the switch is the number of stars: 4 picks Stars(4), while 0 and 1 pick an
// empty node. Keep the two empty nodes, or each mark would move by two.
Node RarityMark(Ref<SwitchToggle>& slot)
{
    return Switch(slot, {Node(), Node(), Stars(2, 34), Stars(3, 34), Stars(4, 34), Stars(5, 34)});
}

// Builds a slot as two pictures in one place, the front one over the back one. GachaImageMaxFit
// puts new art on the back and fades the front out, so the two must not change places.
Node BackgroundSlot(GachaImageMaxFit::BgInfo& slot, bool withGroup)
{
    Ref<RawImage> back;
    Ref<RawImage> front;
    const Node node =
        Stack(Cover(back).Anchor(Corner::Center), Cover(front).Anchor(Corner::Center)).Anchor(Corner::Center);
    slot.BgImage = front;
    slot.BgBackImage = back;
    slot.BgParentRect = node.Get<SceneObject>();
    // A slot without the group leaves BgCanvasGrounp unset, which GachaImageMaxFit tests before it
    // sets the alpha.
    if (withGroup)
        slot.BgCanvasGrounp = &*node.With<CanvasGroup>().Get<CanvasGroup>();
    return node;
}

Node BackgroundLayout(GachaImageMaxFit& c)
{
    // The slots must exist before BackgroundSlot writes into them by reference. Their order is
    // left, centre, right, as Fit places slot i at i - 1 widths from the middle.
    c.BgInfos.resize(GachaImageMaxFit::BG_INFO_RANGE);
    const Node strip = Stack(BackgroundSlot(c.BgInfos[0], false), BackgroundSlot(c.BgInfos[1], true),
                             BackgroundSlot(c.BgInfos[2], false))
                           .Into(c._myRect);
    // Dims the art, so that the panel in front of it stands out.
    return Stack(strip, Box(Palette::Night.WithAlpha(0.55f))).Clip().Name("Background");
}

Node RarityLayout(CardRariityTransition& c, Ref<SwitchToggle>& mark)
{
    // At 0.25 s the mark is at its smallest, a fifth of its size, and there the event switches the
    // stars. Moving the key without the event would let the change be seen at a larger size.
    const Clip change = Clip("Rarity_change", 0.5f)
                            .Track("", Property::Scale, {{0, 1}, {0.25f, 0.2f}, {0.5f, 1, Ease::OutBack}})
                            .Event(0.25f, &CardRariityTransition::SetCardRarityObject);
    return RarityMark(mark).With<Animator>([&](Animator& animator) {
        animator.playsAutomatically = false;
        animator.Add(change);
        c._animation = &animator;
    });
}

Node PanelLayout(GachaTopContainerController& c)
{
    // The slide show is built first because the loop below reads its two pictures through the
    // reference that Into fills.
    const Node slides = ImageSlideShowView::Make().Into(c._imageSlideShowView);
    for (const Ref<RawImage>& image :
         {c._imageSlideShowView->displayBackImage, c._imageSlideShowView->displayFrontImage})
        image->SetFit(RawImage::Fit::Contain);
    // Init reaches the box to hide as the parent of the text's object, so a further node between
    // the label and the row would change what is hidden.
    const Node term =
        Backed(Row({.spacing = Space::XS, .padding = {Space::S, Space::XS}}, Glyph("glyph_clock", 24, Palette::Ivory),
                   Label({}, {.size = TypeSize::Caption, .onPicture = true}).Into(c._termText)),
               PanelKind::Dark)
            .Anchor(Corner::TopRight, {-Space::M, -Space::S});
    // The transition needs the panel's controller, since its clip event asks that controller which
    // rarity to show. The switch itself goes to the controller's _cardRarity, not to the
    // transition.
    const Node rarity = Build<CardRariityTransition>([&c](CardRariityTransition& t) {
                            t._gachaTopContainerController = &c;
                            return RarityLayout(t, c._cardRarity);
                        })
                            .Into(c._cardRariityTransition)
                            .Anchor(Corner::TopLeft, {Space::L, -Space::M});
    // Shares its place with the slide show. Init turns on just one of them: the main image for a
    // gacha without pickup cards, the slides for one with them.
    const Node main = RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); });
    return Stack(main.Into(c._mainImage), slides, term, rarity,
                 RawPicture().Size(420, 120).Anchor(Corner::Bottom, {0, Space::S}).Into(c._logoImage))
        .Name("GachaPanel");
}

Node PageLayout(GachaTopView& c)
{
    // Starts without panels: GachaTopView::Init puts a copy of the template into the pager's
    // content for each gacha.
    const Node pager = Pager({.dots = true, .isSelfInit = true});
    c._myPageScrollViewController = pager.Get<PageScrollViewController>();
    c._content = c._myPageScrollViewController->content;
    return Stack(GachaImageMaxFit::Make().Into(c._gachaImageMaxFit),
                 Column({.padding = {0, Space::S}}, pager.Height(PanelHeight), Spacer()))
        .Template(c.panelTemplate, Build(PanelLayout));
}

Node Balance(std::string_view icon, std::string_view labelKey, Ref<CommonText>& value)
{
    return Row({.spacing = Space::XS}, Icon(icon, 40),
               Column({.spacing = 0}, Label(labelKey, {.size = 18, .color = Palette::Blush}),
                      Value({}, {.size = 24, .onPicture = true}).Into(value)));
}

Node StatusRow(GachaTopController& c)
{
    const Node gems = Row({.spacing = Space::M}, Balance("common_icon_dia", "FREE_GEM_TYPE", c._gemFreeText),
                          Balance("common_icon_dia", "PURCHASE_GEM_TYPE", c._gemPurchasedText),
                          IconButton("glyph_plus").Name("GemPurchase").Into(c._gemPurcherButton))
                          .Into(c._gemStatusObject);
    const Node coin =
        Row({.spacing = Space::M}, Balance("common_icon_point", "GOLD", c._coinText)).Into(c._coinStatusObject);
    return Backed(Row({.spacing = Space::S, .padding = {Space::M, Space::XS}}, Stack(gems, coin).Grow(),
                      SmallButton("GACHA_CAUTION", ButtonKind::Sub).Width(150).Name("Caution").Into(c._cautionButton),
                      SmallButton("GACHA_LINEUP", ButtonKind::Sub).Width(150).Name("Lineup").Into(c._lineupButton)),
                  PanelKind::Dark);
}

Node PickupLayout(GachaPickupCardController& controller, GachaTopController& c)
{
    Ref<GachaPickupCardInfoContent> info;
    const Node content = Build<GachaPickupCardInfoContent>([](GachaPickupCardInfoContent& p) {
        const Node details =
            Column({.spacing = 2}, Label({}, {.size = TypeSize::Caption, .onPicture = true}).Into(p.CardNameText),
                   Row({.spacing = Space::S}, RarityMark(p.Rarity),
                       Label({}, {.size = 20, .onPicture = true}).Into(p._charmTitleText),
                       Value({}, {.size = 22, .onPicture = true}).Into(p.CharmText)));
        return Backed(Row({.spacing = Space::S, .padding = Space::S}, details.Grow(),
                          IconButton("glyph_voice").Name("PickupVoice").Into(p.VoiceButton)),
                      PanelKind::Dark);
    });
    c._pickupCardInfo = content.Get<GachaPickupCardInfoContent>();
    controller._gachaTopController = &c;
    return content
        .With<Animator>([&](Animator& animator) {
            animator.playsAutomatically = false;
            for (const Clip& clip : GachaPickupCardController::TransitionClips())
                animator.Add(clip);
            controller._animation = &animator;
        })
        .With<CanvasGroup>(controller._myCanvasGroup);
}

Node TenDiscountLayout(GachaTenDiscountInfoContent& c)
{
    // Closed it is 115 high, and each tag adds 70.
    const Node tags = Column();
    // Each turn appends to the three lists, so index i means the same tag in Tags, TagCountTexts
    // and TagPriceTexts. A tag is 62 high with a padding of 4 above and below, which gives the 70.
    for (int i = 0; i < GachaTenDiscountInfoContent::TagCount; ++i)
        tags.Add(Column({.padding = {0, 4}},
                        Backed(Row({.spacing = Space::XS, .padding = {Space::S, 0}},
                                   Label({}, {.size = 20}).Grow().Into(c.TagCountTexts),
                                   Value({}, {.size = 22, .color = Palette::Rose}).Into(c.TagPriceTexts)),
                               PanelKind::Cell)
                            .Height(62))
                     .Hidden()
                     .Into(c.Tags));
    // The head's 58, the buttons' 44 and the padding of 6 at both ends add up to 114, just within
    // the closed height of 115.
    const Node head =
        Column({.spacing = 0}, Label("GACHA_TEN_DISCOUNT_TITLE", {.size = 22, .bold = true, .onPicture = true}),
               Label({}, {.size = 20, .onPicture = true}).Height(28).Into(c.CurrentDrawCountText));
    const Node buttons = Stack(SmallButton("GACHA_LINEUP_OPEN", ButtonKind::Sub).Name("TenOpen").Into(c.OpenButton),
                               SmallButton("CLOSE", ButtonKind::Sub).Name("TenClose").Hidden().Into(c.CloseButton))
                             .Height(44);
    // Clipping hides tags that reach below the box. The size must match Width and ClosedHeight in
    // SwitchOpenAndCloseUI, or the first fold would end at another size than the box began with.
    return Backed(Column({.padding = {Space::S, 6}}, head.Height(58), tags.Hidden().Into(c.CountTag), buttons),
                  PanelKind::Dark)
        .Clip()
        .Size(215, 115)
        .Name("TenDiscount");
}

Node DrawMenu(GachaTopController& c)
{
    const Clip appear = Clip(GachaTopController::ButtonAnimationState, 0.35f)
                            .Track("", Property::OffsetY, {{0, -24}, {0.35f, 0, Ease::OutBack}});
    const Clip bob = Clip("Bob", 0.9f).Track("", Property::OffsetY, {{0, 0}, {0.45f, 16}, {0.9f, 0}}).Loop();
    const Node pointer = Glyph("glyph_down", 56, Palette::Rose)
                             .With<Animator>([&](Animator& animator) { animator.Add(bob); })
                             .Anchor(Corner::Top, {0, 70})
                             .Overlay()
                             .Hidden()
                             .Into(c._gachaSceneButtonArrow);
    const Node ten =
        Stack(Gacha::DrawGachaButtonContent::Make(c._tenTimeGachaButton, c._tenTimeGachaButtonContent).Name("TenDraw"),
              pointer);
    // The row carries an Animator for the entry and a CanvasGroup, which GachaTopLayout reads from
    // it for GachaScrollController. Without the group that lookup would have nothing to find.
    return Row({.spacing = Space::M, .padding = {Space::M, Space::S}, .justify = Justify::Center},
               Gacha::DrawGachaButtonContent::Make(c._oneDayLimitGachaButton, c._oneDayLimitGachaButtonContent)
                   .Name("OneDayDraw"),
               Gacha::DrawGachaButtonContent::Make(c._oneTimeGachaButton, c._oneTimeGachaButtonContent).Name("OneDraw"),
               ten)
        .With<Animator>([&](Animator& animator) {
            animator.Add(appear);
            c._menuAnimator = &animator;
        })
        .With<CanvasGroup>();
}

}

Node GachaImageMaxFit::Make()
{
    return Build(BackgroundLayout);
}

Node GachaTopLayout(GachaTopController& c)
{
    const auto page = [](Ref<GachaTopView>& slot) { return Build(PageLayout).Into(slot); };
    // The pages stand in the order of the tabs, so index 0 is the card page;
    // GachaTopContainerController::OnChangeImage compares the page with 0. Swipes are off here,
    // which leaves sideways drags to the pager inside each page.
    const Node pager =
        Pager({.tabs = {"GACHA_TAB_CARD", "GACHA_TAB_AVATAR", "GACHA_TAB_COIN"}, .swipes = false, .isSelfInit = true},
              {page(c._gachaTopCardView), page(c._gachaTopAvatarView), page(c._gachaTopCoinView)})
            .Into(c._gachaTopController);
    // Room for the tabs' badges, which stand out above and beside them.
    const Node pages = Column({.padding = {Space::S, Space::S, Space::S, 0}}, pager).Grow();
    const Node pickup = Build<GachaPickupCardController>(PickupLayout, c).Into(c._gachaPickupCardController);
    const Node info =
        Column({.spacing = Space::S, .padding = {Space::M, 0}},
               Gacha::GachaGuaranteedInfoContent::Make().Hidden().Into(c._guaranteedInfo), pickup.Hidden());
    // Built before the scroll controller, which copies the three button references that DrawMenu
    // fills.
    const Node menu = DrawMenu(c);
    const Node overlay = Column({.spacing = Space::S, .padding = {0, Space::S}}, Spacer(), info, menu, StatusRow(c));
    // An empty node that only carries the controller. Its lambda follows the three view
    // references, so the pages must have been built by now.
    const Node scroll = Node().With<GachaScrollController>([&](GachaScrollController& s) {
        s._gachaMenuCanvasGroup = menu.Get<CanvasGroup>();
        s.menuButtons = {c._oneTimeGachaButton, c._tenTimeGachaButton, c._oneDayLimitGachaButton};
        s.pageViews = {c._gachaTopCardView->_myPageScrollViewController,
                       c._gachaTopAvatarView->_myPageScrollViewController,
                       c._gachaTopCoinView->_myPageScrollViewController};
    });
    const Node tenDiscount =
        Build(TenDiscountLayout).Anchor(Corner::TopRight, {-Space::S, -150}).Hidden().Into(c._tenDiscountInfo);
    // Later children lie in front: the night box, the rays, the pages, the overlay, then the
    // discount box. The modals are added to the screen after the stack, so they come over all of
    // it.
    return Screen({.backdrop = Backdrop::Night, .padding = {}}, Stack(Box(Palette::Night).Into(c._gachaBg),
                                                                      Picture("shape_rays")
                                                                          .Tint(Palette::Gold.WithAlpha(0.35f))
                                                                          .Size(700)
                                                                          .Anchor(Corner::Top)
                                                                          .Hidden()
                                                                          .Into(c._bgEffect),
                                                                      pages, overlay, tenDiscount, scroll))
        .Add(Gacha::GachaSelectModalController::Make().Into(c._selectModal),
             Gacha::GachaSelectCautionModalController::Make().Into(c._cautionSelectModal),
             Gacha::GachaCautionModalController::Make().Into(c._cautionModal),
             Gacha::GachaSelectTicketModalController::Make().Into(c._selectTicketModal),
             TutorialInfoModalController::Make().Into(c._tutorialModal),
             BasicWebViewModalController::Make().Into(c._helpModal));
}

}
