/*
 * Builds the page that EventBonusPopupController shows: a panel with title, ribbon, reward and
 * texts, beneath a button that takes the tap. Stage draws the reward with its glow and rays, and
 * Entrance is the clip that moves them. The clip finds its nodes by name, so the names given in
 * Stage and those of the tracks must match.
 */
#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/Widgets/Showcase.h"
#include "Engine/Animation/Animator.h"

namespace App::CommonUI::EventBonus
{

namespace
{

using Common::Animation::AlphaAnimation;

constexpr Color Shine = Showcase::Shine;

Node Stage(EventBonusPopupContentItem& c)
{
    const Node glow = Picture("shape_glow").Tint(Shine).Size(390).Alpha(0.35f).With(c.alphaAnimation);
    // The page's Play starts the glow together with the entrance clip, so it must not start by
    // itself.
    c.alphaAnimation->playAutomatically = false;
    c.alphaAnimation->to = 0.9f;
    c.alphaAnimation->easeType = Ease::InOutSine;

    const Node storyMark = Theme::Tag("EVENT_BONUS_STORY_MARK").Anchor(Corner::TopRight, {28, 16});
    const Node reward = Stack(Theme::Thumbnail(220).Into(c.itemImage), storyMark.Into(c.storyIconObject));
    return Stack(glow.Overlay(), Picture("shape_rays").Tint(Shine).Size(390).Name("Rays").Overlay(),
                 reward.Size(220).Name("Reward"), Showcase::Sparkles().Hidden().Into(c.fadeHideObjectList))
        .Height(390);
}

Clip Entrance()
{
    // The reward reaches full size at 0.5 and the rays at 0.6, while the rays go on turning from
    // 60 to 0 until the clip ends at 2.5.
    return Clip(EventBonusPopupContentItem::AnimationName, 2.5f)
        .Track("Reward", Property::Scale, {{0, 0.5f}, {0.5f, 1, Ease::OutBack}})
        .Track("Rays", Property::Scale, {{0, 0.3f}, {0.6f, 1, Ease::OutQuad}})
        .Track("Rays", Property::Rotation, {{0, 60}, {2.5f, 0, Ease::OutQuad}});
}

Node PageLayout(EventBonusPopupContentItem& c)
{
    // Inside the panel, where it never lies over what the page shows behind the popup.
    const Node hint = Theme::Caption("EVENT_BONUS_TAP_TO_CONTINUE",
                                     {.size = TypeSize::Tiny, .color = Palette::Muted, .singleLine = true});
    // One node serves both as the text and as the object to hide, so a page without a message
    // loses the whole ribbon and not just its words.
    const Node count = Theme::Ribbon().Into(c.collectBonusMessage).Into(c.collectBonusMessageObject);
    // The hint joins the sparkles from Stage in `fadeHideObjectList`. Which of them comes first is
    // not fixed, since C++ leaves the order of arguments open; SetFadeActiveObject treats them
    // alike.
    const Node panel =
        Theme::PopupPanel(Theme::Heading({}, {.color = Palette::Rose}).Into(c.getBonusTitle), count, Stage(c),
                          Theme::Heading().Into(c.itemName), Theme::Divider(),
                          Theme::Body({}, {.color = Palette::Muted}).Into(c.descriptionText), Node().Height(20),
                          hint.Anchor(Corner::Bottom, {0, 18}).Hidden().Into(c.fadeHideObjectList));

    // The button comes last in the stack and so lies over the panel, which lets a tap on the texts
    // or the reward turn the page too.
    const Node page = Stack(panel, Theme::Unthrottled(Theme::Tappable(Node())).Name("NextBonus").Into(c.tapButton));
    page.With(c.simpleAnimation);
    // The clip bears AnimationName, the name that Play asks the animator for.
    c.simpleAnimation->Add(Entrance());
    return page;
}

}

Node EventBonusPopupController::Make()
{
    return Build<EventBonusPopupController>(
        [](EventBonusPopupController& c) { return Node().Template(c.baseContentObject, Build(PageLayout)); });
}

}
