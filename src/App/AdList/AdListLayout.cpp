/*
 * Builds the advert list screen: a tips balloon, a scrolling list for the offers, a hidden reward
 * button and the modals. Layout functions for single parts tie their nodes to the fields of the
 * matching item, and the Make methods here register such a part as the template that the modal's
 * Show later hands to the frame. AdListLayout puts everything together and registers the cell
 * layout as a template too, so it places no offer cell in the list itself.
 */
#include "App/AdList/AdListCellItem.h"
#include "App/AdList/AdListModals.h"
#include "App/AdList/AdListSceneController.h"
#include "App/Common/UI/Frames.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/UIChangeDataController.h"

namespace App::AdList
{

using namespace Theme;

namespace
{

constexpr Color Glow = Color::Rgb(0xF7D58A);

Node CellLayout(AdListCellItem& c)
{
    // The box has the shape of 512 by 160, so it is 3.2 times as wide as high; Contain fits
    // pictures of other shapes inside it whole.
    const Node picture = RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                             .Into(c.image)
                             .Aspect(512.0f / 160);
    const Node count = Tag({}, Palette::Sea).Anchor(Corner::BottomRight, {-Space::S, Space::S}).Into(c.countText);
    return Tappable(Stack(picture, count)).Name("Advert").Into(c.button);
}

Node TipsLayout(AdTipsView& c)
{
    return Backed(Row({.spacing = Space::M, .padding = Space::M}, Icon({}, 88).Into(c.tipsCharaImage),
                      Paragraph({}, {.size = TypeSize::Caption}).Grow().Into(c.tipsText)),
                  PanelKind::Balloon);
}

// The middle-sized dialogs head their few lines with the reward's picture.
constexpr float RewardIconSize = 160;

Node StoryConfirmLayout(AdlistStoryConfirmModalContentItem& c)
{
    return DialogContent(Icon("story_icon_ticket", RewardIconSize), Body().Into(c.messageText),
                         ValueRow("ADLIST_STORY_TICKET_COUNT", Row({.spacing = Space::S}, Icon("story_icon_ticket", 40),
                                                                   Value().Into(c.ticketCountText))));
}

// Serves the confirm and the reward dialog alike, so a change here shows in both. Their Show
// methods fill changeData with the values before and after.
Node MinigameConfirmLayout(AdlistMinigameConfirmModalContentItem& c)
{
    return DialogContent(Icon("common_icon_stamina", RewardIconSize), Body().Into(c.messageText),
                         ChangeRow().Into(c.changeData));
}

Node RoulettePopupLayout(AdListRouletteRewardPopupContentItem& c)
{
    const Node rays = Picture("shape_rays").Tint(Glow).Size(380).Name("Rays").Hidden();
    const Node prize = Stack(rays, Thumbnail(210).Name("Prize").Into(c.itemImage),
                             Icon("icon_story", 56).Anchor(Corner::TopRight).Hidden().Into(c.storyIconObject))
                           .Height(330);
    // The rays start hidden and are listed here so that OnOpened shows them once the popup is open
    // and a tap hides them before it closes.
    c.fadeHideObjectList.push_back(rays.Get<SceneObject>());
    const Node panel =
        PopupPanel(Ribbon().Into(c.getBonusTitle), prize, Heading().Into(c.itemName), Caption().Into(c.descriptionText),
                   Caption("COMMU_ROOM_POPUP_TAP", {.size = TypeSize::Tiny}));
    // The empty tappable node is stacked with the panel, so a tap on the popup itself continues
    // and no visible button is needed.
    const Node popup = Stack(panel, Tappable(Node()).Name("Continue").Into(c.tapButton)).With(c.clipAnimation);
    popup.Alpha(1).With(c.alphaAnimation);
    // Show starts this animation itself, after the frame is shown; with one loop it runs once and
    // ends at 1.
    c.alphaAnimation->playAutomatically = false;
    c.alphaAnimation->loops = 1;
    c.alphaAnimation->to = 1;
    // The tracks find their nodes by name, so "Prize" and "Rays" must match the names given above.
    // The prize grows from 0.4 to full size by 0.6, overshooting a little through OutBack, while
    // the rays turn from 0 to -70 over the clip's whole length of 3.
    c.clipAnimation->Add(Clip(AdListRouletteRewardPopupContentItem::AnimationName, 3)
                             .Track("Prize", Property::Scale, {{0, 0.4f}, {0.6f, 1, Ease::OutBack}})
                             .Track("Rays", Property::Rotation, {{0, 0}, {3, -70, Ease::OutQuad}}));
    return popup;
}

}

Node AdlistStoryConfirmModalController::Make()
{
    return Build<AdlistStoryConfirmModalController>(
        [](AdlistStoryConfirmModalController& c) { return Node().Template(c.content, Build(StoryConfirmLayout)); });
}

Node AdlistMinigameConfirmModalController::Make()
{
    return Build<AdlistMinigameConfirmModalController>([](AdlistMinigameConfirmModalController& c) {
        return Node().Template(c.content, Build(MinigameConfirmLayout));
    });
}

Node AdlistMinigameRewardModalController::Make()
{
    return Build<AdlistMinigameRewardModalController>([](AdlistMinigameRewardModalController& c) {
        return Node().Template(c.content, Build(MinigameConfirmLayout));
    });
}

Node AdListRouletteRewardPopupController::Make()
{
    return Build<AdListRouletteRewardPopupController>(
        [](AdListRouletteRewardPopupController& c) { return Node().Template(c.content, Build(RoulettePopupLayout)); });
}

Node AdListLayout(AdListSceneController& c)
{
    // The controller sits on an outer node and the balloon is its child, so hiding the view leaves
    // the controller itself active.
    const Node tips = Node().With(c.tipsDisplay);
    tips.Add(Build(TipsLayout).Into(c.tipsDisplay->view));
    const Node list = Column({.spacing = Space::M}).Into(c.cellParent);
    // The reward button starts hidden and has to be activated through c.rewardButton.
    const Node content = Column({.spacing = Space::M}, tips, ScrollArea(list).Grow(),
                                Button("ADLIST_TITLE", ButtonKind::Ads).Name("Reward").Hidden().Into(c.rewardButton));
    return Theme::Screen(Backdrop::Harbour, content.Fill())
        .Template(c.cellTemplate, Build(CellLayout))
        .Add(AdlistStoryConfirmModalController::Make().Into(c.storyConfirmModal),
             AdlistMinigameConfirmModalController::Make().Into(c.minigameConfirmModal),
             AdlistMinigameRewardModalController::Make().Into(c.minigameRewardModal),
             AdListRouletteRewardPopupController::Make().Into(c.rouletteRewardPopup),
             CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.webViewModal));
}

}
