/*
 * Builds the home page's tree of nodes and, while doing so, fills the controller's references to
 * buttons, texts, badges and popups. The partner's picture lies at the back, the interface above
 * it, and the popups are added after both. Parts that depend on data start hidden or empty, and
 * the controller shows them later. Order matters within the functions: a reference can be read
 * only after the node that fills it has been built.
 */
#include "App/Banner/BannerListController.h"
#include "App/CommonUI/PromoteFever/PromoteFeverModal.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "App/LoginBonus/LoginBonusPopups.h"
#include "App/MyPage/MyPageSceneController.h"
#include "App/MyPage/MyPageTouchArea.h"
#include "App/MyPage/RoundModalController.h"
#include "App/MyPage/SpecialSaleModalController.h"
#include "App/MyPage/StaminaGauge.h"
#include "App/RookieEvent/RookieEventPromoteModalController.h"
#include "App/Shop/SetOffer/MyPageSetOfferController.h"
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"
#include "Vestra/Utilities/ScreenManager.h"

namespace App::MyPage
{

using namespace Theme;

namespace
{

// Side buttons, event entrances and the banner button all take this size, so the columns keep one
// width.
constexpr float SideButtonSize = 84;
/// The speech and the banners lie between the two columns of buttons.
constexpr float ColumnRoom = SideButtonSize + Space::M;
// Also the limit of events shown at once, as SetEventButton fills no more entrances than exist.
constexpr int EventEntranceCount = 4;

Node SideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key)
{
    // The negative spacing draws the label up against the icon, so that both fit into the small
    // square.
    const Node face = Column(
        {.spacing = -6, .padding = {2, 4, 2, 6}, .justify = Justify::Center}, Icon(icon, 48),
        Label(key, {.size = TypeSize::Tiny, .align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true}));
    // The text key serves as the node's name too, so two buttons with the same key would share a
    // name.
    return Badged(CellButton(face)).Size(SideButtonSize).Name(std::string(key)).Into(button);
}

/// A feature's button whose badge the page fills.
Node BadgedSideButton(Ref<CommonButton>& button, Ref<Vestra::CommonUI::Badge>& badge, std::string_view icon,
                      std::string_view key)
{
    // The button has to be built first: SideButton fills the reference from which the badge is
    // then taken.
    const Node node = SideButton(button, icon, key);
    badge = button->badge;
    return node;
}

/// The pop that the page plays on its feature buttons once it has faded in.
void AddFadeAnimation(const Node& node, Ref<Animator>& animation)
{
    // This fills the animator reference, which the lines below already use.
    node.With(animation);
    // Without this the pop could play while the page is still covered. SetButtonAnimation starts
    // it.
    animation->playsAutomatically = false;
    // The button grows from 0.9 to full size in 0.4 seconds, and the easing carries it slightly
    // past full size before it settles.
    animation->Add(Clip(MyPageSceneController::ButtonAnimationFade, 0.4f)
                       .Track("", Property::Scale, {{0, 0.9f}, {0.4f, 1, Ease::OutBack}}));
}

Node BigButton(Ref<CommonButton>& button, Ref<Animator>& animation, std::string_view icon, std::string_view key,
               const Node& extra = Node())
{
    // The button grows, so the four in the bottom row share its width.
    const Node node = MenuButton(icon, key).Name(std::string(key)).Into(button).Grow();
    // The extra content is stretched over the whole button, so its anchors are measured from the
    // button's corners. A button without extras gets an empty node.
    node.Add(extra.Fill());
    AddFadeAnimation(node, animation);
    return node;
}

Node Appeal(Ref<CommonText>& text, Ref<CanvasGroup>& group)
{
    const Node label = Label({}, {.size = TypeSize::Tiny,
                                  .color = Color::White(),
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true,
                                  .singleLine = true})
                           .Into(text);
    // Starts invisible. SetButtonAppeal raises the alpha once there is a text, and as an overlay
    // the bubble does not push the button's content aside.
    return Backed(Row({.padding = {10, 2}}, label), "common_badge")
        .Alpha(0)
        .Into(group)
        .Anchor(Corner::Top, {0, 18})
        .Overlay();
}

// Mind the names: goldText stands beside the point icon and receives the user's gold, while
// gemText stands beside the dia icon and receives the user's point value.
Node Currencies(MyPageSceneController& c)
{
    // The balances grow into the room that the stamina leaves them.
    const auto amount = [](std::string_view icon, Ref<CommonText>& text) {
        return Row({.spacing = Space::XS}, Icon(icon, 36),
                   Value({}, {.size = TypeSize::Caption, .align = TextAnchor::MiddleLeft}).Grow().Into(text))
            .Grow();
    };
    // As wide as its figures, and never wider than the screen: large ones shrink.
    return Backed(Row({.spacing = Space::M, .padding = {Space::M, Space::XS}},
                      StaminaGauge::Make().Into(c.staminaGauge), amount("common_icon_point", c.goldText),
                      amount("common_icon_dia", c.gemText)),
                  PanelKind::Glass)
        .MaxWidth(Vestra::Utilities::ScreenManager::StandardScreenWidth - 2 * Metrics::ScreenMargin)
        .Name("Currencies");
}

Node EventEntrance()
{
    // Each entrance is a component with its own icon and button, so SetEventButton can handle them
    // by index. The scenario picture is only a start value and is replaced according to the
    // event's type before the entrance is shown.
    return Build<EventEntranceButton>([](EventEntranceButton& c) {
        return Tappable(AtlasPicture("mypage", MyPageSceneController::ButtonImageEventIconScenario)
                            .Size(SideButtonSize)
                            .Into(c.icon))
            .Name("EventEntrance")
            .Into(c.button)
            .Hidden();
    });
}

Node LeftColumn(MyPageSceneController& c)
{
    const Node column = Column({.spacing = Space::S});
    // The entrances are collected from top to bottom. SetEventButton fills them from index 0, so
    // the first event in sorted order stands highest.
    for (int index = 0; index < EventEntranceCount; ++index)
        column.Add(EventEntrance().Into(c.listEventButton));
    const Node banner = Banner::BannerButton("BannerButton", SideButtonSize, c.bannerButton, c.bannerButtonImage,
                                             c.bannerButtonAnimator);
    // The sale and private notice buttons start hidden, and SetNoticeAndBadges shows those that
    // have something to offer.
    column.Add(
        banner,
        BadgedSideButton(c.specialBillingSaleButton, c.specialBillingSaleBadge, "icon_shop",
                         "MYPAGE_BUTTON_SPECIAL_SALE")
            .Hidden(),
        BadgedSideButton(c.specialSetSaleButton, c.specialSetSaleBadge, "icon_item", "MYPAGE_BUTTON_SET_SALE").Hidden(),
        SideButton(c.privateNoticeButton, "icon_letter", "MYPAGE_BUTTON_PRIVATE_NOTICE").Hidden());
    return column;
}

Node RightColumn(MyPageSceneController& c)
{
    // These buttons are there on every visit, unlike those on the left. The exchange and gem shops
    // have no badge reference because the page has no count for them.
    return Column(
        {.spacing = Space::S},
        BadgedSideButton(c.presentButton, c.presentBadge, "icon_present", "MYPAGE_BUTTON_PRESENT"),
        BadgedSideButton(c.noticeButton, c.noticeBadge, "icon_news", "MYPAGE_BUTTON_NOTICE"),
        BadgedSideButton(c.panelChallengeButton, c.panelChallengeBadge, "icon_panel", "MYPAGE_BUTTON_PANEL_CHALLENGE"),
        SideButton(c.exchangeShopButton, "icon_exchange", "MYPAGE_BUTTON_EXCHANGE_SHOP"),
        BadgedSideButton(c.adListButton, c.adListBadge, "icon_ad", "MYPAGE_BUTTON_AD_LIST"),
        SideButton(c.gemShopButton, "common_icon_dia", "MYPAGE_BUTTON_GEM_SHOP"));
}

Node Speech(MyPageSceneController& c)
{
    // The minimum height keeps the balloon from collapsing under a short or empty line.
    const Node text = Paragraph({}, {.size = 26, .align = TextAnchor::MiddleLeft}).MinHeight(72).Into(c.messageText);
    // The two marks are laid over the balloon's corner, so showing or hiding them does not move
    // the text.
    const Node marks = Row({.spacing = Space::XS}, Glyph("glyph_voice", 26, Palette::Rose).Into(c.voiceMark),
                           Glyph("glyph_arrow", 24, Palette::Gold).Into(c.splitMessageMark));
    const Node balloon =
        Tappable(Panel(PanelKind::Balloon, text, marks.Anchor(Corner::BottomRight, {-18, 12}).Overlay()))
            .Name("Message")
            .Into(c.messageButton);
    // The outer node is kept apart from the button, so the speech can be switched as a whole while
    // the button handles taps.
    return Stack(balloon).Into(c.messageObject);
}

Node FreeTicket(MyPageSceneController& c)
{
    const Node button =
        Tappable(Backed(Row({.spacing = Space::XS, .padding = {Space::S, 4}}, Icon("story_icon_ticket", 30),
                            Label({}, {.size = TypeSize::Tiny, .singleLine = true}).Into(c.freeTicketCoolDownText)),
                        PanelKind::Glass))
            .Name("FreeTicket")
            .Into(c.freeTicketButton);
    // It gets the same pop as the big buttons but a field of its own, as it is not part of the
    // buttonAnimations list.
    AddFadeAnimation(button, c.freeTicketButtonAnimation);
    return button;
}

Node StoryButtonExtras(MyPageSceneController& c)
{
    const Node count =
        Row({.spacing = Space::XS}, Icon("story_icon_ticket", 28),
            Label({}, {.size = TypeSize::Tiny, .bold = true, .singleLine = true}).Into(c.ticketCountText))
            .Into(c.ticketCountObject)
            .Anchor(Corner::TopLeft, {8, -6})
            .Overlay();
    // Hidden from the start, since it is a pointer for the tutorial.
    const Node arrow = Picture("common_pointer").Size(72).Anchor(Corner::Top, {0, 70}).Overlay().Hidden();
    // This picture stands for the way to the story list. SetupStoryButton replaces it when the
    // button leads to a new story.
    const Node image = AtlasPicture("mypage", "mypage_btn_function_1").Size(40).Anchor(Corner::TopRight, {-8, -8});
    return Stack(count, image.Overlay().Into(c.storyButtonImage), Appeal(c.storyAppealText, c.storyAppealGroup),
                 arrow.Into(c.storyTutorialArrow), FreeTicket(c).Anchor(Corner::Top, {0, 52}).Overlay());
}

Node BottomArea(MyPageSceneController& c)
{
    // Each emplace_back hands its new element to one BigButton call, which is done with it on
    // return. That matters because the list may move its elements when it grows, so the reference
    // must not be kept. The order in the list has no effect, as SetButtonAnimation plays them all
    // alike.
    const Node buttons =
        Row({.spacing = Space::S, .align = Align::Stretch},
            BigButton(c.storyButton, c.buttonAnimations.emplace_back(), "icon_story", "MYPAGE_BUTTON_STORY",
                      StoryButtonExtras(c)),
            BigButton(c.minigameButton, c.buttonAnimations.emplace_back(), "icon_minigame", "MYPAGE_BUTTON_MINIGAME",
                      Appeal(c.minigameAppealText, c.minigameAppealGroup)),
            BigButton(c.avatarButton, c.buttonAnimations.emplace_back(), "icon_avatar", "MYPAGE_BUTTON_AVATAR"),
            BigButton(c.commuButton, c.buttonAnimations.emplace_back(), "icon_commu", "MYPAGE_BUTTON_COMMU"));
    // Only valid after the row above, which fills the two button references.
    c.avatarBadge = c.avatarButton->badge;
    c.commuBadge = c.commuButton->badge;
    // The padding on both sides keeps the banners clear of the side columns.
    const Node banners = Row({.padding = {ColumnRoom, 0}, .justify = Justify::Center},
                             Banner::BannerListController::Make().Into(c.bannerListController));
    return Column({.spacing = Space::XL}, banners, buttons);
}

/// His line between the card arrows, under the currencies: a close card's face reaches from the height of the side
/// buttons' second row down to the banners, and the arrows and the balloon stood at his eyes and over his mouth.
Node CardBar(MyPageSceneController& c)
{
    // Each arrow is recorded twice: in its own field, for taps and the tutorial lock, and in
    // hideUiObjects together with the other arrow.
    return Row({.spacing = -Space::S, .padding = {ColumnRoom - Space::S, 0}, .align = Align::Center},
               ArrowButton(Edge::Left).Name("PrevCard").Into(c.leftArrowButton).Into(c.hideUiObjects), Speech(c).Grow(),
               ArrowButton(Edge::Right).Name("NextCard").Into(c.rightArrowButton).Into(c.hideUiObjects));
}

Node Partner(MyPageSceneController& c)
{
    // The cover fit fills the whole area with the card and cuts off what sticks out, so no bars
    // appear at the edges.
    const Node picture = RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); });
    // Fully opaque at first, so the card is covered until the page fades this group.
    const Node cover = Box(Palette::Ink).Alpha(1).Into(c.fadeCanvasGroup);
    const Node touch = Node().Name("Partner").With(c.fadePointerTrigger);
    // From back to front: the backdrop, the card, the touch area and the ink cover. The interface
    // is not in this stack, so the cover does not hide the buttons.
    return Stack(BackdropPicture(Backdrop::Harbour), picture.Name("PartnerCard").Into(c.bgImage), touch, cover);
}

Node Interface(MyPageSceneController& c)
{
    // An alpha of 1 changes nothing to the eye, but it gives the part the CanvasGroup that is
    // collected here. All five parts do this, so the interface can be faded together. A new part
    // without it would stay visible.
    const Node top = Currencies(c).Alpha(1).Into(c.hideUiCanvasGroups).Anchor(Corner::Top, {0, -4});
    const Node left = LeftColumn(c).Alpha(1).Into(c.hideUiCanvasGroups).Anchor(Corner::TopLeft, {0, -76});
    const Node right = RightColumn(c).Alpha(1).Into(c.hideUiCanvasGroups).Anchor(Corner::TopRight, {0, -76});
    const Node bar = CardBar(c).Alpha(1).Into(c.hideUiCanvasGroups).Dock(Edge::Top, {0, 60, 0, 0});
    const Node bottom = BottomArea(c).Alpha(1).Into(c.hideUiCanvasGroups).Dock(Edge::Bottom);
    // Must follow the calls above, as BottomArea fills the banner list's reference. Hiding the
    // left column also hides the event entrances, the banner button, the sales and the private
    // notice inside it.
    c.inTutorialDisableObjects = {left.Get<SceneObject>(), c.bannerListController->Owner()};
    return ScreenArea({.padding = {Space::M, Space::S}}).Add(top, left, right, bar, bottom);
}

}

Node MyPageLayout(MyPageSceneController& c)
{
    // The popups are not under this root, so switching it off leaves them usable.
    const Node root = Stack(Partner(c), Interface(c)).Into(c.rootObject);
    // The popups are built once with the page and kept in the controller's fields. The login bonus
    // and the story player at the end are handed over as templates instead of being added as
    // children.
    return MainLayer()
        .Add(root)
        .Add(TutorialInfoModalController::Make().Into(c.tutorialInfoModal),
             BasicWebViewModalController::Make().Into(c.webViewModal),
             CommonUI::Prompts::PresentAppealModal::Make().Into(c.presentAppealModal),
             CommonUI::FreeTicket::FreeTicketCoolDownModalController::Make().Into(c.freeTicketCoolDownModal),
             CommonUI::News::PrivateNewsPopupController::Make().Into(c.privateNewsPopup),
             CommonUI::TermsOfService::TermsOfServiceManager::Make().Into(c.termsOfServiceManager),
             LoginBonus::TotalLoginBonusPopupController::Make().Into(c.totalLoginBonusPopup),
             LoginBonus::BirthdayLoginBonusPopupController::Make().Into(c.birthdayLoginBonusPopup),
             CommonUI::PromoteFever::ScenarioEventPromoteFeverModalController::Make().Into(c.scenarioFeverModal),
             CommonUI::PromoteFever::PartyEventPromoteFeverModalController::Make().Into(c.partyFeverModal),
             CommonUI::PromoteFever::CollectEventPromoteFeverModalController::Make().Into(c.collectFeverModal),
             SpecialSaleModalController::Make().Into(c.specialSaleModal),
             MonthlySpecialSaleModalController::Make().Into(c.monthlySpecialSaleModal),
             RookieEvent::RookieEventPromoteModalController::Make().Into(c.rookieEventPromoteModal),
             RoundModalController::Make().Into(c.roundModal),
             Shop::SetOffer::MyPageSetOfferController::Make().Into(c.setOfferController),
             Shop::SubscriptionShop::SubscriptionLoginBonusController::Make().Into(c.subscriptionLoginBonus))
        .Template(c.loginBonusTemplate, LoginBonus::LoginBonusController::Make())
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

}
