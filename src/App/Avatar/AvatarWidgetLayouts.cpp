/*
 * Lays out the square thumbnail cell of an item and the dialog that shows its details. The layout
 * functions write each created part into a field of their controller through Into, and leave texts
 * empty and optional parts hidden, so that the controllers only have to fill and show them. The
 * dialog is made in two layers: a modal frame, and the detail content given to it as a template
 * with a controller of its own.
 */
#include "App/Avatar/AvatarDetailModalController.h"
#include "App/Avatar/AvatarThumbnailController.h"
#include "App/Common/UI/UI.h"

namespace App::Avatar
{

namespace
{

constexpr float DetailPictureSize = 230;
constexpr float LineWidth = 300;

Node CheckMark(float size)
{
    // The glyph is scaled with the circle: a mark of 28 holds a glyph of 16.8.
    return Stack(Picture("shape_circle").Tint(Palette::Rose).Size(size),
                 Theme::Glyph("glyph_check", size * 0.6f, Color::White()))
        .Size(size);
}

/// The charm and the prices of an item on sale, on a band across the foot of its cell.
Node ShopTag(AvatarThumbnailController& c)
{
    // The text is taken by reference because Into writes the new component into it. It has to be a
    // field of the controller, since a local copy would lose the link.
    const auto pair = [](std::string_view icon, Ref<CommonText>& text) {
        return Row({.spacing = 2, .align = Align::Center}, Theme::Icon(icon, 22),
                   Theme::Value({}, {.size = TypeSize::Tiny, .singleLine = true}).Into(text));
    };
    const Node prices = Row({.spacing = Space::XS, .justify = Justify::Center}, pair("common_icon_dia", c.gemPriceText),
                            pair("common_icon_point", c.goldPriceText));
    // The tag object wraps charm and prices together, so showing or hiding it switches the whole
    // band.
    return Theme::Backed(Column({.padding = {Space::XS, 2}}, pair("common_icon_charm", c.charmText), prices),
                         PanelKind::Glass)
        .Dock(Edge::Bottom, {4, 4})
        .Hidden()
        .Into(c.shopTagObject);
}

Node CellLayout(AvatarThumbnailController& c, float size)
{
    const Node picture = RawPicture().Fill(6).Into(c.thumbnailImage);
    // The fit can only be set after Into has filled the field on the line before. Contain keeps
    // the whole picture visible in a cell whose proportions differ from it.
    c.thumbnailImage->SetFit(RawImage::Fit::Contain);
    const Node cover = Theme::Backed(Node(), PanelKind::Glass).Fill().Alpha(0.75f).Hidden().Into(c.grayOutObject);
    // The cover comes right after the picture and before the marks, so it dims the picture while
    // the marks stay readable. Sizes follow the cell: at 100, the new tag is 45 wide on the left
    // and the check is 28 on the right, so both fit side by side.
    const Node cell =
        Theme::Backed(
            Stack(picture, cover,
                  Picture("common_tag_new").Width(size * 0.45f).Anchor(Corner::TopLeft).Hidden().Into(c.newObject),
                  CheckMark(size * 0.28f).Anchor(Corner::TopRight, {-4, -4}).Hidden().Into(c.isCheckObject),
                  ShopTag(c)),
            PanelKind::Cell)
            .Size(size);
    return Theme::Tappable(cell).Into(c.thumbnailImageButton);
}

Node DetailLayout(AvatarDetailModalContentItem& c)
{
    const Node picture = RawPicture().Size(DetailPictureSize).Into(c.ThumbnailImage);
    c.ThumbnailImage->SetFit(RawImage::Fit::Contain);
    // One fixed width for the rows keeps their labels and values aligned under the name.
    const auto line = [](std::string_view key, const Node& value) {
        return Theme::ValueRow(key, value).Width(LineWidth);
    };
    // The value is made apart from its row because two fields are needed: one for the text, and
    // one for the row, which hides label and value together.
    const Node skill = Theme::Value().Into(c.SkillValueText);
    // Everything sits beside the picture, so that the small dialog holds it without scrolling.
    return Theme::DialogContent(
        Row({.spacing = Space::M, .justify = Justify::Center},
            Stack(Picture("shape_glow").Size(DetailPictureSize).Tint(Palette::Blush).Overlay(), picture),
            Column({.spacing = Space::XS},
                   Theme::Heading({}, {.size = 30, .singleLine = true}).Width(LineWidth).Into(c.NameText),
                   line("CARD_RARITY", Theme::Value({}, {.color = Palette::Bronze}).Into(c.RarityText)),
                   line("CARD_CHARM", Theme::Value().Into(c.CharmParameterText)),
                   Theme::Label({}, {.size = TypeSize::Caption}).Width(LineWidth).Into(c.GetSituationText),
                   line("AVATAR_DETAIL_SKILL", skill).Hidden().Into(c.SkillValueObject),
                   Theme::Glyph("glyph_star", 28, Palette::Gold).Hidden().Into(c.SkillMarkObject),
                   Theme::Button("AVATAR_DETAIL_PLAY_VOICE",
                                 {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_voice"})
                       .Into(c.PlayAvatarVoiceButton))));
}

}

Node AvatarThumbnailController::Make(float size)
{
    return Build(CellLayout, size);
}

Node AvatarDetailModalController::Make()
{
    // The frame belongs to the modal's controller, while the texts and the picture belong to
    // AvatarDetailModalContentItem, the controller type that DetailLayout takes.
    return Build<AvatarDetailModalController>([](AvatarDetailModalController& c) {
        return Node()
            .Fill()
            .Add(ModalFrame().Into(c.commonModalController))
            .Template(c.baseContentObject, Build(DetailLayout));
    });
}

}
