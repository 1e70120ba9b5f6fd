/*
 * Lays out the banner popup mostly as templates. The root holds the popup frame and a template of
 * the content, and the content carries templates of the category header, the banner and the round
 * banner. Show gives the content template to the frame, and the content's Init then makes headers
 * and banners from the others.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventTop/EventTopPopupController.h"

namespace App::CommonUI::EventTop
{

namespace
{

// Width over height, 3.2: a picture 640 wide stands 200 high.
constexpr float BannerAspect = 512.0f / 160;

Node CategoryLayout(EventBannerCategory& c)
{
    return Row({.spacing = Space::S, .padding = {Space::XS, Space::M, 0, 0}},
               Theme::Glyph("glyph_star", 26, Palette::Gold),
               Theme::Label({}, {.color = Palette::Bronze, .bold = true}).Into(c.category), Theme::Rule().Grow());
}

// Shared by both banner cells, which differ in the caption and in what a press does.
Node BannerButton(Ref<RawImage>& image, const Node& caption)
{
    return Theme::CellButton(Column({.spacing = Space::S, .padding = {Space::M, Space::M, Space::M, 20}},
                                    RawPicture().Aspect(BannerAspect).Into(image), caption))
        .Name("Banner");
}

Node BannerLayout(EventBannerCell& c)
{
    const Node caption = Row({.spacing = Space::M}, Theme::Paragraph({}, {.size = 26}).Grow().Into(c.description),
                             Theme::Value({}, {.size = TypeSize::Caption, .color = Palette::Rose}).Into(c.text));
    // The cell's own press handler is tied here; Init adds closing the popup for banners that
    // leave the screen.
    return BannerButton(c.bannerImage, caption).Into(c.button).OnClick(Bind(&c, &EventBannerCell::OnPressContents));
}

Node RoundBannerLayout(RoundBannerCell& c, Ref<CommonPopupController> frame)
{
    c.frame = frame;
    return BannerButton(c.roundImage, Theme::Paragraph({}, {.size = 26}).Into(c.roundText)).Into(c.button);
}

Node ContentLayout(EventTopPopupContent& c, Ref<CommonPopupController> frame)
{
    // The scroll area starts at 900 to leave room for the bottom object, and grows to
    // `noBottomHeight` once that is hidden.
    return Theme::PopupPanel(
               Theme::SectionTitle("EVENT_TOP_TITLE"),
               Theme::ScrollArea(Column({.spacing = Space::S}).Into(c.content)).Height(900).Into(c.scrollTransform),
               Column().Into(c.bottom),
               Theme::CloseButton().Name("CloseEventTop").Anchor(Corner::TopRight, {14, 14}).Into(c.closeButton))
        .Name("EventTop")
        .Template(c.bannerCell, Build(BannerLayout))
        .Template(c.eventBannerCategory, Build(CategoryLayout))
        .Template(c.roundBannerCell, Build(RoundBannerLayout, frame));
}

}

Node EventTopPopupController::Make()
{
    return Build<EventTopPopupController>([](EventTopPopupController& c) {
        // The frame comes first because the content template takes `c.frame` and passes it on to
        // the round cells.
        const Node root = Node().Add(PopupFrame().Into(c.frame));
        return root.Template(c.baseContentObject, Build(ContentLayout, c.frame));
    });
}

}
