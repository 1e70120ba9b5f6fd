/*
 * Builds the node tree for the toasts: one queue layer with a template for each kind of toast, and
 * beside it the launchers that feed the queue. The layouts share Banner as their outer frame and
 * fill it with a picture, wording and extras. On the way they tie the parts to the refs of the
 * content component, which is how the content reaches them later.
 */
#include "App/Common/UI/Frames.h"

#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/Modeless/ModelessContent.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::Common::UI
{

namespace
{

/// A toast comes to rest just below the header, whose buttons stay within reach. It rises into place from below, so
/// that it never crosses the header's title as it comes and goes.
constexpr float RestingTop = Metrics::Header + Space::S;
// Negative means downward: the banner is laid out 60 below its resting line, at -60 - RestingTop.
constexpr float SlideDistance = -60;
constexpr float PictureSize = 88;

// None gives a fixed news icon. Stamped adds a stamp that no ref is bound to, unlike the one in
// CollectLayout.
enum class Picturing
{
    None,
    Thumbnail,
    Stamped
};

Node Banner(AbstructModelessContent& c, const std::vector<Node>& pieces)
{
    // The content gets the same distance that the anchor below uses; changing one alone would make
    // the toast rest off its line.
    c.moveDistance = SlideDistance;
    c.moveDuration = 0.3f;
    const Node row = Row({.spacing = Space::M, .padding = {26, 16, 16, 20}}, pieces);
    return Theme::Tappable(Theme::Backed(row, PanelKind::Plain))
        .Name("Toast")
        .Into(c.frameButton)
        .With(c.canvasGroup)
        .Width(Metrics::DialogWidth)
        .MinHeight(124)
        .Anchor(Corner::Top, {0, SlideDistance - RestingTop});
}

// Takes the message ref itself, since notice and panel contents each declare their own
// messageText.
Node Wording(const Node& title, Ref<Text>& message)
{
    return Column(title, Theme::Paragraph({}, {.size = TypeSize::Caption}).Into(message)).Grow();
}

Node ToastTitle(std::string_view key = {})
{
    return Theme::Heading(
        key, {.size = TypeSize::Body, .color = Palette::Rose, .align = TextAnchor::MiddleLeft, .singleLine = true});
}

Node Stamp()
{
    return Picture("common_stamp_get").Size(60).Anchor(Corner::BottomRight, {14, -10}).Overlay();
}

Node Notice(CommonModelessContent& c, const Node& picture)
{
    return Banner(
        c, {picture, Wording(ToastTitle().Into(c.titleText), c.messageText), Theme::CloseButton().Into(c.closeButton)});
}

Node NoticeLayout(CommonModelessContent& c, Picturing picturing)
{
    if (picturing == Picturing::None)
        return Notice(c, Theme::Icon("icon_news", 72));
    const Node thumbnail = Theme::Thumbnail(PictureSize).Into(c.thumbnailImage);
    return Notice(c, picturing == Picturing::Stamped ? thumbnail.Add(Stamp()) : thumbnail);
}

Node CollectLayout(CollectEventModelessContent& c)
{
    return Notice(c, Theme::Thumbnail(PictureSize).Into(c.thumbnailImage).Add(Stamp().Into(c.getIcon)));
}

// Has no close button, which the content allows. The count and the clear stamp are both laid out,
// and neither is hidden here.
Node PanelChallengeLayout(PanelChallengeModelessContent& c)
{
    return Banner(c,
                  {Theme::Icon("icon_panel", 72), Wording(ToastTitle("PANEL_CHALLENGE_MODELESS_TITLE"), c.messageText),
                   Theme::Value({}, {.color = Palette::Bronze}).Into(c.countText),
                   Picture("common_stamp_clear").Size(PictureSize).Into(c.clearIconObject), Spacer(0)});
}

Node QueueLayout(CommonModelessController& c)
{
    // The title template reuses NoticeLayout but names TitleModelessContent, whose tap runs the
    // toast's action instead of only closing it.
    return Theme::Layer(SortOrder::Toast)
        .Into(c.modelessParent)
        .Template(c.commonModelessBase, Build(NoticeLayout, Picturing::None))
        .Template(c.commonThumbnailModelessBase, Build(NoticeLayout, Picturing::Thumbnail))
        .Template(c.commonThumbnailStampModelessBase, Build(NoticeLayout, Picturing::Stamped))
        .Template(c.collectModelessBase, Build(CollectLayout))
        .Template(c.panelChallengeModelessBase, Build(PanelChallengeLayout))
        .Template(c.titleModelessBase, Build<TitleModelessContent>(NoticeLayout, Picturing::Thumbnail));
}

}

Node Toasts()
{
    const Node queue = Build(QueueLayout);
    // Run once for each launcher, so all three end up with the same queue.
    const auto connect = [&](auto& launcher) { queue.Into(launcher.commonModeless); };
    // The launchers lie outside the queue's object, which is hidden while there is nothing to show.
    return Node()
        .Add(queue)
        .With<CollectEventModelessController>(connect)
        .With<PanelChallengeModelessController>(connect)
        .With<TitleModelessController>(connect);
}

}
