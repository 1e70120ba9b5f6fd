/*
 * Builds the node trees of the panel challenge: the tabbed screen, its boards, their cells and the
 * dialogs. A layout function receives the component it serves and binds nodes to that component's
 * references through Into, so controllers can set texts and pictures without searching the tree.
 * Parts that are repeated or shown on demand are kept as templates: a view holds the one for
 * boards, a board the one for cells, and the modal controllers those for their contents.
 */
#include "App/Common/Animation/TweenAnimations.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/PanelChallenge/PanelChallengeModalController.h"
#include "App/PanelChallenge/PanelChallengeSceneController.h"
#include "Engine/Animation/Animator.h"

namespace App::PanelChallenge
{

using namespace Theme;

namespace
{

using Self = PanelChallengeSceneController;

Node CellLayout(PanelChallengeGridViewCell& c)
{
    // The three pictures share one square of 160. Two start hidden, so a new cell shows the normal
    // picture until its component switches them.
    const Node pictures = Stack(RawPicture().Into(c.normalImage), RawPicture().Hidden().Into(c.blinkImage),
                                RawPicture().Hidden().Into(c.completeImage))
                              .Size(160);
    return Tappable(Column({.spacing = Space::XS}, pictures,
                           Caption({}, {.size = 20, .align = TextAnchor::UpperCenter}).Into(c.nameText)))
        .Width(190)
        .Name("Panel")
        .Into(c.button);
}

Node BoardLayout(PanelChallengeContent& c)
{
    const Node picture = Tappable(Stack(RawPicture().Into(c.mainImage),
                                        Tag("PANEL_CHALLENGE_ALL_CLEAR_TAG").Anchor(Corner::BottomRight, {-8, 8})))
                             .Height(240)
                             .Name("Bonus")
                             .Into(c.bonusButton);
    // The grid starts empty, with `cellBase` as the template for its cells; at three columns, nine
    // cells make three rows. The board also carries its own modal controller, which reaches the
    // scene controller by walking up its parents and so has to stay beneath the screen.
    return Column({.spacing = Space::S}, Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.noticeText), picture,
                  Grid({.columns = 3, .spacing = Space::S}).Into(c.cellRoot))
        .Template(c.cellBase, Build(CellLayout))
        .Add(PanelChallengeModalController::Make().Into(c.modal))
        .Grow();
}

Node TopViewLayout(PanelChallengeTopView& c)
{
    const Node controls =
        Row({.spacing = Space::M, .justify = Justify::Center},
            ArrowButton(Edge::Left).Into(c.previousButton).OnClick(Bind(&c, &PanelChallengeTopView::OnClickPrevious)),
            Value().Into(c.pageText),
            ArrowButton(Edge::Right).Into(c.nextButton).OnClick(Bind(&c, &PanelChallengeTopView::OnClickNext)))
            .Into(c.pageControls);
    // Shares the stack with the boards and starts hidden, so the notice takes their place without
    // moving the page controls.
    const Node empty =
        Column({.justify = Justify::Center}, Icon("icon_panel", 120).Alpha(0.5f), Caption("PANEL_CHALLENGE_NOT_FOUND"))
            .Hidden()
            .Into(c.notFoundObject);
    return Column({.spacing = Space::S}, Caption("PANEL_CHALLENGE_DESCRIPTION").Into(c.descriptionObject),
                  Stack(Column().Into(c.contentRoot), empty).Grow(), controls)
        .Template(c.contentBase, Build(BoardLayout))
        .Grow();
}

Node ConditionLayout(ConditionPanelChallengeModalContent& c)
{
    return DialogContent(Thumbnail(160).Into(c.ThumbnailImage), Heading().Into(c.ItemNameText),
                         Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.ConditionText),
                         Value({}, {.align = TextAnchor::MiddleCenter}).Into(c.DetailText));
}

Node ClearLayout(ClearPanelChallengeModalContent& c)
{
    return DialogContent(
        Picture("common_stamp_clear").Size(120), Thumbnail(160).Into(c.ThumbnailImage), Heading().Into(c.ItemNameText),
        Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.ConditionText), Caption().Into(c.DescriptionText));
}

Node CompleteLayout(PanelChallengeCompletePopupContentItem& c)
{
    const Node glow = Picture("shape_glow").Tint(Palette::Gold).Size(320).Alpha(0.3f).With(c.alphaAnimation);
    // With has to come first, since it sets the reference that these lines go through. Automatic
    // play is off because Play on the item starts the glow together with the popup's clip.
    c.alphaAnimation->playAutomatically = false;
    c.alphaAnimation->to = 0.85f;
    c.alphaAnimation->easeType = Ease::InOutSine;
    const Node reward = Stack(glow.Overlay(), Thumbnail(220).Into(c.itemImage).Name("Reward")).Height(320);
    const Node popup = Tappable(PopupPanel(Title("PANEL_CHALLENGE_COMPLETE_TITLE"), reward, Heading().Into(c.itemName),
                                           Body().Into(c.descriptionText), Caption("PANEL_CHALLENGE_COMPLETE_TAP")))
                           .Name("AllClear")
                           .Into(c.tapButton);
    popup.With(c.simpleAnimation);
    // The reward grows from scale 0.5 at time 0 to full size at 0.5, within a clip of 0.6, and
    // OutBack carries it slightly past its size before it settles. The track finds its node by the
    // name "Reward" given above, so the two must change together.
    c.simpleAnimation->Add(Clip(PanelChallengeCompletePopupContentItem::AnimationName, 0.6f)
                               .Track("Reward", Property::Scale, {{0, 0.5f}, {0.5f, 1, Ease::OutBack}}));
    return popup;
}

}

Node PanelChallengeModalController::Make()
{
    // The two dialog contents are templates that are handed to the shared frame when a dialog is
    // set up, so this node shows nothing by itself.
    return Build<PanelChallengeModalController>([](PanelChallengeModalController& c) {
        return Node()
            .Template(c.conditionContent, Build(ConditionLayout))
            .Template(c.clearContent, Build(ClearLayout))
            .Add(PanelChallengeCompletePopupController::Make().Into(c.completePopup));
    });
}

Node PanelChallengeCompletePopupController::Make()
{
    return Build<PanelChallengeCompletePopupController>(
        [](PanelChallengeCompletePopupController& c) { return Node().Template(c.content, Build(CompleteLayout)); });
}

Node PanelChallengeLayout(Self& c)
{
    const Node tabs = Row({.spacing = Space::XS},
                          Unthrottled(Tab("PANEL_CHALLENGE_TAB_NORMAL").Name("NormalTab"))
                              .Into(c.normalTabButton)
                              .OnClick(Bind(&c, &Self::OnClickNormalTab))
                              .Grow(),
                          Unthrottled(Tab("PANEL_CHALLENGE_TAB_EVENT").Name("EventTab"))
                              .Into(c.eventTabButton)
                              .OnClick(Bind(&c, &Self::OnClickEventTab))
                              .Grow());
    // Both views are built at once from the same layout and lie in the same place. Neither is
    // hidden here, so the choice of the visible one is left to the controller.
    const Node views = Stack(Build(TopViewLayout).Into(c.normalPanelViewController),
                             Build(TopViewLayout).Into(c.eventPanelViewController));
    return Screen(Backdrop::Garden, Panel(tabs, views.Grow()).Grow())
        .Add(BasicWebViewModalController::Make().Into(c.webViewModal),
             // On the screen rather than on a board, so that its backdrop covers the tabs too.
             ItemDetailModalController::Make().Into(c.itemDetailModal));
}

}
