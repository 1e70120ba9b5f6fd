/*
 * Builds the page's node tree and, through Into, hands the controller the nodes and components it
 * works with later. The list and the detail share one stack, with the detail hidden at first, so
 * moving between them needs no rebuilding. Tiles come from a template held by the grid, and the
 * two modals hang on the screen itself, outside that stack. Optional parts such as stamps, the
 * vote caption and the modal's captions start hidden and appear only once they are switched on.
 */
#include "App/CollectEventChangePartner/CollectEventChangePartnerController.h"
#include "App/CollectEventChangePartner/CollectTouchSelectCompleteModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/CollectEvent/CollectEventGuideModalController.h"

namespace App::CollectEventChangePartner
{

using namespace Theme;

namespace
{

// Sets the length of both stageImages and stageClearMarks. With 2, the valid indexes are 0 and 1,
// so code that walks a route's stages must stay below this count.
constexpr int StagePositions = 2;

// The slot is taken by reference because Into writes the built component back into the caller's
// field.
Node Cover(Ref<RawImage>& slot)
{
    return RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(slot);
}

Node ItemLayout(CollectEventChangePartnerItem& c)
{
    // Listed from back to front: the panel, the picture over it, then the tag and the stamp, which
    // have to stay readable on top of the picture.
    const Node face =
        Stack(Panel(PanelKind::Cell).Fill(), Column({.padding = Space::XS}, Cover(c.Thumbnail).Grow()),
              Tag("COLLECT_EVENT_CHANGE_PARTNER_SELECTED").Anchor(Corner::TopLeft).Hidden().Into(c.SelectIcon),
              Picture("common_stamp_clear").Size(80, 40).Anchor(Corner::BottomRight).Hidden().Into(c.ClearIcon));
    // The whole face is wrapped, so a tap anywhere on the 200 by 200 tile counts, icons included.
    return Tappable(face).Size(200, 200).Name("Partner").Into(c.Button);
}

Node StageProgress(CollectEventChangePartnerController& c)
{
    // The node is const yet still takes children in the loop below: Add changes the tree it stands
    // for, not the handle.
    const Node row = Row({.spacing = Space::M, .justify = Justify::Center},
                         Label("COLLECT_EVENT_CHANGE_PARTNER_STAGE_LABEL", {.color = Palette::Muted}));
    // Each pass puts one sprite and one stamp into the controller's two vectors, which is what
    // keeps their indexes in step. Adding to one without the other would shift every later pair.
    for (int position = 0; position < StagePositions; ++position)
        row.Add(
            Stack(AtlasPicture("collect", CollectEventChangePartnerController::CaptureOffImageName)
                      .Size(64)
                      .Into(c.stageImages),
                  Picture("common_stamp_clear").Size(56, 28).Anchor(Corner::Bottom).Hidden().Into(c.stageClearMarks)));
    // The clear icon at the end of the row is separate from the stamps on the single positions.
    // The whole panel goes into one field, so a single switch hides it for events without stages.
    return Backed(Row({.spacing = Space::M, .padding = {Space::M, Space::S}}, row.Grow(),
                      Picture("common_stamp_clear").Size(80, 40).Hidden().Into(c.detailClearIcon)),
                  PanelKind::Glass)
        .Into(c.touchGameInfoObject);
}

/// How far his figure stands below the top of the page under the header.
constexpr float FigureDepth = 500;

Node DetailLayout(CollectEventChangePartnerController& c)
{
    // The wrapper and the picture get separate fields, so the line can be hidden as a whole
    // without touching its texture. Measured from the top edge, a negative offset moves down.
    const Node serif = Stack(RawPicture()
                                 .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                                 .Size(520, 110)
                                 .Name("Serif")
                                 .Into(c.serifImage))
                           .Anchor(Corner::Top, {0, -Space::L})
                           .Into(c.serifObject);
    const Node name = Backed(Row({.padding = {Space::L, Space::S}, .justify = Justify::Center},
                                 Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.nameText)),
                             PanelKind::Glass)
                          .Into(c.nameObject);
    const Node choose = Button("COLLECT_EVENT_CHANGE_PARTNER_BUTTON_TEXT").Name("Choose").Into(c.chooseButton);
    // The button makes its own label, so there is no Into for it and it is looked up through the
    // button's owner. This needs the button to be built already, and relies on the label being the
    // first CommonText found beneath it.
    c.chooseButtonText = choose.Get<CommonButton>()->Owner()->GetComponentInChildren<CommonText>();
    // The growing spacer takes up the free height and so pushes the name, the stage progress and
    // the button to the bottom edge.
    const Node bottom = Column({.spacing = Space::S, .padding = {Space::M, Space::S}}, Spacer().Grow(), name,
                               StageProgress(c), Row({.justify = Justify::Center}, choose));
    // He stands low enough that the ribbon of his line passes above the tallest man's eyes.
    const Node figure = CommonUI::CharacterView().Size(0).Anchor(Corner::Top, {0, -FigureDepth}).Into(c.characterView);
    // The figure comes first so that the line and the controls lie over it. Clip cuts off what
    // reaches past the area, which a figure placed 500 units down can easily do.
    return Stack(figure, serif, bottom).Clip().Hidden().Into(c.detailArea);
}

Node ListLayout(CollectEventChangePartnerController& c)
{
    const Node vote = Caption("COLLECT_EVENT_CHANGE_PARTNER_VOTE_INFO", {.align = TextAnchor::MiddleCenter})
                          .Hidden()
                          .Into(c.voteInfoObject);
    // Three columns of 200 wide tiles take 600 units plus two gaps of Space::M, so a change to the
    // tile size or the column count has to be checked against the page width.
    const Node grid =
        Grid({.columns = 3, .spacing = Space::M}).Into(c.itemParent).Template(c.itemTemplate, Build(ItemLayout));
    return Column({.spacing = Space::M, .padding = Space::M},
                  Paragraph("COLLECT_EVENT_CHANGE_PARTNER_LEAD", {.align = TextAnchor::MiddleCenter}), vote, grid)
        .Into(c.listArea);
}

Node CompleteContentLayout(CollectTouchSelectCompleteModalContent& c)
{
    // Both captions start hidden, and the modal's SetupBegin switches on the one that suits the
    // kind of choice.
    return DialogContent(
        Thumbnail(180).Into(c.charaThumbnailImage), Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.routeText),
        Caption("COLLECT_EVENT_CHANGE_PARTNER_COMPLETE_MODAL_INFO", {.align = TextAnchor::MiddleCenter})
            .Hidden()
            .Into(c.CompleteInfoTextObject),
        Caption("COLLECT_EVENT_CHANGE_PARTNER_COMPLETE_MODAL_VOTE_INFO", {.align = TextAnchor::MiddleCenter})
            .Hidden()
            .Into(c.CompleteVoteInfoTextObject),
        Backed(Row({.padding = Space::M}, Paragraph().Grow().Into(c.charaInfoText)), PanelKind::Balloon));
}

}

Node CollectTouchSelectCompleteModalController::Make()
{
    return Build<CollectTouchSelectCompleteModalController>([](CollectTouchSelectCompleteModalController& c) {
        // The content is built as a hidden child because it serves only as the source that is
        // filled and then passed to the modal frame.
        return Node().Name("CollectTouchSelectComplete").Add(Build(CompleteContentLayout).Hidden().Into(c.content));
    });
}

Node CollectEventChangePartnerLayout(CollectEventChangePartnerController& c)
{
    // The modals are siblings of the stack, so hiding the list or the detail does not hide them.
    return Theme::Screen(Backdrop::Garden, Stack(ListLayout(c), DetailLayout(c)).Grow())
        .Add(CollectTouchSelectCompleteModalController::Make().Into(c.completeModal),
             CommonUI::CollectEvent::CollectEventGuideModalController::Make().Into(c.guideModal));
}

}
